#pragma once
/// One effect a hero plays and may stop again: exactly its own, while other heroes of its kind play the
/// same sound. Nothing happens while there is no sound manager.

#include "engine/core/object.h"

#include <string>
#include <string_view>

namespace engine {
class AudioSource;
} // namespace engine

namespace game {

class HeroSound {
public:
    HeroSound() = default;
    explicit HeroSound(std::string_view key) : _key(key) {}

    /// Starts the effect once, not looping.
    void Play(float pitch, float volume);
    /// Stops it if it still plays; an effect that has ended and whose source now plays another is left alone.
    void Stop();
    bool IsPlaying() const;

private:
    std::string _key;
    engine::Ref<engine::AudioSource> _source;
};

} // namespace game
