#pragma once
/// One number keyed over time: the values of a clip's curves.

#include <vector>

namespace engine {

struct Keyframe {
    double time = 0; // s from the clip's start
    double value = 0;
};

enum class Interpolation {
    Linear, // straight from key to key
    Step,   // holds each key's value until the next key (flags, frame switches)
    Smooth, // eases out of each key and into the next
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys must be in time order.
    AnimationCurve(std::vector<Keyframe> keys, Interpolation interpolation);

    /// The value at `time`: the first key's before it, the last key's after it.
    double Evaluate(double time) const;
    const std::vector<Keyframe>& Keys() const { return _keys; }
    double EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

private:
    std::vector<Keyframe> _keys;
    Interpolation _interpolation = Interpolation::Linear;
};

} // namespace engine
