/*
 * Restricts the goal area below this object to the sword, and does so again at each run start and
 * stop, replacing whatever the area's list held by then.
 */
#include "game/parts/goals/sword_in_stone.h"

#include "engine/scene/scene_object.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_part.h"
#include "game/parts/goals/area_goal.h"

namespace game {

REGISTER_COMPONENT(SwordInStone);

void SwordInStone::Start() {
    SetupScipts();
    GameEventManager::startInventionEvent.Subscribe(this, &SwordInStone::SetupScipts);
    GameEventManager::stopInventionEvent.Subscribe(this, &SwordInStone::SetupScipts);
}

void SwordInStone::SetupScipts() {
    if (AreaGoal* goal = object().GetComponentInChildren<AreaGoal>(true)) goal->goalObjects = {sword};
}

} // namespace game
