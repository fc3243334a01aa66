#pragma once
/// Rounding and comparing numbers as the game shows, stores and tests them.

#include "engine/core/math.h"

namespace game {

class MATH {
public:
    /// `value` rounded to `decimals` places, in single precision, with halves going to the even
    /// neighbour: 2.5 gives 2, 3.5 gives 4.
    static float RoundToDecimals(float value, int decimals);
    /// Each component rounded the same way.
    static engine::Vec3 RoundToDecimals(const engine::Vec3& value, int decimals);
    /// The two are the same as far as a float can tell: they differ by less than a millionth of the larger,
    /// or by less than 8 of the smallest float above 0 (so only 0 itself is approximately 0).
    static bool Approximately(float a, float b);
};

} // namespace game
