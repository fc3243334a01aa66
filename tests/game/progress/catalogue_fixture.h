#pragma once
// An engine of its own with a small chapter catalogue and the level contents it names, for the tests of
// the catalogue and of progress. It captures warnings, and forgets the catalogue and the store after
// each test.

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/storage/preferences.h"
#include "game/progress/map_database.h"
#include "game/progress/progress_manager.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace game::testing {

class CatalogueTest : public ::testing::Test {
protected:
    /// Three chapters: 1 has 15 levels, 2 has 3, 3 has 2. Chapter 1's gifts come from the older
    /// release's levels 3, 6 and 9.
    static constexpr const char* CATALOGUE = R"(mapDatas:
  - {name: Map1, id: 1, levelCount: 15, cogwright: HeroWind, chapterReward: BgNursery,
     unlockWithChapterReward: [Rocket], levelsContainingGift: [3, 6, 9],
     giftsAtEvery10Stars: [HeroRun, Balloon, TimerClock, BgNursery]}
  - {name: Map2, id: 2, levelCount: 3, cogwright: HeroJump, chapterReward: BgTropic,
     levelsContainingGift: [1, 2, 3], giftsAtEvery10Stars: [Bag, Winch, CookooClock]}
  - {name: Map3, id: 3, levelCount: 2, cogwright: HeroSuction, chapterReward: BgKitchen,
     levelsContainingGift: [1, 2, 2], giftsAtEvery10Stars: [Cannon, Portal, Horn]}
)";

    void SetUp() override {
        assets.Write("MapDatabase.yaml", CATALOGUE);
        WriteLevels(1, 15);
        WriteLevels(2, 3);
        WriteLevels(3, 2);
        _sink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level >= engine::LogLevel::Warning)
                warnings.emplace_back(text);
            else
                infos.emplace_back(text);
        });
        StartEngine();
    }
    void TearDown() override {
        ProgressManager::Close();
        MapDatabase::Unload();
        _engine.reset();
        engine::Log::SetSink(_sink);
        engine::Log::ResetErrorCount();
    }

    /// A fresh start of the game on the same assets and data folder: catalogue and store are read again.
    void Restart() {
        ProgressManager::Close();
        MapDatabase::Unload();
        _engine.reset();
        StartEngine();
    }

    /// Gives levels 1 to `count` of the chapter their content.
    void WriteLevels(int chapter, int count) {
        for (int level = 1; level <= count; ++level)
            assets.Write(fmt::format("Scenes/{}.txt", MapDatabase::LevelName(chapter, level)), "[BG]:BgHills:[BG]");
    }

    engine::Preferences& prefs() { return _engine->preferences(); }
    std::filesystem::path DataFile(const std::string& name) const { return assets.DataFolder() / name; }

    testing_support::TempAssets assets;
    std::vector<std::string> warnings;
    std::vector<std::string> infos;

private:
    void StartEngine() { _engine = std::make_unique<engine::Engine>(assets.Options()); }

    std::unique_ptr<engine::Engine> _engine;
    engine::Log::Sink _sink;
};

} // namespace game::testing
