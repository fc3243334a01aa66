/*
 * The fixed seed repeats the same draws each run; `low >= high` returns `low` without drawing.
 */
#include "game/app/random_pitch.h"

#include <random>

namespace game {

float RandomPitch(float low, float high) {
    static std::minstd_rand random(17);
    return low >= high ? low : std::uniform_real_distribution<float>(low, high)(random);
}

} // namespace game
