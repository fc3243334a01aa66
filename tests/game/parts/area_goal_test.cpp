// The goal area in real physics: a small box part with a trigger area above the ground, and balls resting
// in it. Each test counts the goal events and when they came.
#include "../invention/invention_fixture.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/invention/game_event_manager.h"
#include "game/parts/goals/area_goal.h"

#include <vector>

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec3;

// Runs AreaGoal against balls, eggs and planks in a stepped physics scene and checks when its goal
// event fires. The fixture listens to the global goal event and stores each goal with its time
// since the run began. A test builds the area with Area(), places its parts, names the goal
// object, and only then calls Start(), which notes the clock and starts the invention. Stepping
// the engine then fills `goals`. Tests that run more than once empty that list between runs,
// because stopping the invention does not.
constexpr double STEP = engine::Time::STEP;

class AreaGoalTest : public InventionFixture {
protected:
    // The event is static and outlives the fixture, while the handler captures `this`. TearDown
    // therefore has to unsubscribe before the fixture is gone.
    void SetUp() override {
        InventionFixture::SetUp();
        subscription = GameEventManager::goalAchivedEvent.Subscribe([this](InventionPart* part) {
            goals.push_back({engine::Time::Now() - runStart, part});
        });
    }
    void TearDown() override {
        GameEventManager::goalAchivedEvent.Unsubscribe(subscription);
        InventionFixture::TearDown();
    }

    /// A part whose child "GoalArea" is a 2 x 1 trigger box resting on the ground at x = 0.
    AreaGoal& Area() {
        // The root's y of -3 is the middle of the box: with a height of 1 it reaches from -3.5,
        // the ground, up to -2.5.
        SceneObject& root = SceneObject::Create("Box", &partsRoot->transform());
        root.transform().SetPosition({0, -3, 0});
        SceneObject& child = SceneObject::Create("GoalArea", &root.transform());
        auto& box = child.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {2, 1, 1};
        AreaGoal& area = child.AddComponent<AreaGoal>();
        InventionPart& part = root.AddComponent<InventionPart>();
        part.type = InventionPartType::levelObject;
        // The area sits on a child, but the event is expected to name the part on the root, so
        // that part is kept for comparison.
        basket = &part;
        return area;
    }
    /// A ball resting on the ground at `x` (inside the area for |x| < 1).
    InventionPart& Ball(double x) { return Place("Parts/BathingBall", {x, -3, 0}); }
    void Start() {
        // The frame runs before the clock is read, so it does not count towards the measured goal
        // times.
        engine.RunFrame();
        runStart = engine::Time::Now();
        InventionController::StartInvention();
    }

    struct Goal {
        // Seconds since `runStart`, not engine time, so the same bounds fit a second run in one
        // test.
        double at;
        InventionPart* part;
    };
    std::vector<Goal> goals;
    engine::SubscriptionId subscription = 0;
    double runStart = 0;
    InventionPart* basket = nullptr;
};

TEST_F(AreaGoalTest, AGoalObjectThatStaysTwoAndAHalfSecondsReachesTheGoalOnce) {
    AreaGoal& area = Area();
    InventionPart& ball = Ball(0);
    area.SetGoalObjectItem(&ball.object());
    Start();
    // 2.4 s is just short of the 2.5 s stay, so neither the event nor the fulfilled flag may be
    // there yet.
    engine.RunSeconds(2.4);
    EXPECT_TRUE(goals.empty());
    EXPECT_FALSE(area.IsGoalFulfilled());
    // This brings the run to 5.4 s. An area that went on counting after its goal would have fired
    // again at about 5 s, so a single entry shows that it locks.
    engine.RunSeconds(3);
    ASSERT_EQ(goals.size(), 1u);
    // One stay report a step from the first step on; the goal comes on the first report below zero (read
    // here at the frame that held that step).
    EXPECT_NEAR(goals[0].at, 2.5, 2 * STEP + 2 * engine::Time::FRAME);
    EXPECT_EQ(goals[0].part, basket);
    EXPECT_TRUE(area.IsGoalFulfilled());
    EXPECT_TRUE(area.InteriorGoalLogicLock());
}

