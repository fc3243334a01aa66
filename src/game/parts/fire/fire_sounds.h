#pragma once
/// The sounds of a burning part, on sources of its own, so that putting out one candle never silences
/// another: the lighting sound as it catches and, a little before that ends, the burning loop while the
/// lighting sound fades.
///
///     StartRoutine("SoundRoutine", _sounds.Play());   // when it catches
///     StopRoutine("SoundRoutine"); _sounds.Stop();     // when it goes out

#include "engine/core/object.h"
#include "engine/scene/routine.h"

namespace engine {
class AudioSource;
}

namespace game {

class FireSounds {
public:
    /// S before the lighting sound ends that the burning loop comes in.
    static constexpr double BURNING_OVERLAP = 0.3;
    /// Volume per second at which the lighting sound fades under the loop.
    static constexpr float LIGHT_FADE_RATE = 3;
    /// Each flame sounds a little different.
    static constexpr float MIN_PITCH = 0.9f, MAX_PITCH = 1.2f;

    /// Run by its part as "SoundRoutine".
    engine::Routine Play();
    /// Stops both sounds, if they are still this part's.
    void Stop();
    bool IsBurning() const;

private:
    engine::Ref<engine::AudioSource> _light, _burning;
};

} // namespace game
