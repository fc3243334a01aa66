/*
 * Judges one trigger report in stages and leaves at the first that fails, so `fast` is true only
 * when `counts` is.
 */
#include "game/app/collision_contact_note.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/invention/invention_controller.h"

namespace game {

CollisionContactNote CollisionContactNote::Of(const engine::Collider& other, double minSquaredSpeed) {
    CollisionContactNote note;
    if (!InventionController::isInventionRunning) return note;
    const engine::Collider* first = other.object().GetComponent<engine::Collider>();
    if (!first || first->isTrigger) return note;
    note.counts = true;
    if (const engine::Rigidbody* body = first->AttachedRigidbody()) {
        const engine::Vec3 v = body->Velocity();
        // Comparing squares spares a root: with a limit of 5, a velocity of (2, 1, 0) gives
        // exactly 5 and is not fast.
        note.fast = v.x * v.x + v.y * v.y + v.z * v.z > minSquaredSpeed;
    }
    return note;
}

} // namespace game