TEST_F(AreaGoalTest, AnEggCountsOnlyWhileItIsWhole) {
    const struct {
        double dropped; // height of the egg's bottom above the ground
        bool wins;
    } CASES[] = {{0.3, true}, {5, false}};
    for (const auto& c : CASES) {
        // Clears away the area and egg of the case before; otherwise an old egg or a second area
        // could add goals to this case.
        for (engine::Transform* t : partsRoot->transform().Children()) SceneObject::Destroy(&t->object());
        engine.RunFrame();
        goals.clear();
        AreaGoal& area = Area();
        // 0.43 is the distance from the egg's position to its bottom. For a drop of 0.3 the egg is
        // placed at -3.5 + 0.43 + 0.3 = -2.77.
        InventionPart& egg = Place("Parts/Egg", {0, -3.5 + 0.43 + c.dropped, 0});
        area.SetGoalObjectItem(&egg.object());
        Start();
        // Five seconds cover the fall and the 2.5 s stay, so an empty list means the egg did not
        // count, not that time ran out.
        engine.RunSeconds(5);
        EXPECT_EQ(goals.size(), c.wins ? 1u : 0u) << "dropped from " << c.dropped;
        InventionController::StopInvention();
    }
}

TEST_F(AreaGoalTest, LeavingStartsTheCountAgain) {
    AreaGoal& area = Area();
    InventionPart& ball = Ball(0);
    area.SetGoalObjectItem(&ball.object());
    Start();
    engine.RunSeconds(1.5);
    // x = 5 is well outside the box, which ends at x = 1. At this point 1.5 s of the stay have
    // been used up.
    ball.transform().SetPosition({5, -3, 0});
    engine.RunSeconds(0.5);
    // The timer runs down from its limit, so a full timer means the earlier 1.5 s are forgotten.
    EXPECT_FLOAT_EQ(area.GoalTimer(), area.goalTimerLimit);
    ball.transform().SetPosition({0, -3, 0});
    const double back = engine::Time::Now() - runStart;
    engine.RunSeconds(4);
    ASSERT_EQ(goals.size(), 1u);
    // Had the count resumed, only 1 s would have been left. At least 2.5 s after the return proves
    // a fresh count.
    EXPECT_GE(goals[0].at - back, 2.5);
    EXPECT_LT(goals[0].at - back, 2.6);
}

TEST_F(AreaGoalTest, ThePartNameRuleComparesWithTheFirstEntryOnly) {
    struct Case {
        const char* what;
        bool firstEntryEmpty;
        bool wins;
    };
    for (const Case c : {Case{"a part named like the goal object comes in", false, true},
                         Case{"the first entry is empty", true, false}}) {
        SCOPED_TRACE(c.what);
        goals.clear();
        // Goes from the last child to the first, so that removing one cannot shift those still to
        // be visited.
        for (size_t i = partsRoot->transform().ChildCount(); i-- > 0;)
            SceneObject::Destroy(&partsRoot->transform().Child(i).object());
        engine.RunFrame();
        AreaGoal& area = Area();
        InventionPart& goal = Ball(6); // far outside
        goal.object().SetName("BathingBall");
        InventionPart& twin = Ball(0);
        twin.object().SetName("BathingBall");
        // With an empty first entry the real goal object moves to second place. The twin inside
        // still bears its name, yet must not win.
        area.goalObjects = {engine::Ref<SceneObject>(c.firstEntryEmpty ? nullptr : &goal.object())};
        if (c.firstEntryEmpty) area.goalObjects.emplace_back(&goal.object());
        Start();
        // One second is shorter than the 2.5 s stay, so a goal in this test can come only from the
        // name rule.
        engine.RunSeconds(1);
        EXPECT_EQ(goals.size(), c.wins ? 1u : 0u);
        // A name match wins on entry, without the stay.
        if (c.wins) { EXPECT_LT(goals[0].at, 0.1); }
        InventionController::StopInvention();
    }
}

TEST_F(AreaGoalTest, InLeaveModeTheGoalComesWhenTheGoalObjectHasLeftTheBox) {
    AreaGoal& area = Area();
    area.goalAchivedWhenLeavingGoalArea = true;
    InventionPart& plank = Place("Parts/PlatformHorizontalLong", {0, -3, 0});
    Ball(0.5); // something else inside changes nothing
    area.SetGoalObjectItem(&plank.object());
    Start();
    engine.RunSeconds(1);
    EXPECT_TRUE(goals.empty());
    plank.transform().SetPosition({6, 0, 0});
    const double left = engine::Time::Now() - runStart;
    engine.RunSeconds(1);
    ASSERT_EQ(goals.size(), 1u);
    // The goal may lag the departure by up to one exit check interval, plus a frame until the test
    // reads it.
    EXPECT_LE(goals[0].at - left, area.goalExitCheckIntervalLegacy + engine::Time::FRAME);
    // In this mode a goal sets the lock but not the fulfilled flag, so the flag alone does not
    // tell whether the area has fired.
    EXPECT_FALSE(area.IsGoalFulfilled());
    EXPECT_TRUE(area.InteriorGoalLogicLock());
}

