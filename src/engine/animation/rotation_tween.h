#pragma once
/// A tween of a rotation, local or world, toward Euler angles in degrees.

#include "engine/animation/tween.h"
#include "engine/core/math.h"

#include <functional>

namespace engine {

enum class RotateMode {
    Shortest,  // the shortest way round to the end rotation (any angle above 180 goes the other way)
    Beyond360, // each Euler angle runs from its start to the end as written: (0, 0, 720) turns twice
};

class RotationTween final : public Tween {
public:
    RotationTween(const Object* target, std::function<Quat()> get, std::function<void(const Quat&)> set,
                  const Vec3& endEuler, double duration, Ease curve, RotateMode mode);

private:
    void Begin() override;
    void Apply(double eased) override;

    std::function<Quat()> _get;
    std::function<void(const Quat&)> _set;
    Vec3 _endEuler;
    RotateMode _mode;
    Quat _start{1, 0, 0, 0};
    Quat _end{1, 0, 0, 0};
    Vec3 _startEuler{0};
};

} // namespace engine
