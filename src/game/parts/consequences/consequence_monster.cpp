/*
 * Swaps the monster between two collider groups, one for the open mouth and one for the shut one.
 * A goal from any part shuts the mouth, since the part it was told with is ignored, and a stop of
 * the run opens it.
 */
#include "game/parts/consequences/consequence_monster.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_part.h"

namespace game {

REGISTER_COMPONENT(ConsequenceMonster);

void ConsequenceMonster::Describe(engine::Fields& fields) {
    fields("openMouthCollidersGroup", openMouthCollidersGroup)("closedMouthCollidersGroup", closedMouthCollidersGroup);
}

void ConsequenceMonster::Start() {
    // A missing group is logged but tolerated: the events are still subscribed, and ShowMouth
    // skips whichever group is null.
    if (!openMouthCollidersGroup || !closedMouthCollidersGroup)
        engine::Log::Error("Quillomar: Monster mouth not properly set up!");
    GameEventManager::goalAchivedEvent.Subscribe(this, &ConsequenceMonster::OnGoalAchived);
    GameEventManager::stopInventionEvent.Subscribe(this, &ConsequenceMonster::OnStopInvention);
}

void ConsequenceMonster::OnGoalAchived(InventionPart*) { ShowMouth(false); }

void ConsequenceMonster::OnStopInvention() { ShowMouth(true); }

void ConsequenceMonster::ShowMouth(bool open) {
    if (openMouthCollidersGroup) openMouthCollidersGroup->SetActive(open);
    if (closedMouthCollidersGroup) closedMouthCollidersGroup->SetActive(!open);
}

} // namespace game
