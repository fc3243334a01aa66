/*
 * Passes each contact callback of its own object to the matching operation of one target. The
 * target is fetched anew from its `Ref` for every contact, and a contact that finds none is
 * dropped.
 */
#include "game/invention/collision_detector_helper.h"

#include "game/invention/advance_collision.h"

namespace game {

REGISTER_COMPONENT(CollisionDetectorHelper);

void CollisionDetectorHelper::OnContactBegan(const engine::Contact& contact) {
    if (AdvanceCollision* target = advanceCollision.Get()) target->OnAdvancedCollisionEnter(contact);
}
void CollisionDetectorHelper::OnContactStayed(const engine::Contact& contact) {
    if (AdvanceCollision* target = advanceCollision.Get()) target->OnAdvancedCollisionStay(contact);
}
void CollisionDetectorHelper::OnContactEnded(const engine::Contact& contact) {
    if (AdvanceCollision* target = advanceCollision.Get()) target->OnAdvancedCollisionExit(contact);
}

} // namespace game
