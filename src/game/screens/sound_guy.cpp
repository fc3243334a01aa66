/*
 * Runs the music button around one shared flag, Settings::allowMusic. A touch asks the game
 * controller for the opposite of that flag, and ShowOff then reads the flag afresh to show or hide
 * the "Off" child, so the button keeps no copy of its own.
 */
#include "game/screens/sound_guy.h"

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "game/app/game_controller.h"
#include "game/app/game_state.h"
#include "game/app/scene_transition_manager.h"
#include "game/app/settings.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/app/vantro_util.h"
#include "game/editor/invention_function_menu.h"
#include "game/screens/menu_strip.h"

namespace game {

REGISTER_COMPONENT(SoundGuy);

void SoundGuy::Start() {
    TouchHandler::Start();
    off = VantroUtil::GetChildByName(object(), "Off");
    ShowOff();
    if (MenuStrip::instance) MenuStrip::instance->onMenuOpened.Subscribe(this, &SoundGuy::OnMenuOpened);
    const GameState state = SceneTransitionManager::Instance().CurrentState();
    if (state == GameState::NewCustomLevel || state == GameState::EditCustomLevel) {
        engine::Vec3 scale = transform().LocalScale();
        // Only width and height shrink: a scale of (1, 1, 1) becomes (0.75, 0.75, 1).
        transform().SetLocalScale({scale.x * EDITOR_SCALE, scale.y * EDITOR_SCALE, scale.z});
        engine::Vec3 at = transform().LocalPosition();
        at.y -= EDITOR_DROP;
        transform().SetLocalPosition(at);
    }
}

void SoundGuy::ShowOff() {
    if (off) off->SetActive(!Settings::allowMusic);
}

void SoundGuy::OnBeganTouch(const GenericTouch& touch, int) {
    if (!TouchHitSceneObject(touch, &object())) return;
    const std::string& scene = engine::Scenes::ActiveName();
    engine::Log::Debug("{}", scene);
    // A touch turned away here makes no sound and no punch.
    if (scene != SceneTransitionManager::CHAPTER_SELECT_SCENE && !InventionFunctionMenu::IsOpen()) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SFX::button_click);
    engine::Tweens::PunchScale(transform(), CLICK_PUNCH, CLICK_PUNCH_TIME);
    if (Settings::gameController) Settings::gameController->ToggleMusic(!Settings::allowMusic);
    // Comes after ToggleMusic so that the child follows the flag's new state. With no game
    // controller this code changes nothing and the child stays as it was.
    ShowOff();
}

void SoundGuy::OnMenuOpened(bool opened) {
    engine::Log::Debug("SoundGuy OnMenuOpened opened: {}", opened ? "True" : "False");
    // An object may carry several colliders, and one left enabled could still be hit.
    for (engine::Collider* collider : object().GetComponents<engine::Collider>()) collider->SetEnabled(!opened);
}

} // namespace game
