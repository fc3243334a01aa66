/*
 * Checks Euler angle conversion, rounding and stepping, mostly at the values where such code tends
 * to slip: ties, wrap-around, negative zero and zero distance.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Euler, RoundTripsAndReadsBackInRange) {
    const Vec3 cases[] = {{0, 0, 0},   {0, 0, 90},      {0, 0, -90},  {10, 20, 30},
                          {0, 180, 0}, {350, 0, 359.5}, {45, 300, 10}};
    for (const Vec3& euler : cases) {
        const Quat q = math::FromEuler(euler);
        const Vec3 back = math::ToEuler(q);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0);
            EXPECT_LT(back[i], 360.0);
        }
        const Quat again = math::FromEuler(back);
        // Compares rotations and not angles, since different triples can mean the same turn. The
        // absolute value is taken because q and -q are the same rotation.
        EXPECT_NEAR(std::abs(glm::dot(q, again)), 1.0, 1e-12) << euler.x << " " << euler.y << " " << euler.z;
    }
}

TEST(Euler, AppliesZThenXThenY) {
    // z turns +x to +y; then x turns +y to +z; then y turns +z to +x.
    const Quat q = math::FromEuler({90, 90, 90});
    // +x goes to +y, then +z, then back to +x. In the reverse order it would end at -x, so the
    // order is really tested.
    const Vec3 v = q * Vec3(1, 0, 0);
    EXPECT_NEAR(v.x, 1, 1e-12);
    EXPECT_NEAR(v.y, 0, 1e-12);
    EXPECT_NEAR(v.z, 0, 1e-12);
}

TEST(Euler, PositiveZTurnsCounterClockwiseOnScreen) {
    const Vec3 v = math::FromEuler({0, 0, 90}) * Vec3(1, 0, 0);
    EXPECT_NEAR(v.y, 1, 1e-12);
}

TEST(Euler, WrapNeverGivesNegativeZeroOr360) {
    // -0.0 == 0.0 is true, so only the sign bit tells them apart.
    EXPECT_FALSE(std::signbit(math::WrapDegrees(-0.0)));
    EXPECT_EQ(math::WrapDegrees(360.0), 0.0);
    // -1e-17 + 360 rounds to exactly 360 in a double, which is outside the range.
    EXPECT_LT(math::WrapDegrees(-1e-17), 360.0);
    EXPECT_EQ(math::WrapDegrees(-90), 270.0);
}

TEST(Rounding, HalfToEven) {
    EXPECT_EQ(math::RoundHalfEven(0.5f), 0.0f);
    EXPECT_EQ(math::RoundHalfEven(1.5f), 2.0f);
    EXPECT_EQ(math::RoundHalfEven(2.5f), 2.0f);
    EXPECT_EQ(math::RoundHalfEven(-2.5f), -2.0f);
}

TEST(MoveTowards, APointStepsAlongTheLineAndStopsOnTheTarget) {
    const Vec3 from{1, 2, 0}, to{4, 6, 0}; // 5 apart
    const Vec3 stepped = math::MoveTowards(from, to, 2);
    EXPECT_NEAR(glm::distance(stepped, from), 2, 1e-12);
    EXPECT_NEAR(glm::distance(stepped, to), 3, 1e-12);
    EXPECT_EQ(math::MoveTowards(from, to, 5.5), to);
    // With no distance left, dividing by it would give NaN.
    EXPECT_EQ(math::MoveTowards(to, to, 1), to);
}
