/*
 * Takes the game from its first scene to the logo. Awake stores the server choice; Start counts
 * the boot, keeps the screen awake and then picks one of two paths. Where the platform's name
 * contains "Metro", a Metro object takes over the loading, and otherwise LoadGame does it. Both
 * paths share their state through the static members of BaseComponentsSettings.
 */
#include "game/app/boot.h"

#include "engine/engine.h"
#include "engine/platform/application.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/storage/preferences.h"
#include "game/app/base_components_settings.h"
#include "game/app/metro.h"

namespace game {

REGISTER_COMPONENT(Boot);

namespace {
constexpr const char* CROSS_PROMO_TEMPLATE = "CrossPromo/CrossPromo";
}

void Boot::Awake() {
    engine::Engine::Current().preferences().SetInt(DEV_SERVERS_KEY, BaseComponentsSettings::useDevServers ? 1 : 0);
}

void Boot::Start() {
    UpdateBootCounter();
    InitializeAndroid();
    if (!InitializeMetro()) LoadGame();
}

// The stored count includes the current start once UpdateBootCounter has run: on a fresh install
// it reads 0 before and 1 after.
int Boot::GetNrofBoots() { return engine::Engine::Current().preferences().GetInt(BOOT_COUNT_KEY, 0); }

void Boot::UpdateBootCounter() { engine::Engine::Current().preferences().SetInt(BOOT_COUNT_KEY, GetNrofBoots() + 1); }

void Boot::InitializeAndroid() {
    if (BaseComponentsSettings::DetectPlatform() == BaseComponentsSettings::Platform::Android)
        engine::Engine::Current().application().KeepScreenAwake(true);
}

bool Boot::InitializeMetro() {
    // An existing Metro object counts as handled, so a second pass neither makes another nor falls
    // through to LoadGame.
    if (BaseComponentsSettings::metro) return true;
    if (engine::Application::PlatformName().find("Metro") == std::string::npos) return false;
    InitializeCrossPromo();
    auto& metro = engine::SceneObject::Create("Metro").AddComponent<Metro>();
    BaseComponentsSettings::metro = &metro;
    metro.LoadGame();
    return true;
}

// The edition must come first: it sets the appSuffix tested next and may empty the scene name that
// InitializeCrossPromo checks.
void Boot::LoadGame() {
    BaseComponentsSettings::SetupGameFromAppSuffix();
    if (BaseComponentsSettings::appSuffix == BaseComponentsSettings::AppSuffix::STEAM) LateStartSteam();
    InitializeCrossPromo();
    engine::Scenes::Load(BaseComponentsSettings::logoScene);
}

void Boot::LateStartSteam() { engine::Engine::Current().render().SetFullScreen(true); }

void Boot::InitializeCrossPromo() {
    if (BaseComponentsSettings::crossPromoActiveScene.empty()) return;
    // A build without cross-promotion has no such template.
    if (!engine::Templates::Exists(CROSS_PROMO_TEMPLATE)) return;
    if (engine::SceneObject* promo = engine::Templates::Instantiate(CROSS_PROMO_TEMPLATE)) promo->SetName("CrossPromo");
}

} // namespace game
