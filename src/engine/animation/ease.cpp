#include "engine/animation/ease.h"

#include "engine/core/math.h"

#include <cmath>

namespace engine::ease {
namespace {

constexpr double BACK_OVERSHOOT = 1.70158; // how far back curves swing past their ends: about 10%
constexpr double ELASTIC_PERIOD = 0.3;     // of the whole tween, for one wobble of the elastic curves
constexpr double BOUNCE_GRAVITY = 7.5625;  // the bounce curve's parabolas: four hops that land at 1
constexpr double BOUNCE_SPAN = 2.75;

Ease g_default = Ease::OutQuad;

double OutBounce(double t) {
    if (t < 1 / BOUNCE_SPAN) return BOUNCE_GRAVITY * t * t;
    if (t < 2 / BOUNCE_SPAN) {
        t -= 1.5 / BOUNCE_SPAN;
        return BOUNCE_GRAVITY * t * t + 0.75;
    }
    if (t < 2.5 / BOUNCE_SPAN) {
        t -= 2.25 / BOUNCE_SPAN;
        return BOUNCE_GRAVITY * t * t + 0.9375;
    }
    t -= 2.625 / BOUNCE_SPAN;
    return BOUNCE_GRAVITY * t * t + 0.984375;
}

double InElastic(double t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    const double shift = ELASTIC_PERIOD / 4;
    return -std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - shift) * 2 * math::PI / ELASTIC_PERIOD);
}

double InBack(double t) { return t * t * ((BACK_OVERSHOOT + 1) * t - BACK_OVERSHOOT); }

double InExpo(double t) { return t <= 0 ? 0 : std::pow(2, 10 * (t - 1)); }

double InCirc(double t) { return 1 - std::sqrt(1 - t * t); }

/// The "In" form of each family; Out and InOut are made from it by mirroring.
double In(Ease curve, double t) {
    switch (curve) {
    case Ease::InSine:
        return 1 - std::cos(t * math::PI / 2);
    case Ease::InQuad:
        return t * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::InExpo:
        return InExpo(t);
    case Ease::InCirc:
        return InCirc(t);
    case Ease::InBack:
        return InBack(t);
    case Ease::InElastic:
        return InElastic(t);
    case Ease::InBounce:
        return 1 - OutBounce(1 - t);
    default:
        return t;
    }
}

} // namespace

double Evaluate(Ease curve, double t) {
    t = math::Clamp01(t);
    if (curve == Ease::Linear) return t;
    // Families come in threes after Linear: In, Out, InOut.
    const int index = static_cast<int>(curve) - 1;
    const auto in = static_cast<Ease>(1 + index / 3 * 3);
    switch (index % 3) {
    case 0:
        return In(in, t);
    case 1:
        return 1 - In(in, 1 - t);
    default:
        return t < 0.5 ? In(in, 2 * t) / 2 : 1 - In(in, 2 - 2 * t) / 2;
    }
}

Ease Default() { return g_default; }
void SetDefault(Ease curve) { g_default = curve; }

} // namespace engine::ease
