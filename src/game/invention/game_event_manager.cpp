#include "game/invention/game_event_manager.h"

namespace game {

void GameEventManager::ThrowGoalAchivedEvent(InventionPart* iPart) {
    // The level result is asked for here, before the listeners, once the result popup exists.
    goalAchivedEvent.Raise(iPart);
}

} // namespace game
