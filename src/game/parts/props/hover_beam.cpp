#include "game/parts/props/hover_beam.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"

namespace game {

REGISTER_COMPONENT(HoverBeam);

namespace {
/// The body of the part that the collider belongs to: the one on the part's own root. A collider outside
/// any part gives the body on the top of its own tree.
engine::Rigidbody* GetRigidBodyFromNodes(engine::Collider& collider) {
    if (InventionPart* part = InventionController::GetInventionPart(collider.object().GetHandle()))
        return part->object().GetComponent<engine::Rigidbody>();
    return collider.transform().Root().object().GetComponent<engine::Rigidbody>();
}
} // namespace

void HoverBeam::OnTriggerEntered(engine::Collider& other) {
    engine::Rigidbody* own = other.AttachedRigidbody();
    if (!own || own == lastObject.Get()) return;
    engine::Rigidbody* body = GetRigidBodyFromNodes(other);
    lastObject = body;
    if (!body || body->isKinematic) return;
    body->SetVelocity({0, body->Velocity().y, 0});
}

void HoverBeam::OnTriggerStayed(engine::Collider& other) {
    engine::Rigidbody* own = other.AttachedRigidbody();
    engine::Rigidbody* body = lastObject.Get();
    if (!own || own != body || body->isKinematic) return;
    const uint64_t step = engine::Time::StepCount();
    if (step == _liftedAtStep) return;
    _liftedAtStep = step;
    body->AddForce({0, LIFT - RISE_DAMPING * body->Velocity().y, 0}, engine::ForceMode::Acceleration);
}

} // namespace game
