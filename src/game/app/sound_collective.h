#pragma once
/// Sounds for things that have none of their own yet.

namespace game {

class SoundCollective {
public:
    /// Plays the placeholder effect once, at full volume.
    static void PlayRandomPlaceholderSound();
};

} // namespace game
