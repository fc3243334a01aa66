/*
 * Lets through only contacts that come during a run and have another collider, and hands that
 * collider to the box, which decides whether it counts.
 */
#include "game/parts/devices/man_in_a_box_collision_listener.h"

#include "engine/physics/contact.h"
#include "game/invention/invention_controller.h"
#include "game/parts/devices/man_in_a_box.h"

namespace game {

REGISTER_COMPONENT(ManInABoxCollisionListener);

void ManInABoxCollisionListener::OnContactBegan(const engine::Contact& contact) {
    if (!InventionController::isInventionRunning || !contact.otherCollider) return;
    if (ManInABox* box = manInABoxCollisionReciverScript.Get()) box->ReciveCollision(*contact.otherCollider);
}

} // namespace game
