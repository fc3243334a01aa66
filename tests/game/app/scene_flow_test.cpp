// The scene flow on scenes of its own: one change at a time through "Empty", the game state and the
// selections that each change sets, the back key by state, and what every scene load resets.
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/input/scripted_input_source.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/app/fade_screen.h"
#include "game/app/scene_transition_manager.h"
#include "game/progress/map_database.h"
#include "game/progress/progress_manager.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <vector>

namespace game {
namespace {

// Drives a whole engine over a temporary folder of stub scenes and checks where the scene flow
// leads. A test opens a scene past the flow, asks the SceneTransitionManager for a change or
// presses Escape, lets Settle() run the frames, and then compares the active scene, the game state
// and the names gathered in `loads`. The manager takes its state from the scene it is made in, so
// a scene must be open before a test first calls flow().
class SceneFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests lean on these counts: with 5 levels in chapter 2, Level02_05 is followed by
        // Level03_01, and with 2 in chapter 3, Level03_02 ends the story.
        assets.Write("MapDatabase.yaml", R"(mapDatas:
  - {name: Map1, id: 1, levelCount: 3, cogwright: HeroWind}
  - {name: Map2, id: 2, levelCount: 5, cogwright: HeroJump}
  - {name: Map3, id: 3, levelCount: 2, cogwright: HeroSuction}
)");
        // The pairs repeat the level counts of the database above and must change with them: 3 + 5
        // + 2 gives ten level files.
        for (auto [chapter, count] : {std::pair{1, 3}, {2, 5}, {3, 2}})
            for (int level = 1; level <= count; ++level)
                assets.Write(fmt::format("Scenes/{}.txt", MapDatabase::LevelName(chapter, level)), "[BG]:BgHills:[BG]");
        const char* camera = "objects:\n  - {name: Main Camera, tag: MainCamera, position: [0, 0, -200], components: "
                             "[{Camera: {projection: Orthographic, orthographicSize: 384}}]}\n";
        // "NoSuchScreen" must stay out of this list, as a test goes there to see a missing scene
        // refused.
        for (const char* scene : {"Empty", "Level", "Map1", "Map2", "Map3", "MyLevels", "ChapterSelectMenu",
                                  "YourLevel_01", "WelcomeScreen"})
            assets.Write(fmt::format("Scenes/{}.yaml", scene), camera);
        auto owned = std::make_unique<engine::ScriptedInputSource>();
        // The pointer is taken before ownership moves into the options; it is good only while the
        // engine lives.
        script = owned.get();
        engine::EngineOptions options = assets.Options();
        options.input = std::move(owned);
        engine = std::make_unique<engine::Engine>(std::move(options));
        auto& spy = engine::SceneObject::Create("Spy");
        // The spy has to outlast scene loads, since one change loads two scenes and both must be
        // recorded.
        engine::Scenes::Keep(spy);
        engine::Scenes::Loaded().Subscribe(&spy, [this](const std::string& name) { loads.push_back(name); });
    }
    void TearDown() override {
        // The manager, the progress and the map data are shared by the whole process, so they are
        // let go here, while the engine still exists, and do not reach the next test.
        SceneTransitionManager::Forget();
        ProgressManager::Close();
        MapDatabase::Unload();
        engine.reset();
    }
    void Open(const char* scene) {
        engine::Scenes::Load(scene);
        engine->RunFrame();
        // The opening load is dropped from the record, so a test sees just the loads that its own
        // changes cause.
        loads.clear();
    }
    /// Runs frames until no change is under way and none is pending.
    void Settle() {
        // The limit of 120 frames, two seconds, lets a change that never ends fail the checks that
        // follow instead of hanging the test.
        for (int i = 0; i < 120 && (flow().IsTransitioning() || engine->world().Scenes().HasPending()); ++i)
            engine->RunFrame();
        // This frame runs even when nothing was pending, so a refused change also gets a frame in
        // which it could show an effect.
        engine->RunFrame();
    }
    SceneTransitionManager& flow() { return SceneTransitionManager::Instance(); }
    void Escape() {
        // The key is scripted first because the frame that follows is the one that reads it.
        script->Key("Escape");
        engine->RunFrame();
    }

    testing_support::TempAssets assets;
    std::unique_ptr<engine::Engine> engine;
    engine::ScriptedInputSource* script = nullptr;
    std::vector<std::string> loads;
};

using Names = std::vector<std::string>;

TEST_F(SceneFlowTest, TheStateComesFromTheSceneTheManagerIsMadeIn) {
    Open("Level");
    EXPECT_EQ(flow().CurrentState(), GameState::Level);
    EXPECT_EQ(flow().GetLoadedLevelName(), "Level01_01") << "never the scene's own name once selected";
    EXPECT_EQ(flow().currentChapterId, 1);
    EXPECT_EQ(flow().currentLevelId, 1);
    int map = 0, level = 0;
    EXPECT_TRUE(flow().GetCurrentLevelAndMapIDs(map, level));
    // Both numbers are folded into one check: map 1 and level 1 give 1 * 100 + 1 = 101.
    EXPECT_EQ(map * 100 + level, 101);
}

