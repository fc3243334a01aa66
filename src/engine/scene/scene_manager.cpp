/*
 * Queues scene loads and carries them out in order when ProcessPending is called; the static
 * facade forwards to the current world's manager. Perform first builds the new objects, then
 * destroys the old scene, adopts the new objects, raises `loaded` and runs the start hooks.
 */
#include "engine/scene/scene_manager.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/data_node.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
std::string SceneResource(std::string_view name) { return "Scenes/" + std::string(name); }
} // namespace

void SceneManager::Load(std::string name) { LoadAsync(std::move(name)); }

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(std::string name) {
    auto load = std::make_shared<SceneLoad>();
    load->name = std::move(name);
    _pending.push_back(load);
    return load;
}

bool SceneManager::Exists(std::string_view name) const {
    return Resources::Exists(SceneResource(name), ResourceKind::Data);
}

void SceneManager::ProcessPending() {
    // A held load holds back the loads asked for after it.
    while (!_pending.empty() && _pending.front()->allowActivation) {
        // This copy keeps the load alive after the pop, since Load drops the returned pointer at
        // once.
        std::shared_ptr<SceneLoad> load = _pending.front();
        _pending.pop_front();
        Perform(load->name);
        // Also set when Perform logged an error and gave up, so `done` means dealt with, not that
        // the scene changed.
        load->done = true;
    }
}

void SceneManager::Perform(const std::string& name) {
    std::vector<SceneObject*> roots;
    // Everything that can raise a DataError here comes before DestroyScene, so a broken file
    // leaves the old scene and the active name in place.
    try {
        const DataNode file = DataNode::Load(SceneResource(name));
        for (const std::string& key : file.Keys())
            if (key != "objects") file[key].Fail(fmt::format("unknown key '{}' in a scene", key));
        roots = _world.Templates().BuildAll(file["objects"]);
    } catch (const DataError& error) {
        Log::Error("Scene '{}' cannot be loaded: {}", name, error.what());
        return;
    }

    _world.DestroyScene();
    _active = name;
    // Every object exists before any of them wakes.
    _world.AdoptAll(roots);
    // Listeners already see the new active name and the adopted objects, but run before this
    // load's RunStarts.
    loaded.Raise(name);
    _world.RunStarts();
}

void Scenes::Load(std::string name) { World::Current().Scenes().Load(std::move(name)); }
std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name) {
    return World::Current().Scenes().LoadAsync(std::move(name));
}
const std::string& Scenes::ActiveName() { return World::Current().Scenes().ActiveName(); }
bool Scenes::Exists(std::string_view name) { return World::Current().Scenes().Exists(name); }
Event<const std::string&>& Scenes::Loaded() { return World::Current().Scenes().loaded; }
void Scenes::Keep(SceneObject& object) { World::Current().Keep(object); }

} // namespace engine
