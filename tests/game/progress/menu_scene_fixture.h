#pragma once
// The real game's baked assets with a chapter catalogue of the test's own and the level contents it
// names, a scripted pointer and a temporary data folder: for the tests of the chapter selection and the
// chapter maps, which load the real scenes and press them through the real input path.

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/scripted_input_source.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/app/game_controller_initializer.h"
#include "game/app/scene_transition_manager.h"
#include "game/progress/map_database.h"
#include "game/progress/progress_manager.h"
#include "game/screens/menu_strip_config.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace game::testing {

class MenuSceneTest : public ::testing::Test {
protected:
    /// Chapter 1 has 12 levels, chapter 2 three; the others have none.
    static constexpr const char* CATALOGUE = R"(mapDatas:
  - {name: Map1, id: 1, levelCount: 12, cogwright: HeroWind, chapterReward: BgNursery,
     levelsContainingGift: [3, 6, 9], giftsAtEvery10Stars: [HeroRun, Balloon, TimerClock]}
  - {name: Map2, id: 2, levelCount: 3, cogwright: HeroJump, chapterReward: BgTropic,
     levelsContainingGift: [1, 2, 3], giftsAtEvery10Stars: [Bag]}
)";

    void SetUp() override {
        LinkBakedAssets();
        assets.Write("MapDatabase.yaml", CATALOGUE);
        for (int level = 1; level <= 12; ++level) WriteLevel(1, level);
        for (int level = 1; level <= 3; ++level) WriteLevel(2, level);
        Boot();
    }
    void TearDown() override {
        _engine.reset();
        SceneTransitionManager::Forget();
        ProgressManager::Close();
        MapDatabase::Unload();
        MenuStripConfig::Reset();
        EXPECT_EQ(engine::Log::ErrorCount(), 0) << "no error is logged";
        engine::Log::ResetErrorCount();
    }

    /// A fresh start of the game on the same data folder.
    void Restart() {
        _engine.reset();
        SceneTransitionManager::Forget();
        ProgressManager::Close();
        MapDatabase::Unload();
        MenuStripConfig::Reset();
        Boot();
    }

    /// Loads a scene and runs until its objects have started.
    void Open(const std::string& scene) {
        engine().world().Scenes().Load(scene);
        engine().RunFrames(2);
    }

    /// Presses, moves in `steps` frames and releases, in pixels of the 1280 x 720 screen from the top left.
    void Drag(double x1, double y1, double x2, double y2, int steps) {
        pointer->PointerDown(x1, y1);
        engine().RunFrame();
        for (int i = 1; i <= steps; ++i) {
            pointer->PointerMove(x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
            engine().RunFrame();
        }
        pointer->PointerUp(x2, y2);
        engine().RunFrame();
    }
    void Tap(double x, double y) {
        pointer->PointerDown(x, y);
        pointer->PointerUp(x, y);
        engine().RunFrames(2);
    }
    /// Where a world point of the menu camera lies on the screen, in script pixels from the top left.
    static std::pair<double, double> ScreenOf(double worldX, double worldY) {
        constexpr double POINTS_PER_UNIT = 720.0 / 768.0; // the menu camera shows 768 units top to bottom
        return {640 + worldX * POINTS_PER_UNIT, 360 - worldY * POINTS_PER_UNIT};
    }

    /// Wins a level of the catalogue with `stars`.
    static void Win(int chapter, int level, int stars) {
        ProgressManager::ReportLevelProgress(chapter, level, stars, MapDatabase::LevelName(chapter, level));
    }

    engine::Engine& engine() { return *_engine; }
    testing_support::TempAssets assets;
    engine::ScriptedInputSource* pointer = nullptr;

private:
    void WriteLevel(int chapter, int level) {
        assets.Write(fmt::format("Scenes/{}.txt", MapDatabase::LevelName(chapter, level)), "[BG]:BgHills:[BG]");
    }
    /// Every baked file, as a link, but the catalogue and the level contents ("Scenes/Level01_04.txt"), which
    /// each test writes.
    void LinkBakedAssets() {
        const std::filesystem::path baked = COGWRIGHTS_ASSET_DIR;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(baked)) {
            if (!entry.is_regular_file()) continue;
            const std::filesystem::path relative = std::filesystem::relative(entry.path(), baked);
            const std::string file = relative.filename().string();
            const bool levelText = file.starts_with("Level") && relative.extension() == ".txt";
            if (relative == "MapDatabase.yaml" || levelText) continue;
            const std::filesystem::path link = assets.Root() / relative;
            std::filesystem::create_directories(link.parent_path());
            std::filesystem::create_symlink(entry.path(), link);
        }
    }
    void Boot() {
        auto input = std::make_unique<engine::ScriptedInputSource>();
        pointer = input.get();
        engine::EngineOptions options = assets.Options();
        options.input = std::move(input);
        _engine = std::make_unique<engine::Engine>(std::move(options));
        // The app root, as the first scene makes it: sound, touches, the scene flow and the progress store.
        engine::SceneObject* root = engine::Templates::Instantiate(GameControllerInitializer::ROOT_NAME);
        ASSERT_NE(root, nullptr);
        root->SetName(GameControllerInitializer::ROOT_NAME);
        SceneTransitionManager::ComeAlive();
        ProgressManager::Init();
    }

    std::unique_ptr<engine::Engine> _engine;
};

} // namespace game::testing
