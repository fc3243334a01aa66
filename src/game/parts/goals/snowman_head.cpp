/*
 * Switches the loose head's object back on at each run stop, undoing the hiding done by
 * SnowmanHeadTarget; the start handler does nothing.
 */
#include "game/parts/goals/snowman_head.h"

#include "engine/scene/scene_object.h"
#include "game/invention/game_event_manager.h"

namespace game {

REGISTER_COMPONENT(SnowmanHead);

void SnowmanHead::Start() {
    GameEventManager::startInventionEvent.Subscribe(this, &SnowmanHead::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &SnowmanHead::OnStopInventionEvent);
}

void SnowmanHead::OnStopInventionEvent() { object().SetActive(true); }

} // namespace game
