/*
 * Keeps track of one background object and swaps it by template name. The first call to Instance
 * adds the component to the main camera's object and adopts a background already present under the
 * default name. SetNewBackground then reduces the name it gets to an existing template before it
 * replaces the object.
 */
#include "game/app/background_manager.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"

namespace game {

REGISTER_COMPONENT(BackgroundManager);

BackgroundManager* BackgroundManager::Instance() {
    if (instance) return instance.Get();
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return nullptr;
    auto& manager = camera->object().AddComponent<BackgroundManager>();
    instance = &manager;
    manager.currentBackground = engine::SceneObject::Find(DEFAULT_BACKGROUND);
    return &manager;
}

void BackgroundManager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

bool BackgroundManager::IsBackground(std::string_view name) {
    // A name with a slash, such as "BgCave/Rock", is refused before the template lookup.
    return name.starts_with("Bg") && name.find('/') == std::string_view::npos &&
           engine::Templates::Exists(std::string(FOLDER) + std::string(name));
}

void BackgroundManager::SetNewBackground(std::string bgName) {
    bgName = engine::SceneObject::WithoutCloneSuffix(bgName);
    if (!IsBackground(bgName)) bgName = DEFAULT_BACKGROUND;
    // The comparison follows the fallback, so an unknown name changes nothing while "BgHills"
    // shows.
    if (currentBackground && currentBackground->Name() == bgName) return;
    if (currentBackground) engine::SceneObject::Destroy(currentBackground.Get());
    currentBackground = nullptr;
    if (engine::RenderSystem* render = engine::RenderSystem::Current()) render->SetAmbientLight(engine::Color::White());
    engine::SceneObject* background = engine::Templates::Instantiate(std::string(FOLDER) + bgName);
    if (!background) return; // logged by the template library
    // The comparison above and GetCurrentBackgroundName read the object's name, so it must be the
    // bare template name.
    background->SetName(bgName);
    currentBackground = background;
}

std::string BackgroundManager::GetCurrentBackgroundName() const {
    return currentBackground ? currentBackground->Name() : "";
}

} // namespace game
