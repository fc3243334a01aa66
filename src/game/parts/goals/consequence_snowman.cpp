/*
 * Keeps the snowman's head hidden until PlaceHeadOnSnowMan is called, which shows it and raises
 * the goal; goalLock makes repeated calls do nothing until the stop handler hides the head and
 * clears it.
 */
#include "game/parts/goals/consequence_snowman.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"

namespace game {

REGISTER_COMPONENT(ConsequenceSnowman);

void ConsequenceSnowman::Start() {
    inventionPart = InventionController::GetInventionPart(object().GetHandle());
    _transform = &transform();
    GameEventManager::startInventionEvent.Subscribe(this, &ConsequenceSnowman::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &ConsequenceSnowman::OnStopInventionEvent);
    if (engine::Transform* pivot = _transform->Find("Body/HeadPivot")) {
        headPivot = &pivot->object();
        headPivot->SetActive(false);
    }
}

// Does not check that a run is going on, so that is up to the caller. Without a "Body/HeadPivot"
// child the goal is still raised, only no head appears.
void ConsequenceSnowman::PlaceHeadOnSnowMan() {
    if (goalLock) return;
    if (headPivot) headPivot->SetActive(true);
    GameEventManager::ThrowGoalAchivedEvent(inventionPart.Get());
    goalLock = true;
}

void ConsequenceSnowman::OnStopInventionEvent() {
    if (headPivot) headPivot->SetActive(false);
    goalLock = false;
}

} // namespace game
