// The animation-flag goal on a tiny animated object of its own: it wins when the parent's state machine
// sets "Activate" during a run, once per run, and only during a run.
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/scene_transition_manager.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/parts/goals/on_activate_animation_triggering.h"
#include "game/progress/map_database.h"
#include "game/progress/progress_manager.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class OnActivateAnimationTriggeringTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets.Write("Animation/Fire/Fire.controller.yaml", R"(parameters:
  Activate: bool
layers:
  - name: Base Layer
    states:
      - name: Idle
)");
        assets.Write("CampFire.yaml", R"(name: CampFire
components:
  - Animator: {controller: Animation/Fire/Fire.controller}
children:
  - name: Goal
    components:
      - OnActivateAnimationTriggering: {}
)");
        // The goal asks the scene flow for the game state, which wants a chapter catalogue.
        assets.Write("MapDatabase.yaml", "mapDatas:\n  - {name: Map1, id: 1, levelCount: 0, cogwright: HeroWind}\n");
        engine = std::make_unique<engine::Engine>(assets.Options());
        subscription = GameEventManager::goalAchivedEvent.Subscribe([this](InventionPart* part) {
            ++goals;
            EXPECT_EQ(part, nullptr);
        });
        engine::SceneObject* fire = engine::Templates::Instantiate("CampFire");
        ASSERT_NE(fire, nullptr);
        animator = fire->GetComponent<engine::Animator>();
        engine->RunFrame();
    }
    void TearDown() override {
        GameEventManager::goalAchivedEvent.Unsubscribe(subscription);
        InventionController::isInventionRunning = false;
        SceneTransitionManager::Forget();
        ProgressManager::Close();
        MapDatabase::Unload();
        engine.reset();
    }

    testing_support::TempAssets assets;
    std::unique_ptr<engine::Engine> engine;
    engine::SubscriptionId subscription = 0;
    engine::Animator* animator = nullptr;
    int goals = 0;
};

TEST_F(OnActivateAnimationTriggeringTest, TheFlagWinsOncePerRunAndOnlyDuringARun) {
    animator->SetBool("Activate", true);
    engine->RunFrames(3);
    EXPECT_EQ(goals, 0) << "no run, no goal";

    // Set already when the run starts: the goal comes in the run's first frame, and only once.
    InventionController::StartInvention();
    engine->RunFrame();
    EXPECT_EQ(goals, 1);
    engine->RunFrames(30);
    EXPECT_EQ(goals, 1);

    InventionController::StopInvention();
    InventionController::StartInvention();
    engine->RunFrame();
    EXPECT_EQ(goals, 2) << "every run is armed again";

    InventionController::StopInvention();
    animator->SetBool("Activate", false);
    InventionController::StartInvention();
    engine->RunFrames(10);
    EXPECT_EQ(goals, 2);
}

} // namespace
} // namespace game
