#include "game/app/math.h"

#include <cmath>

namespace game {

float MATH::RoundToDecimals(float value, int decimals) {
    const float power = std::pow(10.0f, float(decimals));
    return std::nearbyint(value * power) / power; // the default rounding mode sends halves to even
}

engine::Vec3 MATH::RoundToDecimals(const engine::Vec3& value, int decimals) {
    return {RoundToDecimals(float(value.x), decimals), RoundToDecimals(float(value.y), decimals),
            RoundToDecimals(float(value.z), decimals)};
}

} // namespace game
