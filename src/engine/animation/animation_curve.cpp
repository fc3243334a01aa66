#include "engine/animation/animation_curve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, Interpolation interpolation)
    : _keys(std::move(keys)), _interpolation(interpolation) {}

double AnimationCurve::Evaluate(double time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // The first key after `time`; keys at the same time make a jump, and the later one wins from then on.
    const auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](double t, const Keyframe& key) { return t < key.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    if (_interpolation == Interpolation::Step) return a.value;
    double u = (time - a.time) / (b.time - a.time);
    if (_interpolation == Interpolation::Smooth) u = u * u * (3 - 2 * u);
    return a.value + (b.value - a.value) * u;
}

} // namespace engine