TEST_F(SceneFlowTest, OneChangeAtATimeThroughTheEmptyScene) {
    Open("ChapterSelectMenu");
    EXPECT_EQ(flow().CurrentState(), GameState::ChapterSelection);
    flow().GoToMap(2);
    flow().GoToMap(3); // dropped: a change is under way
    EXPECT_TRUE(flow().IsTransitioning());
    // Runs 0.4 s, just short of the half second for which the old scene stays up.
    engine->RunSeconds(0.4);
    EXPECT_EQ(engine::Scenes::ActiveName(), "ChapterSelectMenu") << "the old scene shows for half a second";
    Settle();
    // One pair of loads, ending in Map2, proves that the second request was neither run nor
    // queued.
    EXPECT_EQ(loads, (Names{"Empty", "Map2"}));
    EXPECT_EQ(flow().CurrentState(), GameState::GameMap);
    // The previous name is that of the screen left, not of the "Empty" scene passed through.
    EXPECT_EQ(flow().GetPreviousLevelName(), "ChapterSelectMenu");

    loads.clear();
    // Chapter 0 leads to the player's own levels, not to a map scene.
    flow().GoToMap(0);
    Settle();
    EXPECT_EQ(loads, (Names{"Empty", "MyLevels"}));
    EXPECT_EQ(flow().CurrentState(), GameState::CustomLevelsMenu);

    // A scene that does not exist is not gone to: no blank screen, the state stays.
    loads.clear();
    flow().GoToScene("NoSuchScreen", GameState::GameMap);
    Settle();
    EXPECT_TRUE(loads.empty());
    EXPECT_FALSE(flow().IsTransitioning());
    EXPECT_EQ(engine::Scenes::ActiveName(), "MyLevels");
    EXPECT_EQ(flow().CurrentState(), GameState::CustomLevelsMenu);
}

TEST_F(SceneFlowTest, LevelsLoadTheSharedSceneWithTheirNameSelected) {
    Open("ChapterSelectMenu");
    EXPECT_EQ(SceneTransitionManager::GetLevelName(10, 12), "Level10_12");
    EXPECT_EQ(SceneTransitionManager::GetLevelName(1, 4), "Level01_04");
    flow().GoToLevel(2, 5);
    Settle();
    // The scene is called "Level" whichever level is played; which one it is shows only in the
    // loaded level name and the two ids.
    EXPECT_EQ(loads, (Names{"Empty", "Level"}));
    EXPECT_EQ(flow().GetLoadedLevelName(), "Level02_05");
    EXPECT_EQ(flow().currentChapterId, 2);
    EXPECT_EQ(flow().currentLevelId, 5);

    flow().GoToNextLevel(); // after a chapter's last level: the next chapter's first
    Settle();
    EXPECT_EQ(flow().GetLoadedLevelName(), "Level03_01");
    EXPECT_EQ(flow().currentChapterId, 3);
    EXPECT_EQ(flow().currentLevelId, 1);
    flow().GoToLevel(3, 2);
    Settle();
    // Cleared after Level03_02 has loaded, so that any entry left at the end would come from the
    // refused step onward.
    loads.clear();
    flow().GoToNextLevel(); // the story's last level
    Settle();
    EXPECT_TRUE(loads.empty());

    flow().GoToPlayFriendsLevel("3", 57);
    Settle();
    // The friend's id comes before the level's: friend 57 and level "3" make "57_3".
    EXPECT_EQ(flow().GetCustomLevelName(), "57_3");
    EXPECT_EQ(flow().GetCurrentSelectedFriendId(), 57);
    EXPECT_TRUE(flow().IsCurrentedSelectedFriendConfirmed());
    EXPECT_EQ(flow().CurrentState(), GameState::PlayFriendsLevel);
    flow().GoToNextLevel();
    EXPECT_FALSE(flow().IsTransitioning()) << "only from a chapter level";
}

TEST_F(SceneFlowTest, TheBackKeyGoesBackAScreenAtATime) {
    Open("ChapterSelectMenu");
    flow().GoToLevel(2, 5);
    Settle();
    // The way back from Level02_05 goes to the map of its chapter, Map2, and a second Escape goes
    // on to the chapter screen.
    Escape();
    Settle();
    EXPECT_EQ(engine::Scenes::ActiveName(), "Map2");
    Escape();
    Settle();
    EXPECT_EQ(engine::Scenes::ActiveName(), "ChapterSelectMenu");
    EXPECT_EQ(flow().CurrentState(), GameState::ChapterSelection);

    flow().GoToEditCustomLevel("4");
    Settle();
    EXPECT_TRUE(flow().CurrentStateIsAnyEditState());
    Escape();
    Settle();
    EXPECT_EQ(engine::Scenes::ActiveName(), "MyLevels");
    EXPECT_FALSE(flow().CurrentStateIsAnyEditState());

    Open("WelcomeScreen");
    // WelcomeScreen was loaded without the flow, so the old manager is dropped and a new one takes
    // its state from the scene now active.
    SceneTransitionManager::Forget();
    engine->RunFrame();
    EXPECT_EQ(flow().CurrentState(), GameState::WelcomeScreen);
    Escape();
    EXPECT_TRUE(engine->QuitRequested());
}

TEST_F(SceneFlowTest, EverySceneLoadClearsTheFadePlane) {
    Open("ChapterSelectMenu");
    // Called just to make the manager, so that it exists when the scene load below happens.
    flow();
    FadeScreen::Fade(0, 0.65f, 0.1f, 100);
    engine->RunSeconds(0.2);
    // Without a plane that is active here, its absence after the load would prove nothing.
    ASSERT_TRUE(FadeScreen::FadePlaneIsActive());
    // The scene is loaded directly, not by a GoTo call, to show that the reset belongs to the load
    // itself.
    engine::Scenes::Load("Map1");
    engine->RunFrame();
    EXPECT_FALSE(FadeScreen::FadePlaneIsActive());
}

} // namespace
} // namespace game
