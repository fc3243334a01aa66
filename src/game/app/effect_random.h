#pragma once
/// Random numbers for what a player only sees or hears: a sound's pitch, a spark's angle. They come from
/// a generator of their own, so nothing that moves a body may draw from it, or a run would not repeat.
///
///     sounds->PlaySound(SFX::belt_completed, false, EffectRandom::Range(1.3f, 1.5f), 0.3f);

#include <cstddef>
#include <random>

namespace game {

class EffectRandom {
public:
    /// A number from `low` to `high`; `low` itself when the range is empty.
    static float Range(float low, float high) {
        return low >= high ? low : std::uniform_real_distribution<float>(low, high)(generator);
    }
    /// One of `count` choices, each as likely: 0 to `count` - 1; 0 when there is nothing to choose.
    static size_t Index(size_t count) {
        return count <= 1 ? 0 : std::uniform_int_distribution<size_t>(0, count - 1)(generator);
    }

private:
    static inline std::minstd_rand generator{11};
};

} // namespace game