TEST_F(AreaGoalTest, AStopArmsTheAreaAgainAndBringsAHiddenPartBack) {
    AreaGoal& area = Area();
    area.hideGoalObjectOnGoalAchieved = true;
    InventionPart& ball = Ball(0);
    area.SetGoalObjectItem(&ball.object());
    Start();
    engine.RunSeconds(3);
    ASSERT_EQ(goals.size(), 1u);
    EXPECT_FALSE(ball.object().IsActiveSelf());

    InventionController::StopInvention();
    EXPECT_TRUE(ball.object().IsActiveSelf());
    EXPECT_FALSE(area.InteriorGoalLogicLock());
    EXPECT_FALSE(area.IsGoalFulfilled());
    // The stop has to refill the timer too, or the second run would win before its 2.5 s are over.
    EXPECT_FLOAT_EQ(area.GoalTimer(), area.goalTimerLimit);

    goals.clear();
    Start();
    engine.RunSeconds(3);
    ASSERT_EQ(goals.size(), 1u);
    EXPECT_NEAR(goals[0].at, 2.5, 2 * STEP + 2 * engine::Time::FRAME);
}

TEST_F(AreaGoalTest, InBurningModeAnythingElseWinsOnceTheAreaCaughtFire) {
    AreaGoal& area = Area();
    area.goalObjectNeedsToBeBurning = true;
    InventionPart& goal = Ball(6);
    // This ball is not the goal object, which lies outside at x = 6. It sits inside for a whole
    // second without effect until the area itself is lit.
    Ball(0);
    area.SetGoalObjectItem(&goal.object());
    Start();
    engine.RunSeconds(1);
    EXPECT_TRUE(goals.empty());
    GameEventManager::ThrowIgniteFireEvent(&area.transform(), IgnitionType::fire);
    engine.RunFrame();
    EXPECT_EQ(goals.size(), 1u);
    InventionController::StopInvention();
    // Fire is part of the run's state: if it survived the stop, the next run would start with the
    // area already alight.
    EXPECT_FALSE(area.IsIgnited());
}

TEST_F(AreaGoalTest, ACrocodileBabySwallowsFirstAndAStopInBetweenCancelsTheGoal) {
    AreaGoal& area = Area();
    area.consequenceCharacterPrefix = AreaGoal::CROCODILE_BABY_PREFIX;
    InventionPart& ball = Ball(0);
    area.SetGoalObjectItem(&ball.object());
    Start();
    engine.RunSeconds(2.6);
    EXPECT_TRUE(goals.empty());
    // Fulfilled and announced are separate moments here: the stay ends at 2.5 s, but the event
    // waits for CROCODILE_BABY_DELAY on top.
    EXPECT_TRUE(area.IsGoalFulfilled());
    engine.RunSeconds(2.5);
    ASSERT_EQ(goals.size(), 1u);
    EXPECT_NEAR(goals[0].at, 2.5 + AreaGoal::CROCODILE_BABY_DELAY, 0.05);

    InventionController::StopInvention();
    goals.clear();
    Start();
    // Stops after the stay is complete but before the delayed event. The 3 s that follow outlast
    // the rest of the delay, so a goal still pending would show up.
    engine.RunSeconds(3);
    InventionController::StopInvention();
    engine.RunSeconds(3);
    EXPECT_TRUE(goals.empty());
}

TEST_F(AreaGoalTest, APickedConsequenceBecomesTheGoalObjectUnlessTheTemplateKeepsItsOwn) {
    AreaGoal& area = Area();
    InventionPart& ball = Ball(0);
    // No run is needed: picking on the root part writes straight into the goal list of the area
    // below it.
    basket->SetPickedConsequence(&ball.object());
    ASSERT_EQ(area.goalObjects.size(), 1u);
    EXPECT_EQ(area.goalObjects[0].Get(), &ball.object());

    basket->useGoalAreaFromTemplate = true;
    basket->SetPickedConsequence(nullptr);
    // With the template flag set, the pick is still recorded on the part, here as null, but the
    // area's list stays as it was.
    EXPECT_EQ(area.goalObjects[0].Get(), &ball.object());
    EXPECT_EQ(basket->GetPickedConsequence(), nullptr);
}

} // namespace
} // namespace game
