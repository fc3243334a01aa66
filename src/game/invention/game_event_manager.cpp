#include "game/invention/game_event_manager.h"

#include "game/app/scene_transition_manager.h"
#include "game/progress/level_result_popup.h"

namespace game {

namespace {
// Seconds between reaching the goal and the result, while the player watches the invention finish.
constexpr float RESULT_DELAY = 2.5f;
} // namespace

void GameEventManager::ThrowGoalAchivedEvent(InventionPart* iPart) {
    // While the player builds an invention of their own, a goal reached in a trial run wins nothing.
    const GameState state = SceneTransitionManager::Instance().CurrentState();
    if (state != GameState::NewCustomLevel && state != GameState::EditCustomLevel) LevelResultPopup::Show(RESULT_DELAY);
    goalAchivedEvent.Raise(iPart);
}

} // namespace game
