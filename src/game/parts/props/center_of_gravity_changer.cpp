/*
 * Sets the body's centre of mass at the start and again in any update that finds it moved.
 */
#include "game/parts/props/center_of_gravity_changer.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace game {

REGISTER_COMPONENT(CenterOfGravityChanger);

void CenterOfGravityChanger::Start() {
    if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>()) body->SetCenterOfMass(center);
}

void CenterOfGravityChanger::Update() {
    engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    if (!body) return;
    const engine::Vec3 d = body->CenterOfMass() - center;
    // Comparing squares avoids a root: 1e-10 stands for a shift of 0.00001 units.
    if (glm::dot(d, d) >= MOVED) body->SetCenterOfMass(center);
}

} // namespace game
