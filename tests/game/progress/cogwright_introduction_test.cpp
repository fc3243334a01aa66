// The chapter's hero presented on the first level of its chapter: once, with its name, its part
// unlocked, deaf to early taps, and with the level's own opening waiting for the tap that closes it.
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/app/scene_transition_manager.h"
#include "game/editor/tutorial.h"
#include "game/invention/invention_controller.h"
#include "game/invention/storage_control.h"
#include "game/progress/cogwright_introduction.h"
#include "game/progress/progress_manager.h"
#include "support/game_session.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

using namespace game;
using engine::SceneObject;

namespace {

// Boots a whole engine per test on temporary assets, steers it through real scene changes and
// scripted taps, and checks the introduction popup together with the part it unlocks and the
// stored introduced flag. Open runs frames until a level has settled, Tap presses and releases the
// pointer, and Shown reads the popup's texts. The popup's timing decides which taps count, so the
// seconds run between steps belong to the checks. The last test needs no engine and only looks up
// names.
class CogwrightIntroductionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = testing_support::GameEngine(temp, pointer);
        ASSERT_NE(testing_support::MakeAppRoot(), nullptr);
        engine->RunFrames(2);
    }
    void TearDown() override {
        // The engine goes first, so its scenes and objects are gone before ForgetGame runs.
        engine.reset();
        testing_support::ForgetGame();
    }
    void Open(int chapter, int level) {
        SceneTransitionManager& flow = SceneTransitionManager::Instance();
        flow.GoToLevel(chapter, level);
        // Ends once the transition is over and no scene is pending. The limit of 240 frames makes
        // a change that never finishes fail in the checks that follow rather than hang the test.
        for (int i = 0; i < 240 && (flow.IsTransitioning() || engine->world().Scenes().HasPending()); ++i)
            engine->RunFrame();
        engine->RunFrames(2);
    }
    void Tap() {
        // A frame runs between press and release, so the two reach the game in different frames.
        pointer->PointerDown(640, 200);
        engine->RunFrame();
        pointer->PointerUp(640, 200);
        engine->RunFrames(2);
    }
    static std::string Shown(const char* child) {
        // With no popup open this gives an empty string, so a comparison fails instead of reading
        // through null. While one is open, the named child must exist.
        SceneObject* popup = InventionController::cogwrightIntroduction.Get();
        return popup ? popup->transform().Find(child)->object().GetComponentInChildren<engine::TextMesh>()->text : "";
    }

    testing_support::TempAssets temp;
    std::unique_ptr<engine::Engine> engine;
    engine::ScriptedInputSource* pointer = nullptr;
};

TEST_F(CogwrightIntroductionTest, TheFirstLevelIntroducesItsChaptersHeroOnceAndTheTutorialWaitsForTheTap) {
    EXPECT_FALSE(StorageControl::IsItemUnlocked("HeroWind"));
    Open(1, 1);
    ASSERT_TRUE(InventionController::cogwrightIntroduction);
    EXPECT_EQ(Shown("Header"), "Introducing");
    EXPECT_EQ(Shown("Tagline"), "Gustel");
    EXPECT_TRUE(StorageControl::IsItemUnlocked("HeroWind")) << "unlocked as it opens";
    EXPECT_EQ(Tutorial::Current(), nullptr) << "the level's tutorial waits";

    Tap(); // too early: the popup is still growing in
    engine->RunSeconds(0.5);
    ASSERT_TRUE(InventionController::cogwrightIntroduction);
    EXPECT_FALSE(ProgressManager::HasHeroBeenIntroduced(1));

    // The popup has now been open for about a second, twice as long as at the check above, so this
    // tap is accepted. The 0.7 seconds after it cover the closing.
    engine->RunSeconds(0.5);
    Tap();
    engine->RunSeconds(0.7);
    EXPECT_FALSE(InventionController::cogwrightIntroduction);
    EXPECT_TRUE(ProgressManager::HasHeroBeenIntroduced(1));
    EXPECT_NE(Tutorial::Current(), nullptr) << "the same tap starts the tutorial";

    Open(1, 2);
    EXPECT_FALSE(InventionController::cogwrightIntroduction) << "only a chapter's first level";
    Open(1, 1);
    EXPECT_FALSE(InventionController::cogwrightIntroduction) << "only once";
}

TEST_F(CogwrightIntroductionTest, AnInventionNeverIntroducesAHero) {
    SceneTransitionManager& flow = SceneTransitionManager::Instance();
    flow.GoToNewCustomLevel("1");
    for (int i = 0; i < 240 && (flow.IsTransitioning() || engine->world().Scenes().HasPending()); ++i)
        engine->RunFrame();
    engine->RunFrames(2);
    EXPECT_FALSE(InventionController::cogwrightIntroduction);
    // Asked directly as well, so the refusal is seen to come from the function itself and not just
    // from nobody calling it.
    EXPECT_FALSE(CogwrightIntroduction::ShowIfFirstLevel());
}

// Template names may carry an ending that the tray part lacks: HeroFireUnshaded gives HeroFire,
// HeroFreezeIntroducing gives HeroFreeze. An unknown hero has an empty display name but keeps its
// template name as the part.
TEST(CogwrightNames, EachHeroHasItsNameAndItsTrayPart) {
    const struct {
        const char *templateName, *name, *part;
    } cases[] = {
        {"HeroWind", "Gustel", "HeroWind"},          {"HeroFireUnshaded", "Cindro", "HeroFire"},
        {"HeroLazerUnshaded", "Beamo", "HeroLazer"}, {"HeroFreezeIntroducing", "Rimelda", "HeroFreeze"},
        {"HeroTeleport", "Tovan", "HeroTeleport"},   {"HeroNobody", "", "HeroNobody"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CogwrightIntroduction::DisplayName(c.templateName), c.name) << c.templateName;
        EXPECT_EQ(CogwrightIntroduction::TrayPartName(c.templateName), c.part) << c.templateName;
    }
}

} // namespace
