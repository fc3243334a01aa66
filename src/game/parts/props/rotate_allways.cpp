/*
 * Applies a constant relative torque in each step and, separately, tracks which finger began a
 * touch on this object. The torque does not read the touch state.
 */
#include "game/parts/props/rotate_allways.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace game {

REGISTER_COMPONENT(RotateAllways);

namespace {
/// How far the touch ray looks, world units.
constexpr double TOUCH_RAY = 1000;
} // namespace

void RotateAllways::Describe(engine::Fields& fields) { fields("force", force)("direction", direction); }

void RotateAllways::Step() {
    if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>()) body->AddRelativeTorque(direction * double(force));
}

void RotateAllways::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    // The first finger to claim the object keeps it until its own touch ends, so draggingState
    // follows a single finger.
    if (currentFingerId != NO_FINGER) return;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const auto hit =
        engine::Physics::Raycast(camera->ScreenPointToRay({touch.position.x, touch.position.y}), TOUCH_RAY);
    if (!hit || !hit->collider) return;
    const engine::Transform& at = hit->collider->transform();
    // A hit on a child's collider counts as a touch too.
    if (&at != &transform() && !at.IsChildOf(transform())) return;
    currentFingerId = fingerId;
    draggingState = true;
}

void RotateAllways::OnEndedTouch(const GenericTouch&, int fingerId) {
    // Another finger lifting must not release the claim.
    if (fingerId != currentFingerId) return;
    currentFingerId = NO_FINGER;
    draggingState = false;
}

} // namespace game
