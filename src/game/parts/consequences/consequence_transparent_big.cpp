/*
 * Wins the level when the penguin is found inside the box's trigger during a run. Each trigger
 * contact is traced from collider to part, to capabilities, to character, and dropped at the first
 * link that is missing. A lock keeps later contacts from telling the goal again until a start or
 * stop of the run clears it.
 */
#include "game/parts/consequences/consequence_transparent_big.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/characters/general_character.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/invention_part_capabilities.h"

namespace game {

REGISTER_COMPONENT(ConsequenceTransparentBig);

void ConsequenceTransparentBig::Start() {
    GameEventManager::startInventionEvent.Subscribe(this, &ConsequenceTransparentBig::Rearm);
    GameEventManager::stopInventionEvent.Subscribe(this, &ConsequenceTransparentBig::Rearm);
}

void ConsequenceTransparentBig::OnTriggerStayed(engine::Collider& other) {
    // Contacts are checked while they last, not just on entry, so a penguin already inside when
    // the run starts still wins.
    if (!InventionController::isInventionRunning || interiorGoalLogicLock) return;
    InventionPart* visitor = InventionController::GetInventionPart(other.object().GetHandle());
    const InventionPartCapabilities* caps = visitor ? visitor->GetInventionPartCapabilitys() : nullptr;
    if (!caps || !caps->normalParent) return;
    const GeneralCharacter* character = caps->normalParent->GetComponent<GeneralCharacter>();
    if (!character || character->characterPrefix != PENGUIN_PREFIX) return;
    // Locked before the goal is told, so a contact reported meanwhile is turned away at the top.
    interiorGoalLogicLock = true;
    GameEventManager::ThrowGoalAchivedEvent(InventionController::GetInventionPart(object().GetHandle()));
}

} // namespace game
