#include "game/screens/sound_guy.h"

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/game_controller.h"
#include "game/app/scene_transition_manager.h"
#include "game/app/settings.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/app/vantro_util.h"
#include "game/editor/invention_function_menu.h"

namespace game {

REGISTER_COMPONENT(SoundGuy);

using engine::Vec3;

void SoundGuy::Start() {
    TouchHandler::Start();
    _sceneObject = &object();
    off = VantroUtil::GetChildByName(*_sceneObject, "Off");
    if (off) off->SetActive(!Settings::allowMusic);
    const GameState state = SceneTransitionManager::Instance().CurrentState();
    if (state == GameState::NewCustomLevel || state == GameState::EditCustomLevel) {
        engine::Transform& self = transform();
        const Vec3 scale = self.LocalScale();
        self.SetLocalScale(Vec3(scale.x * EDIT_SCALE, scale.y * EDIT_SCALE, scale.z));
        self.SetLocalPosition(self.LocalPosition() - Vec3(0, EDIT_DROP, 0));
    }
}

void SoundGuy::OnBeganTouch(const GenericTouch& touch, int) {
    if (!TouchHitSceneObject(touch, _sceneObject)) return;
    const std::string& scene = engine::Scenes::ActiveName();
    engine::Log::Info("{}", scene);
    if (scene != SceneTransitionManager::CHAPTER_SELECT_SCENE && !InventionFunctionMenu::IsOpen()) return;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SFX::button_click);
    engine::Tweens::PunchScale(transform(), Vec3(PUNCH, PUNCH, 0), PUNCH_TIME);
    if (GameController* controller = Settings::gameController.Get()) controller->ToggleMusic(!Settings::allowMusic);
    if (off) off->SetActive(!Settings::allowMusic);
}

} // namespace game
