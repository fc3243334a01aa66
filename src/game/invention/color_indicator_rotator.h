#pragma once
/// Sits on the red circle of an overlap indicator: the circle starts turned by `zDif` degrees, so that
/// circles of neighbouring parts do not line up.

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class ColorIndicatorRotator : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("zDif", zDif); }

    float zDif = 75; // degrees
    engine::Vec3 originalRotationEulers{0};
    engine::Quat q1{1, 0, 0, 0}, q2{1, 0, 0, 0};

protected:
    void Awake() override;
};

} // namespace game
