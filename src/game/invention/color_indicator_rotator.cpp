/*
 * Reads the object's local angles once, as it wakes, and adds `zDif` to z: 10 degrees with `zDif`
 * 75 becomes 85.
 */
#include "game/invention/color_indicator_rotator.h"

#include "engine/scene/transform.h"

namespace game {

REGISTER_COMPONENT(ColorIndicatorRotator);

void ColorIndicatorRotator::Awake() {
    originalRotationEulers = transform().LocalEuler();
    q1 = engine::math::FromEuler(originalRotationEulers - engine::Vec3(0, 0, zDif));
    q2 = engine::math::FromEuler(originalRotationEulers + engine::Vec3(0, 0, zDif));
    transform().SetLocalRotation(q2);
}

} // namespace game
