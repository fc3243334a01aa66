// The analytics wrapper: what lasts of it are the two counters and, in the Steam edition, the
// achievements for the second and the tenth saved invention.
#include "engine/engine.h"
#include "engine/storage/preferences.h"
#include "game/app/analytics.h"
#include "game/app/analytics_base.h"
#include "game/app/base_components_settings.h"
#include "game/app/scene_transition_manager.h"
#include "game/app/steam_client.h"
#include "game/progress/level_result_popup.h"
#include "game/progress/map_database.h"
#include "game/progress/menu_scene_fixture.h"
#include "game/progress/progress_manager.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

#include <ctime>

namespace game {
namespace {

// Each test calls Start itself, because the edition comes from the variables given there. The
// edition and the managers are state of the whole process, so TearDown undoes them before the next
// test.
class AnalyticsTest : public ::testing::Test {
protected:
    void Start(std::map<std::string, std::string, std::less<>> variables) {
        engine::EngineOptions options = assets.ShippedAssetsOptions();
        // The test's own variables take the place of the machine's, which could otherwise choose
        // the edition.
        options.environment = engine::Environment::Fixed(std::move(variables));
        engine = std::make_unique<engine::Engine>(std::move(options));
        // Comes after the engine is made, since the edition is in the engine's environment.
        BaseComponentsSettings::SetupGameFromAppSuffix();
    }
    void TearDown() override {
        // These are let go while the engine still exists; the settings are reset once it is gone.
        SceneTransitionManager::Forget();
        ProgressManager::Close();
        MapDatabase::Unload();
        engine.reset();
        BaseComponentsSettings::Reset();
    }
    int Pref(const char* key) { return engine->preferences().GetInt(key); }

    testing_support::TempAssets assets;
    std::unique_ptr<engine::Engine> engine;
};

TEST_F(AnalyticsTest, SavedInventionsEarnTheSteamAchievementsAtTheSecondAndTheTenth) {
    Start({{"COGWRIGHTS_EDITION", "STEAM"}, {"COGWRIGHTS_STEAM_ID", "42"}});
    SteamClient& steam = *BaseComponentsSettings::Steam();
    // Goes one past the second threshold: 1 earns nothing, 2 to 9 the first achievement, 10 both,
    // and 11 shows that both stay.
    for (int saved = 1; saved <= 11; ++saved) {
        ANALYTICS::CreatedInvention("3");
        SCOPED_TRACE(saved);
        EXPECT_EQ(Pref("AmountOfSavedInventions"), saved);
        EXPECT_EQ(steam.IsAchieved("CREATED_A_LEVEL_ACHIEVEMENT"), saved >= 2);
        EXPECT_EQ(steam.IsAchieved("CREATED_10_LEVELS_ACHIEVEMENT"), saved >= 10);
    }
}

TEST_F(AnalyticsTest, CountersOutsideSteamAndTheSinksThatRecordNothing) {
    Start({});
    ANALYTICS::CreatedInvention("1");
    ANALYTICS::CreatedInvention("2");
    EXPECT_EQ(Pref("AmountOfSavedInventions"), 2);
    EXPECT_EQ(BaseComponentsSettings::Steam(), nullptr);

    ANALYTICS::CompletedLevelFirstTime(12.5f, 3);
    ANALYTICS::CompletedLevelReplayed(8, 2);
    ANALYTICS::CompletedLevelReplayed(9, 3);
    EXPECT_EQ(Pref("CompletedLevel"), 1) << "replays are not counted";

    EXPECT_FALSE(AnalyticsBase::OneShotEvent("FirstStart", {{"LevelName", std::string("Level01_01")}}));
    // time() cuts to whole seconds, so 100.9 against 100 is already nearly one apart; the margin
    // of 2 leaves room for that.
    EXPECT_NEAR(AnalyticsBase::UnixTimeStampNow(), double(std::time(nullptr)), 2);
}

/// A story level won on the real assets: the result counts the first win only.
class LevelResultAnalyticsTest : public testing::MenuSceneTest {};

TEST_F(LevelResultAnalyticsTest, OnlyTheFirstWinOfALevelCountsAsCompleted) {
    SceneTransitionManager::Instance().GoToLevel(1, 1);
    // The popup belongs to the level, so the scene change has to be over before it is looked for.
    engine().RunSeconds(SceneTransitionManager::TRANSITION_DELAY + 0.2);
    ASSERT_NE(LevelResultPopup::instance, nullptr);
    for (int win = 1; win <= 2; ++win) {
        LevelResultPopup::Show(0);
        engine().RunSeconds(3);
        // Hidden again so that the second win opens the popup anew.
        LevelResultPopup::instance->object().SetActive(false);
        EXPECT_EQ(engine().preferences().GetInt("CompletedLevel"), 1) << "win " << win;
    }
}

} // namespace
} // namespace game
