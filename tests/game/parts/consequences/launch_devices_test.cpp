// The rocket on its ramp and the party horse's firework, in real physics with their shipped templates:
// lit by a flame's announcement, they climb, burst and win, once per light; a stop puts them back on
// their stands and a second run does the same again.
#include "../../invention/invention_fixture.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/invention/game_event_manager.h"
#include "game/parts/consequences/consequence_horse_fireworks.h"
#include "game/parts/consequences/consequence_rocket.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec3;

/// Counts goals and notes when the first came.
struct GoalWatch {
    // The handler captures `this`, so the watch has to stay where it was built; the destructor
    // ends the subscription. `id` is declared last, so the counters are set before the first event
    // can arrive.
    GoalWatch() : id(GameEventManager::goalAchivedEvent.Subscribe([this](InventionPart* part) { OnGoal(part); })) {}
    ~GoalWatch() { GameEventManager::goalAchivedEvent.Unsubscribe(id); }
    void OnGoal(InventionPart* part) {
        // Only the first goal sets the time, while the count and the part follow every later one.
        if (count++ == 0) firstAt = engine::Time::Now();
        lastPart = part;
    }
    int count = 0;
    // Negative until a goal has come, since 0 could be a real time.
    double firstAt = -1;
    InventionPart* lastPart = nullptr;
    engine::SubscriptionId id;
};

class LaunchDevices : public InventionFixture {
protected:
    /// What a flame next to the fuse announces: this node is being set alight.
    static void Ignite(SceneObject& node) {
        // The event names the node that is lit, which may be a fuse deep in the template or the
        // root of the part; the tests use both.
        GameEventManager::ThrowIgniteFireEvent(&node.transform(), IgnitionType::fire);
    }

    static engine::Transform& Child(InventionPart& part, std::string_view path) {
        // The path starts below the part and uses slashes: "Rocket/Fuse" is the Fuse under the
        // Rocket child.
        engine::Transform* t = part.transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return *t;
    }
};

TEST_F(LaunchDevices, ALitRocketBreaksFreeClimbsPastThirtyFiveAndWinsAndDoesSoAgainAfterAStop) {
    InventionPart& part = Place("Parts/Rocket", {0, -2.57, 0});
    engine.RunFrame();
    auto* rocket = part.object().GetComponent<ConsequenceRocket>();
    engine::Transform& body = Child(part, "Rocket");
    const Vec3 onRamp = body.Position();

    for (int run = 0; run < 2; ++run) {
        // A new watch for each run starts the count at zero and stops listening when the pass
        // ends.
        GoalWatch goals;
        InventionController::StartInvention();
        engine.RunSeconds(1);
        EXPECT_EQ(body.Position(), onRamp) << "nothing happens before the fuse is lit";
        Ignite(Child(part, "Rocket/Fuse").object());
        Ignite(part.object()); // a second flame in the same run lights nothing new
        engine.RunSeconds(3.2);
        EXPECT_TRUE(rocket->IsApplyingForce());
        // More than three seconds after lighting, the force is on but the body has hardly moved,
        // so thrust alone does not mean launched.
        EXPECT_LT(glm::length(body.Position() - onRamp), 0.15) << "the catch holds it on the ramp while it warms up";
        double wonAt = -1;
        // Steps single frames for at most 8 s at 60 a second and leaves at the first goal, so the
        // position read next is the one it won at.
        for (int frame = 0; frame < 60 * 8 && wonAt < 0; ++frame) {
            engine.RunFrame();
            if (goals.count > 0) wonAt = engine::Time::Now();
        }
        ASSERT_GT(goals.count, 0) << "run " << run << ": the rocket won";
        EXPECT_GT(body.Position().y, 35);
        EXPECT_NEAR(body.Position().x, onRamp.x, 0.05) << "straight up between its rails";
        // The rocket announces its goal without naming a part, so listeners must cope with null.
        EXPECT_EQ(goals.lastPart, nullptr);
        const Vec3 upThere = body.Position();
        engine.RunSeconds(0.5);
        // Exact equality over half a second: neither gravity nor leftover speed may move it after
        // the win.
        EXPECT_EQ(body.Position(), upThere) << "it hangs where it won";
        EXPECT_EQ(goals.count, 1) << "it wins once, however long it stays up there";
        InventionController::StopInvention();
        EXPECT_EQ(body.Position(), onRamp);
        // Along with the position, the launched state has to be reset, or the second run could not
        // be lit again.
        EXPECT_FALSE(rocket->IsLaunched());
        engine.RunFrames(3);
    }
}

