/*
 * Hides itself at start and, when touched, writes the current level as text into the source assets
 * and then takes a picture of it for the map. `Save` first stops the run, gathers the parts and
 * the tray's starter amounts into one text, and hands that text back whether or not it reached a
 * file.
 */
#include "game/invention/dev_save_button.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/files.h"
#include "game/app/scene_transition_manager.h"
#include "game/app/screenshotter.h"
#include "game/app/settings.h"
#include "game/editor/invention_menu.h"
#include "game/invention/invention_controller.h"
#include "game/invention/storage_control.h"

namespace game {

REGISTER_COMPONENT(DevSaveButton);

namespace {
constexpr const char* LEVEL_TEXTS = "Scenes";
constexpr const char* GUI_LAYER = "Gui";
} // namespace

// The base class's set-up runs before the object is switched off; `DevPanelInventionEdit` switches
// it on again while level editing is on.
void DevSaveButton::Start() {
    TouchHandler::Start();
    object().SetActive(false);
}

void DevSaveButton::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    if (TouchHitSceneObject(touch, &object())) Save();
}

std::string DevSaveButton::Save() {
    // Comes before the items are gathered, so that the text is not taken from a run in progress.
    InventionController::StopInvention();
    SceneTransitionManager& flow = SceneTransitionManager::Instance();
    // Without a tray the level is saved with an empty set of starter parts.
    const StorageControl::StarterItems starters = InventionMenu::instance
                                                      ? InventionMenu::instance->StarterPartsRuntimeAmounts()
                                                      : StorageControl::StarterItems{};
    std::string text =
        StorageControl::CleanStringFromFaultyTabAmounts(StorageControl::SaveItems(flow.GetCustomLevelName(), starters));

    const std::optional<std::filesystem::path> source = Settings::SourceAssetsFolder();
    // Without a source folder nothing is written or photographed, and the caller still gets the
    // text.
    if (!source) return text;
    // The file takes the level's name, while the custom level name goes into `SaveItems`: a level
    // named Ramp gives Ramp.txt here and Ramp.jpg for the picture.
    const std::string level = flow.GetLevelName();
    // The files' names are checked: a level name cannot reach outside the source folder.
    if (!engine::Files(*source / LEVEL_TEXTS).Write(level + ".txt", text)) {
        engine::Log::Warn("The level text of {} could not be written", level);
        return text;
    }
    // Reached only after the text was written, so a failed write leaves the picture alone.
    PhotographForMap(level);
    engine::Log::Info("Save! {}", text);
    return text;
}

bool DevSaveButton::PhotographForMap(const std::string& level) {
    engine::Camera* camera =
        Screenshotter::TakeAndSaveScreenshotEDITOR(level + ".jpg", {MAP_PICTURE_WIDTH, MAP_PICTURE_HEIGHT});
    if (!camera) return false;
    camera->nearClip = MAP_PICTURE_NEAR_CLIP;
    // The map shows the level, not the editor's buttons and panels, which hang in front of the camera.
    camera->cullingMask &= ~engine::Layers::Mask({GUI_LAYER});
    return true;
}

} // namespace game
