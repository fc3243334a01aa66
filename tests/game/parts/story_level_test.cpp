// The story levels, as shipped, in the real level scene and real physics: untouched they do not win; with
// their solution (one plank where a child would put it) the ball rolls through every star into the basket
// and the old lady cheers; a stop puts everything back, and every run goes the same way.
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/app/scene_transition_manager.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/storage_control.h"
#include "game/parts/goals/invention_star.h"
#include "game/parts/goals/star_controll.h"
#include "game/progress/map_database.h"
#include "game/progress/progress_manager.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec3;

/// The story levels that exist so far.
constexpr int LEVELS[] = {1, 2};

/// How long a level is watched untouched, s.
constexpr double UNTOUCHED_RUN = 15;
/// By when a solved level must have reached its goal, s.
constexpr double GOAL_BOUND = 12;

class StoryLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = std::make_unique<engine::Engine>(temp.ShippedAssetsOptions());
        subscription = GameEventManager::goalAchivedEvent.Subscribe([this](InventionPart*) {
            if (!goalAt) goalAt = engine::Time::Now() - runStart;
            if (!goalFrame) goalFrame = engine::Time::FrameCount() - runStartFrame;
        });
    }
    void TearDown() override {
        GameEventManager::goalAchivedEvent.Unsubscribe(subscription);
        InventionController::isInventionRunning = false;
        SceneTransitionManager::Forget();
        ProgressManager::Close();
        MapDatabase::Unload();
        engine.reset();
    }

    /// Opens a level of chapter 1 the way the map does and waits until it is there with its parts.
    void Open(int level) {
        SceneTransitionManager& flow = SceneTransitionManager::Instance();
        flow.GoToLevel(1, level);
        for (int i = 0; i < 240 && (flow.IsTransitioning() || engine->world().Scenes().HasPending()); ++i)
            engine->RunFrame();
        engine->RunFrames(2);
        ASSERT_EQ(engine->world().Scenes().ActiveName(), "Level");
        engine::Transform* root = InventionController::inventionPartsParent();
        ASSERT_NE(root, nullptr);
        if (root->ChildCount() == 0) InventionController::LoadItemsDependingOnScene();
        RestoreConsequenceLinks();
        engine->RunFrames(2);
    }
    /// What the editor's opening does: each consequence character picks again the part its text names.
    static void RestoreConsequenceLinks() {
        for (const engine::Ref<InventionPart>& part : InventionController::InventionParts())
            if (part && part->isConsequenceCharacter) part->GetPossibleStoredConsequence();
    }
    /// The level's solution (tests/solutions/), added as parts the player placed.
    void AddSolution(int level) {
        const std::string name = SceneTransitionManager::GetLevelName(1, level);
        std::ifstream file(std::filesystem::path(COGWRIGHTS_SOURCE_DIR) / "tests/solutions" / (name + ".txt"));
        ASSERT_TRUE(file) << "no solution for " << name;
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(StorageControl::LoadItemsFromString(text, false).empty());
        engine->RunFrames(2);
    }
    static int StarsInLevel() {
        return int(
            std::count_if(InventionController::InventionParts().begin(), InventionController::InventionParts().end(),
                          [](const engine::Ref<InventionPart>& p) { return p && p->GetComponent<InventionStar>(); }));
    }
    InventionPart& Part(std::string_view name) {
        for (const engine::Ref<InventionPart>& ref : InventionController::InventionParts())
            if (ref && ref->object().Name() == name) return *ref;
        ADD_FAILURE() << "no part " << name;
        return *InventionController::InventionParts().front();
    }
    /// Starts a run and watches it for `seconds` or until the goal.
    void Run(double seconds, bool untilGoal) {
        goalAt.reset();
        goalFrame.reset();
        runStart = engine::Time::Now();
        runStartFrame = engine::Time::FrameCount();
        InventionController::StartInvention();
        for (double t = 0; t < seconds && !(untilGoal && goalAt); t += engine::Time::FRAME) engine->RunFrame();
    }

    struct Pose {
        Vec3 position;
        engine::Quat rotation;
        bool operator==(const Pose&) const = default;
    };
    static std::vector<Pose> Poses() {
        std::vector<Pose> poses;
        for (const engine::Ref<InventionPart>& ref : InventionController::InventionParts())
            if (ref) poses.push_back({ref->transform().Position(), ref->transform().Rotation()});
        return poses;
    }

    testing_support::TempAssets temp;
    std::unique_ptr<engine::Engine> engine;
    engine::SubscriptionId subscription = 0;
    std::optional<double> goalAt;
    std::optional<uint64_t> goalFrame; // frames from the start to the goal
    double runStart = 0;
    uint64_t runStartFrame = 0;
};

TEST_F(StoryLevelTest, UntouchedALevelDoesNotWin) {
    for (const int level : LEVELS) {
        SCOPED_TRACE(level);
        Open(level);
        Run(UNTOUCHED_RUN, false);
        EXPECT_FALSE(goalAt) << "won after " << *goalAt << " s";
        InventionController::StopInvention();
    }
}

TEST_F(StoryLevelTest, OnePlankWinsWithEveryStarAndEveryRunIsTheSame) {
    for (const int level : LEVELS) {
        SCOPED_TRACE(level);
        Open(level);
        AddSolution(level);
        const int stars = StarsInLevel();
        EXPECT_GE(stars, 1);
        const std::vector<Pose> placed = Poses();
        std::optional<uint64_t> first;
        Vec3 firstEnd{0};
        for (int run = 0; run < 10; ++run) {
            Run(GOAL_BOUND, true);
            ASSERT_TRUE(goalAt) << "run " << run << ": the ball is at " << Part("BathingBall").transform().Position().x
                                << ", " << Part("BathingBall").transform().Position().y;
            EXPECT_EQ(StarControll::GetCompletedStars(), stars);
            EXPECT_TRUE(Part("ConsequenceLadyBasket").GetComponentInChildren<engine::Animator>()->GetBool("Happy"))
                << "the old lady cheers";
            const Vec3 end = Part("BathingBall").transform().Position();
            if (!first) {
                first = goalFrame;
                firstEnd = end;
            }
            EXPECT_LT(*goalAt, GOAL_BOUND);
            EXPECT_EQ(*goalFrame, *first) << "run " << run;
            EXPECT_EQ(end, firstEnd) << "run " << run;
            InventionController::StopInvention();
            EXPECT_EQ(Poses(), placed) << "run " << run;
        }
    }
}

} // namespace
} // namespace game
