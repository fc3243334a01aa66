/*
 * Builds and runs a popup that presents a chapter's hero and waits for a tap. ShowIfFirstLevel
 * decides whether it is due, creates it and hands over the template name and the chapter; Start
 * then builds the figure, writes the texts and starts the routine that grows, waits and shrinks.
 * Both fields must be filled before Start runs, since the figure and its name come from one and
 * the report of the introduction from the other. InventionController refers to the popup's object
 * from Start until it is destroyed.
 */
#include "game/progress/cogwright_introduction.h"

#include "engine/animation/tweens.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "game/app/scene_transition_manager.h"
#include "game/heroes/hero.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part_capabilities.h"
#include "game/invention/storage_control.h"
#include "game/progress/map_database.h"
#include "game/progress/progress_manager.h"
#include "game/screens/fade_master.h"
#include "game/screens/language.h"
#include "game/screens/localizations.h"
#include "game/screens/menu_strip_config.h"

#include <array>
#include <utility>

namespace game {

using engine::SceneObject;

REGISTER_COMPONENT(CogwrightIntroduction);

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 9> NAMES{{
    {"HeroWind", "Gustel"},
    {"HeroFireUnshaded", "Cindro"},
    {"HeroRun", "Dashel"},
    {"HeroLazerUnshaded", "Beamo"},
    {"HeroMagnet", "Pullina"},
    {"HeroJump", "Hopkin"},
    {"HeroSuction", "Slurpo"},
    {"HeroFreezeIntroducing", "Rimelda"},
    {"HeroTeleport", "Tovan"},
}};

void WriteUnder(engine::Transform& root, std::string_view child, const std::string& text) {
    if (engine::Transform* holder = root.Find(child))
        for (engine::TextMesh* mesh : holder->object().GetComponentsInChildren<engine::TextMesh>(true))
            mesh->text = text;
}

} // namespace

std::string CogwrightIntroduction::DisplayName(std::string_view templateName) {
    for (const auto& [name, shown] : NAMES)
        if (name == templateName) return std::string(shown);
    return "";
}

// Cuts out the first variant word found and keeps the rest: "HeroFireUnshaded" gives "HeroFire",
// "HeroFreezeIntroducing" gives "HeroFreeze", and "HeroWind" comes back as it is.
std::string CogwrightIntroduction::TrayPartName(std::string_view templateName) {
    std::string name(templateName);
    for (std::string_view variant : {"Unshaded", "Introducing"})
        if (const size_t at = name.find(variant); at != std::string::npos) return name.erase(at, variant.size());
    return name;
}

bool CogwrightIntroduction::ShowIfFirstLevel() {
    // Levels count from 1 here, so a lookup that leaves both values at 0 ends in false.
    int chapter = 0, level = 0;
    MapDatabase::GetMapAndLevelIndex(SceneTransitionManager::Instance().GetLoadedLevelName(), chapter, level);
    if (level != 1 || ProgressManager::HasHeroBeenIntroduced(chapter)) return false;
    const MapDatabase* catalogue = MapDatabase::Instance();
    const MapData* map = catalogue ? catalogue->GetMapData(chapter) : nullptr;
    SceneObject* popup = engine::Templates::Instantiate(TEMPLATE);
    if (!popup) return false;
    CogwrightIntroduction& introduction = popup->AddComponent<CogwrightIntroduction>();
    // Without map data the name is empty: the popup still opens, but no part is unlocked.
    introduction.cogwrightTemplateName = map ? map->cogwright : "";
    introduction.mapId = chapter;
    // The part is unlocked on opening, while the hero counts as introduced only after the tap, so
    // a popup cut short comes again and repeats the unlock.
    if (!introduction.cogwrightTemplateName.empty())
        StorageControl::UnlockItem(TrayPartName(introduction.cogwrightTemplateName));
    return true;
}

