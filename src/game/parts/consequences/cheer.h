#pragma once
/// The celebration sounds of the race and the basket: each plays once, a little higher or lower each
/// time, and is stopped by its key.

#include <string_view>

namespace game {

class Cheer {
public:
    Cheer() = delete;

    /// Plays once at volume 0.8 and a pitch drawn from 0.9 to 1.1.
    static void Play(std::string_view key);
    /// Stops the effect playing this sound, if one does.
    static void Stop(std::string_view key);

    static constexpr float VOLUME = 0.8f;
    static constexpr float LOW_PITCH = 0.9f, HIGH_PITCH = 1.1f;
};

} // namespace game
