// Easing curves: their ends and their shapes.
#include "engine/animation/ease.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// One row of the table below: a curve with its expected values at two points. The name becomes
// part of the test's name, so it must be unique and made of letters, digits or underscores.
struct Shape {
    const char* name;
    Ease curve;
    double atQuarter; // the value at t = 0.25, which tells the families and their kinds apart
    // This alone cannot separate the InOut curves, which all pass through 0.5 at the middle; their
    // value at a quarter does that.
    double atHalf;
};

class Eases : public testing::TestWithParam<Shape> {};

TEST_P(Eases, StartAtZeroEndAtOneAndHaveTheirShape) {
    const Shape s = GetParam();
    EXPECT_NEAR(ease::Evaluate(s.curve, 0), 0, 1e-9);
    EXPECT_NEAR(ease::Evaluate(s.curve, 1), 1, 1e-9);
    // The tolerance is wider than at the ends because the table holds rounded values, such as
    // 0.38268 for OutSine.
    EXPECT_NEAR(ease::Evaluate(s.curve, 0.25), s.atQuarter, 1e-4);
    EXPECT_NEAR(ease::Evaluate(s.curve, 0.5), s.atHalf, 1e-4);
    // Outside the tween's time the curve holds its ends.
    EXPECT_NEAR(ease::Evaluate(s.curve, -1), 0, 1e-9);
    EXPECT_NEAR(ease::Evaluate(s.curve, 2), 1, 1e-9);
}

// The values can be checked against each other when a curve is added. An Out curve is its In curve
// turned round, Out(t) = 1 - In(1 - t): InBounce gives 0.234375 at a half and OutBounce 0.765625.
// An InOut curve runs the In curve at double speed and half height, so at a quarter it has half of
// In's middle value: InCubic gives 0.125 there and InOutCubic 0.0625. Back and Elastic may leave
// the range from 0 to 1 on the way.
INSTANTIATE_TEST_SUITE_P(AllCurves, Eases,
                         testing::Values(Shape{"Linear", Ease::Linear, 0.25, 0.5},                   //
                                         Shape{"InSine", Ease::InSine, 0.07612, 0.29289},            //
                                         Shape{"OutSine", Ease::OutSine, 0.38268, 0.70711},          //
                                         Shape{"InOutSine", Ease::InOutSine, 0.14645, 0.5},          //
                                         Shape{"InQuad", Ease::InQuad, 0.0625, 0.25},                //
                                         Shape{"OutQuad", Ease::OutQuad, 0.4375, 0.75},              //
                                         Shape{"InOutQuad", Ease::InOutQuad, 0.125, 0.5},            //
                                         Shape{"InCubic", Ease::InCubic, 0.015625, 0.125},           //
                                         Shape{"OutCubic", Ease::OutCubic, 0.578125, 0.875},         //
                                         Shape{"InOutCubic", Ease::InOutCubic, 0.0625, 0.5},         //
                                         Shape{"InQuart", Ease::InQuart, 0.00390625, 0.0625},        //
                                         Shape{"OutQuart", Ease::OutQuart, 0.68359, 0.9375},         //
                                         Shape{"InOutQuart", Ease::InOutQuart, 0.03125, 0.5},        //
                                         Shape{"InQuint", Ease::InQuint, 0.00097656, 0.03125},       //
                                         Shape{"OutQuint", Ease::OutQuint, 0.76270, 0.96875},        //
                                         Shape{"InOutQuint", Ease::InOutQuint, 0.015625, 0.5},       //
                                         Shape{"InExpo", Ease::InExpo, 0.0055243, 0.03125},          //
                                         Shape{"OutExpo", Ease::OutExpo, 0.82322, 0.96875},          //
                                         Shape{"InOutExpo", Ease::InOutExpo, 0.015625, 0.5},         //
                                         Shape{"InCirc", Ease::InCirc, 0.031754, 0.13397},           //
                                         Shape{"OutCirc", Ease::OutCirc, 0.66144, 0.86603},          //
                                         Shape{"InOutCirc", Ease::InOutCirc, 0.066987, 0.5},         //
                                         Shape{"InBack", Ease::InBack, -0.064136, -0.087698},        //
                                         Shape{"OutBack", Ease::OutBack, 0.81741, 1.0877},           //
                                         Shape{"InOutBack", Ease::InOutBack, -0.043849, 0.5},        //
                                         Shape{"InElastic", Ease::InElastic, -0.0055243, -0.015625}, //
                                         Shape{"OutElastic", Ease::OutElastic, 0.91161, 1.0156},     //
                                         Shape{"InOutElastic", Ease::InOutElastic, -0.0078125, 0.5}, //
                                         Shape{"InBounce", Ease::InBounce, 0.027344, 0.234375},      //
                                         Shape{"OutBounce", Ease::OutBounce, 0.47266, 0.765625},     //
                                         Shape{"InOutBounce", Ease::InOutBounce, 0.117188, 0.5}),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

TEST(EaseDefault, IsOutQuadAndCanBeChangedForTheWholeGame) {
    EXPECT_EQ(ease::Default(), Ease::OutQuad);
    // The default is shared by the whole program, not held by an engine or a fixture. It must be
    // put back to OutQuad at the end, or later tests in the same run would start with Linear.
    ease::SetDefault(Ease::Linear);
    EXPECT_EQ(ease::Default(), Ease::Linear);
    ease::SetDefault(Ease::OutQuad);
}

// The curves are sampled at 1001 evenly spaced points, both ends included. OutBounce must stay
// within 0 and 1 at each of them, while InBack is searched for its lowest value and OutBack for
// its highest.
TEST(EaseShapes, BounceStaysInsideAndBackOvershoots) {
    double lowest = 0, highest = 0;
    for (int i = 0; i <= 1000; ++i) {
        const double t = i / 1000.0;
        // The tiny margin allows for rounding only, since the curve touches its limits exactly at
        // the ends.
        EXPECT_GE(ease::Evaluate(Ease::OutBounce, t), -1e-12);
        EXPECT_LE(ease::Evaluate(Ease::OutBounce, t), 1 + 1e-12);
        lowest = std::min(lowest, ease::Evaluate(Ease::InBack, t));
        highest = std::max(highest, ease::Evaluate(Ease::OutBack, t));
    }
    // The sampled extreme can miss the true one slightly, and the overshoot is only about a tenth,
    // so the tolerance allows for both.
    EXPECT_NEAR(lowest, -0.1, 0.002); // about 10% past the start
    EXPECT_NEAR(highest, 1.1, 0.002);
}

} // namespace
