// The level result after a real win of the first story level, as shipped: the plank put where a child
// would put it, start pressed through the real pointer, the ball rolls through the star into the basket,
// and the result shows that star, stores it for the map (also after a restart), and its next button
// opens the second level.
#include "engine/engine.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/app/game_controller_initializer.h"
#include "game/app/scene_transition_manager.h"
#include "game/editor/invention_start_stop_button.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/parts/goals/star_controll.h"
#include "game/progress/game_map.h"
#include "game/progress/level_result_popup.h"
#include "game/progress/map_database.h"
#include "game/progress/map_stage.h"
#include "game/progress/progress_manager.h"
#include "game/screens/menu_strip_config.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class LevelResultStoryTest : public ::testing::Test {
protected:
    static constexpr double HEIGHT = 720;
    /// Where a child would put the first level's plank.
    static constexpr engine::Vec3 PLANK{-0.4, 0.86, 0};
    /// By when the ball is in the basket and the result has popped its star, s.
    static constexpr double WIN_TIME = 12 + 2.5 + 2;

    void SetUp() override { Boot(); }
    void TearDown() override { Shutdown(); }

    void Boot() {
        engine = testing_support::GameEngine(temp, pointer);
        ASSERT_NE(testing_support::MakeAppRoot(), nullptr);
        engine->RunFrames(2);
        testing_support::HeroesAlreadyIntroduced();
    }
    void Shutdown() {
        engine.reset();
        testing_support::ForgetGame();
    }

    /// Opens a level the way the map does, with its parts.
    void OpenLevel(int level) {
        SceneTransitionManager& flow = SceneTransitionManager::Instance();
        flow.GoToLevel(1, level);
        Arrive();
        ASSERT_EQ(flow.GetLoadedLevelName(), MapDatabase::LevelName(1, level));
        engine::Transform* root = InventionController::inventionPartsParent();
        ASSERT_NE(root, nullptr);
        if (root->ChildCount() == 0) InventionController::LoadItemsDependingOnScene();
        for (const engine::Ref<InventionPart>& part : InventionController::InventionParts())
            if (part && part->isConsequenceCharacter) part->GetPossibleStoredConsequence();
        engine->RunFrames(2);
    }
    void Arrive() {
        SceneTransitionManager& flow = SceneTransitionManager::Instance();
        for (int i = 0; i < 240 && (flow.IsTransitioning() || engine->world().Scenes().HasPending()); ++i)
            engine->RunFrame();
        engine->RunFrames(2);
    }
    void PlacePlank() {
        engine::SceneObject* plank =
            engine::Templates::Instantiate("Parts/PlatformHorizontalLong", InventionController::inventionPartsParent());
        ASSERT_NE(plank, nullptr);
        plank->SetName("PlatformHorizontalLong");
        plank->transform().SetPosition(PLANK);
        engine->RunFrames(2);
    }
    void ClickAt(const engine::SceneObject& target) {
        const engine::Vec3 at = engine::Camera::Main()->WorldToScreenPoint(target.transform().Position());
        pointer->PointerDown(at.x, HEIGHT - at.y);
        pointer->PointerUp(at.x, HEIGHT - at.y);
        engine->RunFrames(2);
    }

    testing_support::TempAssets temp;
    std::unique_ptr<engine::Engine> engine;
    engine::ScriptedInputSource* pointer = nullptr;
};

TEST_F(LevelResultStoryTest, AWonFirstLevelShowsItsStarsKeepsThemForTheMapAndNextOpensTheSecond) {
    OpenLevel(1);
    PlacePlank();
    ClickAt(InventionStartStopButton::instance->transform().Find("Looks/F0")->object());
    ASSERT_TRUE(InventionController::isInventionRunning);
    engine->RunSeconds(WIN_TIME);
    LevelResultPopup* popup = LevelResultPopup::instance;
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->object().IsActiveSelf()) << "the ball reached the basket and the result came up";
    // The solution's ball rolls through all three stars of the level.
    EXPECT_EQ(StarControll::GetCompletedStars(), 3);
    EXPECT_EQ(popup->ShownStars(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(popup->stars[i]->transform().LocalScale().x, 1, 1e-9) << "star " << i;
    EXPECT_EQ(ProgressManager::GetStarResultForLevel(1, 1), 3);

    ClickAt(*popup->nextButton);
    Arrive();
    EXPECT_EQ(SceneTransitionManager::Instance().GetLoadedLevelName(), "Level01_02");
    EXPECT_FALSE(popup->object().IsActiveSelf());

    Shutdown();
    Boot();
    SceneTransitionManager::Instance().GoToMap(1);
    Arrive();
    ASSERT_NE(GameMap::instance, nullptr);
    const MapStage& first = *GameMap::instance->Levels().front();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(first.stars[i]->IsActiveSelf()) << "the map shows star " << i << " after a restart";
    EXPECT_FALSE(GameMap::instance->Levels()[1]->stars[0]->IsActiveSelf()) << "the second level is not played yet";
    EXPECT_TRUE(first.completedFlag->IsActiveSelf());
}

} // namespace
} // namespace game
