// Easing curves: their ends and their shapes.
#include "engine/animation/ease.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Shape {
    Ease curve;
    double atQuarter; // the value at t = 0.25, which tells the families and their kinds apart
    double atHalf;
};

class Eases : public testing::TestWithParam<Shape> {};

TEST_P(Eases, StartAtZeroEndAtOneAndHaveTheirShape) {
    const Shape s = GetParam();
    EXPECT_NEAR(ease::Evaluate(s.curve, 0), 0, 1e-9);
    EXPECT_NEAR(ease::Evaluate(s.curve, 1), 1, 1e-9);
    EXPECT_NEAR(ease::Evaluate(s.curve, 0.25), s.atQuarter, 1e-4);
    EXPECT_NEAR(ease::Evaluate(s.curve, 0.5), s.atHalf, 1e-4);
    // Outside the tween's time the curve holds its ends.
    EXPECT_NEAR(ease::Evaluate(s.curve, -1), 0, 1e-9);
    EXPECT_NEAR(ease::Evaluate(s.curve, 2), 1, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(AllCurves, Eases,
                         testing::Values(Shape{Ease::Linear, 0.25, 0.5},                //
                                         Shape{Ease::InSine, 0.07612, 0.29289},         //
                                         Shape{Ease::OutSine, 0.38268, 0.70711},        //
                                         Shape{Ease::InOutSine, 0.14645, 0.5},          //
                                         Shape{Ease::InQuad, 0.0625, 0.25},             //
                                         Shape{Ease::OutQuad, 0.4375, 0.75},            //
                                         Shape{Ease::InOutQuad, 0.125, 0.5},            //
                                         Shape{Ease::InCubic, 0.015625, 0.125},         //
                                         Shape{Ease::OutCubic, 0.578125, 0.875},        //
                                         Shape{Ease::InOutCubic, 0.0625, 0.5},          //
                                         Shape{Ease::InQuart, 0.00390625, 0.0625},      //
                                         Shape{Ease::OutQuart, 0.68359, 0.9375},        //
                                         Shape{Ease::InOutQuart, 0.03125, 0.5},         //
                                         Shape{Ease::InQuint, 0.00097656, 0.03125},     //
                                         Shape{Ease::OutQuint, 0.76270, 0.96875},       //
                                         Shape{Ease::InOutQuint, 0.015625, 0.5},        //
                                         Shape{Ease::InExpo, 0.0055243, 0.03125},       //
                                         Shape{Ease::OutExpo, 0.82322, 0.96875},        //
                                         Shape{Ease::InOutExpo, 0.015625, 0.5},         //
                                         Shape{Ease::InCirc, 0.031754, 0.13397},        //
                                         Shape{Ease::OutCirc, 0.66144, 0.86603},        //
                                         Shape{Ease::InOutCirc, 0.066987, 0.5},         //
                                         Shape{Ease::InBack, -0.064136, -0.087698},     //
                                         Shape{Ease::OutBack, 0.81741, 1.0877},         //
                                         Shape{Ease::InOutBack, -0.043849, 0.5},        //
                                         Shape{Ease::InElastic, -0.0055243, -0.015625}, //
                                         Shape{Ease::OutElastic, 0.91161, 1.0156},      //
                                         Shape{Ease::InOutElastic, -0.0078125, 0.5},    //
                                         Shape{Ease::InBounce, 0.027344, 0.234375},     //
                                         Shape{Ease::OutBounce, 0.47266, 0.765625},     //
                                         Shape{Ease::InOutBounce, 0.117188, 0.5}));

TEST(EaseDefault, IsOutQuadAndCanBeChangedForTheWholeGame) {
    EXPECT_EQ(ease::Default(), Ease::OutQuad);
    ease::SetDefault(Ease::Linear);
    EXPECT_EQ(ease::Default(), Ease::Linear);
    ease::SetDefault(Ease::OutQuad);
}

TEST(EaseShapes, BounceStaysInsideAndBackOvershoots) {
    double lowest = 0, highest = 0;
    for (int i = 0; i <= 1000; ++i) {
        const double t = i / 1000.0;
        EXPECT_GE(ease::Evaluate(Ease::OutBounce, t), -1e-12);
        EXPECT_LE(ease::Evaluate(Ease::OutBounce, t), 1 + 1e-12);
        lowest = std::min(lowest, ease::Evaluate(Ease::InBack, t));
        highest = std::max(highest, ease::Evaluate(Ease::OutBack, t));
    }
    EXPECT_NEAR(lowest, -0.1, 0.002); // about 10% past the start
    EXPECT_NEAR(highest, 1.1, 0.002);
}

} // namespace
