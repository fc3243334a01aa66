#pragma once
/// Easing curves: how a tween's progress through its time turns into progress toward its end value.
///
/// Each curve maps 0 to 0 and 1 to 1. "In" curves start slowly, "Out" curves end slowly, "InOut" do both.
/// Back and elastic curves overshoot (go below 0 or above 1 on the way); bounce curves stay inside.

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

namespace ease {

/// How far along the curve is at `t` (0 to 1; values outside are clamped).
double Evaluate(Ease curve, double t);

/// The curve tweens use when they are given none. Out-quad: quick to respond, gentle to arrive.
Ease Default();
void SetDefault(Ease curve);

} // namespace ease
} // namespace engine
