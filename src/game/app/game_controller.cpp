/*
 * Keeps a single app root across scene changes and publishes it and its sound manager through
 * Settings. Awake decides which instance stays and reads the stored music choice; Start then does
 * the set-up that relies on this, and a routine begins the menu music at the end of a frame. In
 * development builds Update times the build gesture and calls ShowBuildVersion once it has been
 * held long enough.
 */
#include "game/app/game_controller.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/platform_settings.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/storage/preferences.h"
#include "game/app/build_version_data.h"
#include "game/app/music.h"
#include "game/app/settings.h"
#include "game/app/sound_manager.h"
#include "game/app/touch_listener.h"
#include "game/invention/menu_icon_cache.h"
#include "game/invention/storage_control.h"
#include "game/progress/level_result_popup.h"

namespace game {

REGISTER_COMPONENT(GameController);

namespace {

constexpr int BUILD_GESTURE_FINGERS = 3;
const engine::Vec3 OUT_OF_SIGHT{7777, 7777, 7777}; // the build information draws itself as an overlay

std::string ShaderIfPresent(const char* name) {
    return engine::Resources::Exists(name, engine::ResourceKind::Shader) ? name : "";
}

} // namespace

void GameController::Awake() {
    if (Settings::gameController) {
        // Start and Update test this flag, so a second instance does nothing should they still run
        // before it is destroyed.
        _duplicate = true;
        engine::SceneObject::Destroy(this);
        return;
    }
    engine::Scenes::Keep(object());
    Settings::gameController = this;
    Settings::soundManager = &object().AddComponent<SoundManager>();
    touchListener = &object().AddComponent<TouchListener>();
    // With nothing stored the default of 1 turns music on; a stored number other than 1 means off.
    Settings::allowMusic = engine::Engine::Current().preferences().GetInt(musicSettingKey, 1) == 1;
    if (Settings::USE_MENU_ICON_CACHING()) object().AddComponent<MenuIconCache>().Init();
}

void GameController::Start() {
    if (_duplicate) return;
    StorageControl::CorrectUnlockChangeFromCommaToBracketsInUnlockString();
    LevelResultPopup::CreateInstance();
    StartRoutine("DelayMusicRoutine", DelayMusicRoutine());
    Settings::BuildVersionData = BuildVersionData::Load();
}

std::string GameController::DiffuseShader() { return ShaderIfPresent("Shaders/Quillomar/SpriteDiffuse"); }

std::string GameController::FrozenShader() { return ShaderIfPresent("Shaders/Quillomar/SpriteDiffuseOverlay"); }

engine::Routine GameController::DelayMusicRoutine() {
    co_await engine::EndOfFrame();
    // Both are tested after the wait, so a change made during the frame still counts.
    if (Settings::allowMusic && Settings::soundManager) Settings::soundManager->PlayMusic(Music::MENU);
}

void GameController::Update() {
    if (_duplicate || !engine::Engine::Current().settings().IsDevelopment()) return;
    // Exactly three fingers count, and only while no build information is showing; F12 counts at
    // any time.
    const bool gesture =
        (!buildVersionObject && engine::Input::TouchCount() == BUILD_GESTURE_FINGERS) || engine::Input::Key("F12");
    if (!gesture) {
        skipTimer = 0;
        return;
    }
    // The timer must be full before the call is made: with frames of 0.5 s, four of them bring it
    // to 2 and the fifth shows the build.
    if (skipTimer < BUILD_GESTURE_SECONDS)
        skipTimer += float(engine::Time::Delta());
    else
        ShowBuildVersion();
}

// Showing leaves the timer full. If F12 stays down, the next call finds the object and sets the
// timer back to 0, so the count starts again; once the gesture ends, Update does the reset.
void GameController::ShowBuildVersion() {
    if (!buildVersionObject && skipTimer >= BUILD_GESTURE_SECONDS) {
        engine::Log::Info("YEAH BUILD VERSION!");
        engine::SceneObject* shown =
            engine::Templates::Instantiate(BUILD_VERSION_TEMPLATE, OUT_OF_SIGHT, engine::Quat(1, 0, 0, 0));
        buildVersionObject = shown;
        if (shown) {
            // The delayed call holds a Ref because the object may have gone before its time is up.
            engine::Ref<engine::SceneObject> ref = shown;
            Invoke(BUILD_SHOW_SECONDS, [ref] {
                if (ref) engine::SceneObject::Destroy(ref.Get());
            });
        }
        return;
    }
    skipTimer = 0;
}

void GameController::ToggleMusic(bool musicOn) {
    Settings::allowMusic = musicOn;
    // Stored before the sound manager is looked at, so the choice is kept even when there is none.
    // Awake reads the same 1 or 0 back.
    engine::Engine::Current().preferences().SetInt(musicSettingKey, musicOn ? 1 : 0);
    if (!Settings::soundManager) return;
    if (musicOn)
        Settings::soundManager->PlayMusic();
    else
        Settings::soundManager->StopMusic();
}

// Takes no measurement: every system is set down as not low-end.
void GameController::SetDetermineGraphicsAndMemoryConsumption() { Settings::IS_LOW_END_SYSTEM = false; }

bool GameController::HasConnection() { return engine::Engine::Current().application().IsInternetReachable(); }

} // namespace game
