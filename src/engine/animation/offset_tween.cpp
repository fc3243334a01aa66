#include "engine/animation/offset_tween.h"

#include <cmath>

namespace engine {
namespace {

/// A small, fast generator: a shake must look random, not be random.
class SplitMix {
public:
    explicit SplitMix(uint64_t seed) : _state(seed) {}
    /// Uniform in [0, 1).
    double Next() {
        uint64_t z = (_state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        z ^= z >> 31;
        return double(z >> 11) * (1.0 / 9007199254740992.0);
    }

private:
    uint64_t _state;
};

int SwingsFor(int vibrato, double duration) {
    return std::max(1, static_cast<int>(std::lround(std::max(0, vibrato) * duration)));
}

} // namespace

OffsetTween::OffsetTween(const Object* target, Starter start, double duration)
    : Tween(duration, Ease::Linear), _start(std::move(start)) {
    SetTarget(target);
}

void OffsetTween::SetPunch(const Vec3& punch, int vibrato, double elasticity) {
    _punch = true;
    _punchVector = punch;
    _swings = SwingsFor(vibrato, Duration());
    _elasticity = math::Clamp01(elasticity);
}

void OffsetTween::SetShake(const Vec3& strength, int vibrato, double randomness, bool fadeOut, uint64_t seed) {
    _punch = false;
    const int jumps = SwingsFor(vibrato, Duration());
    randomness = std::clamp(randomness, 0.0, 180.0);
    SplitMix random(seed);
    // Each jump heads roughly back across the start from the last one, turned by up to `randomness`.
    double angle = random.Next() * 360;
    double depthAngle = random.Next() * 360;
    _points.assign(1, Vec3(0));
    for (int k = 1; k < jumps; ++k) {
        const double fade = fadeOut ? double(jumps - k) / jumps : 1.0;
        angle += 180 + (random.Next() * 2 - 1) * randomness;
        depthAngle += 180 + (random.Next() * 2 - 1) * randomness;
        const double a = angle * math::DEG2RAD, d = depthAngle * math::DEG2RAD;
        _points.push_back(Vec3(strength.x * std::cos(a), strength.y * std::sin(a), strength.z * std::cos(d)) * fade);
    }
    _points.emplace_back(0);
}

Vec3 OffsetTween::OffsetAt(double t) const {
    if (t <= 0 || t >= 1) return Vec3(0);
    if (_punch) {
        // Swing k goes out and back in 1/n of the time, reaching (n - k)/n of the punch, every other one
        // on the far side of the start.
        const double along = t * _swings;
        const int k = std::min(static_cast<int>(along), _swings - 1);
        const double reach = double(_swings - k) / _swings * (k % 2 == 0 ? 1.0 : -_elasticity);
        return _punchVector * (reach * std::sin((along - k) * math::PI));
    }
    const double along = t * double(_points.size() - 1);
    const size_t k = std::min(static_cast<size_t>(along), _points.size() - 2);
    return _points[k] + (_points[k + 1] - _points[k]) * (along - double(k));
}

} // namespace engine
