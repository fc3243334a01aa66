/*
 * Waits for a touch that begins on the button's own object, then enlarges the button and asks the
 * transition manager for the chapter selection.
 */
#include "game/app/title_screen_play_button.h"

#include "engine/scene/scene_object.h"
#include "game/app/scene_transition_manager.h"

namespace game {

REGISTER_COMPONENT(TitleScreenPlayButton);

void TitleScreenPlayButton::Start() {
    // The base subscribes to the touches; without this call no touch would arrive.
    TouchHandler::Start();
    _sceneObject = &object();
    SceneTransitionManager::ComeAlive();
}

void TitleScreenPlayButton::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    if (!clickable || !TouchHitSceneObject(touch, _sceneObject.Get())) return;
    // Cleared first, so a second tap cannot enlarge the button again.
    clickable = false;
    transform().SetLocalScale(transform().LocalScale() * PRESSED_SCALE);
    SceneTransitionManager::Instance().GoToChapterSelectScreen();
}

} // namespace game
