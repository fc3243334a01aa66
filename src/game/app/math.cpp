/*
 * Rounds by scaling to whole numbers and back, and compares floats with a tolerance that grows
 * with their size.
 */
#include "game/app/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

float MATH::RoundToDecimals(float value, int decimals) {
    // For 1.25 and one decimal: 12.5 rounds to the even 12, giving 1.2.
    const float power = std::pow(10.0f, float(decimals));
    return std::nearbyint(value * power) / power; // the default rounding mode sends halves to even
}

engine::Vec3 MATH::RoundToDecimals(const engine::Vec3& value, int decimals) {
    return {RoundToDecimals(float(value.x), decimals), RoundToDecimals(float(value.y), decimals),
            RoundToDecimals(float(value.z), decimals)};
}

bool MATH::Approximately(float a, float b) {
    // The floor keeps the tolerance above 0 when both are 0, since the comparison is strict.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

} // namespace game