std::string CogwrightIntroduction::LoadCogwright() {
    hero = engine::Templates::Instantiate("Parts/" + cogwrightTemplateName);
    if (!hero) return DisplayName(cogwrightTemplateName);
    // The figure is made from the part's own template, so its physics and behaviour are taken off
    // before it joins the popup.
    for (engine::Collider* collider : hero->GetComponentsInChildren<engine::Collider>(true))
        SceneObject::DestroyImmediate(collider);
    for (engine::Rigidbody* body : hero->GetComponentsInChildren<engine::Rigidbody>(true))
        SceneObject::DestroyImmediate(body);
    // Only a direct child of the figure is switched off; a match deeper down stays as it is.
    if (engine::Transform* flipper = hero->transform().Find("_ItemFlipper"))
        if (flipper->Parent() == &hero->transform()) flipper->object().SetActive(false);
    if (Hero* figure = hero->GetComponent<Hero>()) SceneObject::DestroyImmediate(figure);
    // A picture blows no air: the figure's effects stay still.
    for (engine::ParticleSystem* effect : hero->GetComponentsInChildren<engine::ParticleSystem>(true))
        SceneObject::DestroyImmediate(effect);
    if (auto* capabilities = hero->GetComponent<InventionPartCapabilities>())
        SceneObject::DestroyImmediate(capabilities);
    hero->transform().SetParent(&transform(), false);
    hero->transform().SetLocalScale(HERO_SCALE);
    return DisplayName(cogwrightTemplateName);
}

void CogwrightIntroduction::Start() {
    InventionController::cogwrightIntroduction = &object();
    if (engine::Camera* camera = engine::Camera::Main()) {
        transform().SetParent(&camera->transform(), false);
        transform().SetLocalPosition(CAMERA_OFFSET);
        transform().SetLocalScale(SCALE);
    }
    // LoadCogwright also hangs the figure under the popup, so it has to come before the loop below
    // that gives the renderers their sorting order.
    WriteUnder(transform(), "Tagline", LoadCogwright());
    WriteUnder(transform(), "Header", Localizations::GetCogwrightIntroduction());
    const Language language = MenuStripConfig::Instance().LanguageUsed();
    if (language == Language::Spanish || language == Language::Japanese)
        if (engine::Transform* header = transform().Find("Header"))
            for (engine::TextMesh* mesh : header->object().GetComponentsInChildren<engine::TextMesh>(true))
                mesh->characterSize = language == Language::Spanish ? SPANISH_HEADER_SIZE : JAPANESE_HEADER_SIZE;
    for (engine::Renderer* renderer : object().GetComponentsInChildren<engine::Renderer>(true))
        renderer->sortingOrder = SORTING_ORDER;
    StartRoutine("IntroductionRoutine", IntroductionRoutine());
}

void CogwrightIntroduction::OnDestroy() {
    // Cleared only while it still points here, so a newer popup that has registered itself is
    // kept.
    if (InventionController::cogwrightIntroduction.Get() == &object())
        InventionController::cogwrightIntroduction = nullptr;
}

engine::Routine CogwrightIntroduction::IntroductionRoutine() {
    // Read before the scale is set to zero, as it is the size the popup grows to: 0.75 by 0.75
    // when there is a main camera.
    const engine::Vec3 scale = transform().LocalScale();
    transform().SetLocalScale({0, 0, 0});
    engine::Tweens::Scale(transform(), scale, GROW_TIME).SetEase(engine::Ease::OutBack);
    FadeMaster::Fade(0, DIM_ALPHA, float(GROW_TIME), transform(), nullptr, SORTING_ORDER);
    co_await engine::NextFrame();

    if (hero) hero->transform().SetLocalPosition(HERO_POSITION);
    // This wait runs alongside the growth, 0.75 s against 0.5 s, so taps count from about 0.25 s
    // after the popup has reached full size.
    co_await engine::Seconds(DEAF_TIME);

    while (!engine::Input::MouseButtonDown(0)) co_await engine::NextFrame();
    co_await engine::NextFrame();

    ProgressManager::ReportHeroIntroduced(mapId);
    // The tween ends after this routine, and the popup may be gone by then, so the callback tests
    // a reference of its own.
    engine::Ref<SceneObject> popup = &object();
    engine::Tweens::Scale(transform(), {0, 0, 0}, GROW_TIME).SetEase(engine::Ease::InBack).OnComplete([popup] {
        if (popup) SceneObject::Destroy(popup.Get());
    });
    FadeMaster::Fade(DIM_ALPHA, 0, float(GROW_TIME), transform(), nullptr, SORTING_ORDER);
}

} // namespace game
