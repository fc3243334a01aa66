/*
 * Refills one list from the object's hierarchy; Gather is both the start-up step and the handler
 * of the two run events.
 */
#include "game/parts/props/sleep_riggidbodys.h"

#include "engine/physics/rigidbody.h"
#include "game/invention/game_event_manager.h"

namespace game {

REGISTER_COMPONENT(SleepRiggidbodys);

void SleepRiggidbodys::Start() {
    Gather();
    GameEventManager::startInventionEvent.Subscribe(this, &SleepRiggidbodys::Gather);
    GameEventManager::stopInventionEvent.Subscribe(this, &SleepRiggidbodys::Gather);
}

void SleepRiggidbodys::Gather() {
    // Emptied first, so a repeated gathering lists no body twice.
    rbs.clear();
    for (engine::Rigidbody* body : GetComponentsInChildren<engine::Rigidbody>(true)) rbs.emplace_back(body);
}

} // namespace game
