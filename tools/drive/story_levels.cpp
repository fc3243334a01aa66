/*
 * Drives a started game from screen to screen by running frames until a condition on the active
 * scene holds. The chapter screen comes first, then levels can be opened one after another in the
 * same engine. Failures come back as false; only the chapter screen functions log the reason, so a
 * caller of the level functions has to report its own.
 */
#include "story_levels.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "game/app/game_start.h"
#include "game/app/scene_transition_manager.h"
#include "game/editor/invention_menu.h"
#include "game/invention/invention_controller.h"
#include "game/progress/map_database.h"
#include "game/progress/progress_manager.h"

#include <functional>

namespace drive {
namespace {

using game::SceneTransitionManager;

/// Frames to wait for a screen: the logo takes about 7 s, a scene change half a second.
constexpr int MAX_FRAMES = 60 * 30;
/// Frames after a level has arrived until every object of it has started.
constexpr int SETTLE_FRAMES = 4;

} // namespace

// Tests before each frame, so a condition that already holds costs no frame, and once more after
// the last of the 60 * 30 = 1800. The limit counts frames, not wall-clock time. A given `frame`
// replaces `RunFrame`, so it must advance the game itself.
bool RunUntil(engine::Engine& engine, const std::function<bool()>& arrived, const FrameRunner& frame) {
    for (int i = 0; i < MAX_FRAMES; ++i) {
        if (arrived()) return true;
        if (frame)
            frame();
        else
            engine.RunFrame();
    }
    return arrived();
}

bool ReachChapterScreen(engine::Engine& engine, const char* command) {
    game::StartGame(engine);
    return AwaitChapterScreen(engine, command);
}

bool AwaitChapterScreen(engine::Engine& engine, const char* command, const FrameRunner& frame) {
    if (!RunUntil(
            engine, [] { return engine::Scenes::ActiveName() == SceneTransitionManager::CHAPTER_SELECT_SCENE; },
            frame)) {
        engine::Log::Error("drive {}: the game did not reach the chapter screen", command);
        return false;
    }
    const game::MapDatabase* catalogue = game::MapDatabase::Instance();
    if (!catalogue) {
        engine::Log::Error("drive {}: no chapter catalogue", command);
        return false;
    }
    game::ProgressManager::Init();
    for (const game::MapData& chapter : catalogue->GetAllMapData())
        game::ProgressManager::ReportHeroIntroduced(chapter.id);
    return true;
}

// Given names are returned unchecked. A missing catalogue yields an empty list, just as an empty
// catalogue does.
std::vector<std::string> StoryLevels(const std::vector<std::string>& names) {
    if (!names.empty()) return names;
    std::vector<std::string> levels;
    if (const game::MapDatabase* catalogue = game::MapDatabase::Instance())
        for (const game::MapData& chapter : catalogue->GetAllMapData())
            for (const std::string& level : catalogue->GetLevelNamesForMap(chapter.id)) levels.push_back(level);
    return levels;
}

bool OpenStoryLevel(engine::Engine& engine, int chapter, int level, const FrameRunner& frame) {
    if (game::InventionController::isInventionRunning) game::InventionController::StopInvention();
    SceneTransitionManager& flow = SceneTransitionManager::Instance();
    flow.GoToLevel(chapter, level);
    const bool opened = RunUntil(
        engine,
        [&] {
            // The scene name alone is not enough: going from one level to another, it already
            // matches before the first frame.
            return !flow.IsTransitioning() && !engine.world().Scenes().HasPending() &&
                   engine::Scenes::ActiveName() == SceneTransitionManager::LEVEL_SCENE;
        },
        frame);
    if (!opened) return false;
    // These frames bypass `frame`, so a runner that times frames does not count them.
    engine.RunFrames(SETTLE_FRAMES);
    return game::InventionMenu::instance && game::InventionController::inventionPartsParent();
}

} // namespace drive
