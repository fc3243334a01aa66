#pragma once
/// Rounding as the game shows and stores numbers.

#include "engine/core/math.h"

namespace game {

class MATH {
public:
    /// `value` rounded to `decimals` places, in single precision, with halves going to the even
    /// neighbour: 2.5 gives 2, 3.5 gives 4.
    static float RoundToDecimals(float value, int decimals);
    /// Each component rounded the same way.
    static engine::Vec3 RoundToDecimals(const engine::Vec3& value, int decimals);
};

} // namespace game
