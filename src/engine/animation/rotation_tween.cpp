#include "engine/animation/rotation_tween.h"

namespace engine {

RotationTween::RotationTween(const Object* target, std::function<Quat()> get, std::function<void(const Quat&)> set,
                             const Vec3& endEuler, double duration, Ease curve, RotateMode mode)
    : Tween(duration, curve), _get(std::move(get)), _set(std::move(set)), _endEuler(endEuler), _mode(mode) {
    SetTarget(target);
}

void RotationTween::Begin() {
    _start = _get();
    _end = math::FromEuler(_endEuler);
    // The same turn can be written as q or -q; the short way starts from whichever is nearer the end.
    if (glm::dot(_start, _end) < 0) _end = -_end;
    _startEuler = math::ToEuler(_start);
}

void RotationTween::Apply(double eased) {
    if (_mode == RotateMode::Shortest) {
        // slerp does not overshoot; mix the angle by hand so that back and elastic eases still can.
        const double angle = std::acos(std::clamp(glm::dot(_start, _end), -1.0, 1.0));
        if (angle < 1e-12) {
            _set(_end);
            return;
        }
        const double s = std::sin(angle);
        const Quat q = _start * (std::sin((1 - eased) * angle) / s) + _end * (std::sin(eased * angle) / s);
        _set(glm::normalize(q));
    } else {
        _set(math::FromEuler(_startEuler + (_endEuler - _startEuler) * eased));
    }
}

} // namespace engine
