/*
 * Answers a touch on the button with a click sound and a growth, then hands over to the scene
 * flow's back action.
 */
#include "game/screens/menu_back_button.h"

#include "engine/scene/transform.h"
#include "game/app/scene_transition_manager.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/online/local_user_data.h"

namespace game {

REGISTER_COMPONENT(MenuBackButton);

void MenuBackButton::Describe(engine::Fields& fields) { fields("demandUserAuthorization", demandUserAuthorization); }

void MenuBackButton::OnBeganTouch(const GenericTouch& touch, int) {
    if (!TouchHitSceneObject(touch, &object())) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SFX::button_click);
    const engine::Vec3 scale = transform().LocalScale();
    transform().SetLocalScale({scale.x * PRESS_GROWTH, scale.y * PRESS_GROWTH, 1});
    // While authorization is demanded, the press still sounds and grows but leads nowhere.
    if (!demandUserAuthorization) GoBack();
}

void MenuBackButton::GoBack() {
    // The state is read and the selected friend set before GoBack, since the transition may change
    // the current state.
    SceneTransitionManager& scenes = SceneTransitionManager::Instance();
    // Leaving the inventions, the player's own are the ones shown next time.
    if (scenes.CurrentState() == GameState::CustomLevelsMenu)
        scenes.SetCurrentSelectedFriend(LocalUserData::LocalUserDatabaseId(), LocalUserData::LocalUserName(), true);
    scenes.GoBack();
}

} // namespace game
