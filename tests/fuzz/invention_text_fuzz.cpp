/*
 * Feeds texts to the game's invention loader and checks that saving settles at once: the text
 * saved after the first load must load and save as itself. One engine and one scene serve all
 * inputs, so each load is followed by a clearing of the parts. At the end of a run the
 * controller's list must hold no part, or one input would influence the next.
 */
#include "fuzz/invention_text_fuzz.h"

#include "engine/physics/box_collider.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/storage_control.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fuzzing {

using engine::SceneObject;
using game::InventionController;
using game::StorageControl;

InventionTextFuzz::InventionTextFuzz() {
    // Layers and the controller's static tables are renewed before any object is made, since the
    // ground looks up its layer by name.
    engine::Layers::Reload();
    InventionController::ReNewInventionParts();
    InventionController::ReNewIdToInventionPartMapping();
    InventionController::isInventionRunning = false;
    _partsRoot = &SceneObject::Create("InventionParts");
    SceneObject& ground = SceneObject::Create("Ground");
    ground.SetLayer(engine::Layers::NameToLayer("Ground"));
    ground.transform().SetPosition({0, -4, 0});
    ground.AddComponent<engine::BoxCollider>().size = {40, 1, 4};
    SceneObject::Create("Controller").AddComponent<InventionController>();
    _engine->RunFrame();
}

std::string InventionTextFuzz::LoadAndSave(std::string_view text) {
    StorageControl::LoadItemsFromString(text, false);
    _engine->RunFrame();
    return StorageControl::GetItemsSaveStringWithoutSaving(StorageControl::LoadStarterItemsFromString(text));
}

void InventionTextFuzz::Clear() {
    // The loop ends only because DestroyImmediate takes the child out of the list at once; a
    // destruction put off to the end of the frame would make it spin.
    while (!_partsRoot->transform().Children().empty())
        SceneObject::DestroyImmediate(&_partsRoot->transform().Children().back()->object());
    _engine->RunFrame();
}

void InventionTextFuzz::Run(std::string_view bytes) {
    const std::string saved = LoadAndSave(bytes);
    Clear();
    const std::string again = LoadAndSave(saved);
    Clear();
    if (again != saved) {
        // The form with four iterators stops at the end of the shorter text, so this also works
        // when one text is a prefix of the other.
        const size_t at =
            size_t(std::mismatch(saved.begin(), saved.end(), again.begin(), again.end()).first - saved.begin());
        // Shows up to 60 characters before the difference: at 200 the excerpt starts at 140, at 30
        // it starts at 0. The start never passes the end of either text, so substr cannot throw.
        const size_t from = at < 60 ? 0 : at - 60;
        Require(false, "a saved invention loads to the same parts and saves the same text; first saved:\n  " +
                           saved.substr(from, 160) + "\nthen:\n  " + again.substr(from, 160));
    }
    const auto& registered = InventionController::InventionParts();
    // Empty slots may remain in the list, but none may still refer to a part.
    Require(std::none_of(registered.begin(), registered.end(), [](const auto& part) { return bool(part); }),
            "nothing of an invention is left once its parts are gone");
}

std::vector<std::string> InventionTextFuzz::Seeds() {
    const auto read = [](const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    };
    const std::filesystem::path source = COGWRIGHTS_SOURCE_DIR;
    std::vector<std::string> seeds;
    // Levels with ropes, belts, consequences, gifts, timers and balloons, and two solutions.
    for (const char* level : {"Level01_07", "Level01_13", "Level01_15", "Level03_02", "Level05_08", "Level06_06"})
        seeds.push_back(read(source / "assets/Scenes" / (std::string(level) + ".txt")));
    for (const char* level : {"Level02_07", "Level08_15"})
        seeds.push_back(read(source / "tests/solutions" / (std::string(level) + ".txt")));
    return seeds;
}

} // namespace fuzzing