TEST_F(LaunchDevices, TheHorseFireworkBurstsAboveTenAndWinsTwoSecondsLater) {
    InventionPart& part = Place("Parts/ConsequenceHorseFireworks", {0, -2.66, 0});
    engine.RunFrame();
    auto* horse = part.object().GetComponent<ConsequenceHorseFireworks>();
    engine::Transform& firework = Child(part, "FireWorkHorse");
    auto* art = Child(part, "Art").object().GetComponent<engine::Animator>();
    ASSERT_NE(art, nullptr);
    const Vec3 onBack = firework.Position();

    for (int run = 0; run < 2; ++run) {
        GoalWatch goals;
        InventionController::StartInvention();
        engine.RunFrame();
        EXPECT_FALSE(art->GetBool("Happy"));
        // Lights the innermost node of the fuse; the light has to find its way up to the part that
        // owns the horse's logic.
        Ignite(Child(part, "FireWorkHorse/Fuse/FuseColliders").object());
        engine.RunFrame();
        EXPECT_TRUE(art->GetBool("Happy")) << "the horse laughs as soon as its fuse is lit, long before the goal";
        EXPECT_EQ(goals.count, 0);
        // The second light comes a frame after the first and must not launch again, which the
        // single spawned firework below confirms.
        Ignite(part.object());
        double burstAt = -1;
        for (int frame = 0; frame < 60 * 6 && burstAt < 0; ++frame) {
            engine.RunFrame();
            // A spawned effect marks the burst. Watching frame by frame gives its time to within a
            // frame, which the 0.05 s tolerance below relies on.
            if (!horse->SpawnedFireworks().empty()) burstAt = engine::Time::Now();
        }
        ASSERT_GT(burstAt, 0) << "run " << run;
        EXPECT_GT(firework.Position().y, 10);
        EXPECT_EQ(horse->SpawnedFireworks().size(), 1u) << "one launch for two lights";
        EXPECT_FALSE(horse->IsApplyingForce());
        // Long enough for the 2 s between burst and goal, with half a second to spare for a second
        // goal to show.
        engine.RunSeconds(2.5);
        ASSERT_EQ(goals.count, 1);
        EXPECT_NEAR(goals.firstAt - burstAt, 2, 0.05);
        InventionController::StopInvention();
        EXPECT_FALSE(art->GetBool("Happy"));
        // The effects are made during the run, so the stop has to remove them; otherwise the next
        // pass would see a burst at once.
        EXPECT_TRUE(horse->SpawnedFireworks().empty());
        EXPECT_EQ(firework.Position(), onBack);
        engine.RunFrames(3);
    }
}

TEST_F(LaunchDevices, AHorseFireworkStillLowAfterThreeSecondsBurstsBigFarBehindAndWinsSooner) {
    InventionPart& part = Place("Parts/ConsequenceHorseFireworks", {0, -2.66, 0});
    // A plank over its nose keeps it down.
    Place("Parts/PlatformHorizontalLong", {-0.1, -0.05, 0});
    engine.RunFrame();
    auto* horse = part.object().GetComponent<ConsequenceHorseFireworks>();
    engine::Transform& firework = Child(part, "FireWorkHorse");
    const Vec3 onBack = firework.Position();
    GoalWatch goals;
    InventionController::StartInvention();
    // Lit through the root, with no frame in between, so the wait below is counted from the very
    // start of the run.
    Ignite(part.object());
    engine.RunSeconds(2.6 + ConsequenceHorseFireworks::FLIGHT_ALLOWANCE + 0.1);
    ASSERT_EQ(horse->SpawnedFireworks().size(), 1u);
    const SceneObject* big = horse->SpawnedFireworks().front().Get();
    EXPECT_TRUE(big->Name().starts_with("Fireworks")) << big->Name();
    // The effect is placed relative to where the firework got stuck, 20 units further along z, and
    // not at a fixed spot.
    EXPECT_NEAR(big->transform().Position().z, firework.Position().z + 20, 1e-6);
    EXPECT_FALSE(firework.object().IsActiveSelf()) << "the rocket is spent";
    EXPECT_EQ(goals.count, 0);
    // Half a second is enough here, whereas a firework that bursts high up takes 2 s from burst to
    // goal.
    engine.RunSeconds(0.5);
    EXPECT_EQ(goals.count, 1);
    InventionController::StopInvention();
    EXPECT_TRUE(firework.object().IsActiveSelf());
    EXPECT_EQ(firework.Position(), onBack);
}

// Here no event is thrown by hand: a lit candle has to set off the fuse by itself, so this covers
// the whole path from flame to goal.
TEST_F(LaunchDevices, ABurningCandleBesideTheirFusesLaunchesTheRocketAndTheHorsesFirework) {
    struct Case {
        const char* device;
        double x;
        const char* body;
        double wonBy;
    };
    // The candle's x is the side the fuse is on: right of the rocket, left of the horse. `wonBy`
    // is the length of the run in seconds, within which the goal must have come.
    for (const Case& c : {Case{"Parts/Rocket", 0.95, "Rocket", 9},
                          Case{"Parts/ConsequenceHorseFireworks", -1.15, "FireWorkHorse", 6.5}}) {
        // Clears the device and candle of the case before, whose flame or goal could otherwise
        // count for this one.
        for (engine::Transform* child : InventionController::inventionPartsParent()->Children())
            SceneObject::Destroy(&child->object());
        engine.RunFrame();
        InventionPart& part = Place(c.device, {0, -2.6, 0});
        Place("Parts/CandleLit", {c.x, -3.13, 0});
        engine.RunFrame();
        GoalWatch goals;
        InventionController::StartInvention();
        engine.RunSeconds(c.wonBy);
        EXPECT_GT(goals.count, 0) << c.device;
        // The height is read on the moving child, since the part's root is not what climbs.
        EXPECT_GT(Child(part, c.body).Position().y, 9) << c.device;
        InventionController::StopInvention();
    }
}

} // namespace
} // namespace game
