#include "game/invention/advance_collision.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/invention/collision_detector_helper.h"
#include "game/invention/invention_controller.h"

namespace game {

engine::Rigidbody* AdvanceCollision::Body() const { return rb.Get(); }

engine::Rigidbody* AdvanceCollision::StepOutToFindRigidbody() const {
    return GetComponentInParent<engine::Rigidbody>();
}

void AdvanceCollision::Start() {
    rb = GetComponent<engine::Rigidbody>();
    if (rb) return; // contacts arrive on this object
    // An object that belongs to no part (made after its part initialized, say) hears nothing.
    if (!InventionController::GetInventionPart(object().GetHandle())) return;
    rb = StepOutToFindRigidbody();
    if (!rb) return;
    CollisionDetectorHelper& relay = rb->object().AddComponent<CollisionDetectorHelper>();
    relay.Init(*this);
    helper = &relay;
}

void AdvanceCollision::OnDestroy() {
    if (helper) engine::SceneObject::Destroy(helper.Get());
}

} // namespace game
