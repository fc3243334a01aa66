#include "level_pictures.h"

#include "drive_engine.h"
#include "engine/core/log.h"
#include "game/invention/dev_save_button.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/storage_control.h"
#include "game/progress/blue_print.h"
#include "game/progress/map_database.h"
#include "story_levels.h"

namespace drive {
namespace {
/// Frames for the level to settle (glows, the tray's slide) before its picture, and for the picture to
/// be taken and written.
constexpr int SETTLE_FRAMES = 30, PHOTO_FRAMES = 4;

/// Gives the player the parts of the open level's blueprints; true if there were any. A map picture shows
/// the level as it stays, not the gift box that covers it on the first visit.
bool UnlockBluePrints() {
    bool any = false;
    for (const engine::Ref<game::InventionPart>& part : game::InventionController::InventionParts())
        if (const game::BluePrint* print = part ? part->GetComponent<game::BluePrint>() : nullptr) {
            game::StorageControl::UnlockItem(print->PartName());
            any = true;
        }
    return any;
}
} // namespace

bool PhotographLevels(DriveEngine& drive, const std::vector<std::string>& names) {
    engine::Engine& engine = drive.Engine();
    if (!ReachChapterScreen(engine, "thumbnails")) return false;
    bool all = true;
    for (const std::string& name : StoryLevels(names)) {
        int chapter = 0, level = 0;
        if (!game::MapDatabase::GetMapAndLevelIndex(name, chapter, level) || !OpenStoryLevel(engine, chapter, level)) {
            engine::Log::Error("drive thumbnails: {} does not open", name);
            all = false;
            continue;
        }
        if (UnlockBluePrints() && !OpenStoryLevel(engine, chapter, level)) {
            engine::Log::Error("drive thumbnails: {} does not open again", name);
            all = false;
            continue;
        }
        engine.RunFrames(SETTLE_FRAMES);
        if (!game::DevSaveButton::PhotographForMap(name)) {
            engine::Log::Error("drive thumbnails: {} could not be photographed", name);
            all = false;
            continue;
        }
        engine.RunFrames(PHOTO_FRAMES);
        engine::Log::Info("drive thumbnails: {}", name);
    }
    return all;
}

} // namespace drive
