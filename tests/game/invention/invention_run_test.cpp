// A run of an invention on the real solver: parts held still while editing, set going by start, put back by
// stop, and the same every time.
#include "engine/physics/rigidbody.h"
#include "game/invention/game_event_manager.h"
#include "invention_fixture.h"

namespace game {
namespace {

using engine::Vec3;

struct Pose {
    Vec3 position;
    engine::Quat rotation;
    bool operator==(const Pose&) const = default;
};

Pose PoseOf(const InventionPart& part) { return {part.transform().Position(), part.transform().Rotation()}; }

class InventionRun : public InventionFixture {
protected:
    // A plank tilted down to the right, the ball resting just above its upper end.
    void Build() {
        plank = &Place("Parts/PlatformHorizontalLong", {0, -1, 0}, -12);
        ball = &Place("Parts/BathingBall", {-1.2, 0.05, 0});
        engine.RunFrame();
        plankPlaced = PoseOf(*plank);
        ballPlaced = PoseOf(*ball);
    }
    engine::Rigidbody& BallBody() { return *ball->GetComponent<engine::Rigidbody>(); }

    InventionPart* plank = nullptr;
    InventionPart* ball = nullptr;
    Pose plankPlaced, ballPlaced;
};

TEST_F(InventionRun, PartsHoldStillWhileEditing) {
    Build();
    engine.RunSeconds(1);
    EXPECT_EQ(PoseOf(*ball), ballPlaced);
    EXPECT_TRUE(BallBody().isKinematic);
    EXPECT_FALSE(BallBody().useGravity);
}

TEST_F(InventionRun, StartDropsTheBallWhichRollsDownThePlank) {
    Build();
    InventionController::StartInvention();
    EXPECT_FALSE(BallBody().isKinematic);
    EXPECT_TRUE(BallBody().useGravity);
    // The plank keeps the template's kinematic body: it stays where it was put.
    EXPECT_TRUE(plank->GetComponent<engine::Rigidbody>()->isKinematic);

    // A ball rolling without slipping down a 12 degree slope gains (5/7) g sin 12 = 1.46 units/s each
    // second; sliding without friction it would gain 2.04. After a drop of a few hundredths of a unit it
    // should have rolled about 0.7 units in the first second.
    engine.RunSeconds(1);
    const Vec3 p = ball->transform().Position();
    EXPECT_NEAR(glm::length(p - ballPlaced.position), 0.7, 0.1);
    // On the plank's top face, not through it or off into the air.
    const double slope = std::tan(glm::radians(12.0)), lift = 1 / std::cos(glm::radians(12.0));
    EXPECT_NEAR(p.y, -1 - slope * p.x + (0.15 + 0.5) * lift, 0.02);
    // Rolling, not sliding: it spins clockwise (negative z), at its speed over its radius.
    EXPECT_NEAR(BallBody().AngularVelocity().z, -glm::length(BallBody().Velocity()) / 0.5, 0.2);
    EXPECT_EQ(PoseOf(*plank), plankPlaced);
}

TEST_F(InventionRun, StopPutsEveryPoseBack) {
    Build();
    InventionController::StartInvention();
    engine.RunSeconds(3);
    ASSERT_NE(PoseOf(*ball), ballPlaced);
    InventionController::StopInvention();
    EXPECT_EQ(PoseOf(*ball), ballPlaced);
    EXPECT_EQ(PoseOf(*plank), plankPlaced);
    EXPECT_TRUE(BallBody().isKinematic);
    EXPECT_FALSE(BallBody().useGravity);
    engine.RunSeconds(0.5);
    EXPECT_EQ(PoseOf(*ball), ballPlaced);
    EXPECT_EQ(BallBody().Velocity(), Vec3(0));
}

TEST_F(InventionRun, TenRunsEndTheSame) {
    Build();
    std::vector<Pose> ends;
    for (int run = 0; run < 10; ++run) {
        InventionController::StartInvention();
        engine.RunSeconds(2.5);
        ends.push_back(PoseOf(*ball));
        InventionController::StopInvention();
        engine.RunFrames(run); // edit time between runs must not matter
    }
    for (int run = 1; run < 10; ++run) EXPECT_EQ(ends[run], ends[0]) << "run " << run;
}

TEST_F(InventionRun, StartAndStopRaiseOnceAndTheFlagIsSetFirst) {
    struct Listener : engine::Component {
        std::vector<std::string> heard;
        void OnStart() { heard.push_back(InventionController::isInventionRunning ? "start:on" : "start:off"); }
        void OnStop() { heard.push_back(InventionController::isInventionRunning ? "stop:on" : "stop:off"); }
    };
    auto& listener = engine::SceneObject::Create("Listener").AddComponent<Listener>();
    GameEventManager::startInventionEvent.Subscribe(&listener, &Listener::OnStart);
    GameEventManager::stopInventionEvent.Subscribe(&listener, &Listener::OnStop);
    InventionController::StopInvention();
    InventionController::StartInvention();
    InventionController::StartInvention();
    InventionController::StopInvention();
    InventionController::StopInvention();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"start:on", "stop:off"}));
}

TEST_F(InventionRun, EachTypeOfPartTakesItsOwnPartInARun) {
    InventionPart& level = Place("Parts/BathingBall", {-3, 0, 0});
    level.type = InventionPartType::levelObject;
    InventionPart& undefined = Place("Parts/BathingBall", {0, 0, 0});
    undefined.type = InventionPartType::undefined;
    InventionPart& spawned = Place("Parts/BathingBall", {3, 0, 0});
    spawned.type = InventionPartType::spawned;
    engine.RunFrame();
    InventionController::StartInvention();
    // A level object falls like any part but can no longer be picked while the run is on, nor after.
    EXPECT_TRUE(level.GetComponent<engine::Rigidbody>()->useGravity);
    EXPECT_FALSE(level.TouchTrigger().front()->IsEnabled());
    // An undefined part is left as it is: held still.
    EXPECT_TRUE(undefined.GetComponent<engine::Rigidbody>()->isKinematic);
    engine.RunSeconds(1);
    InventionController::StopInvention();
    EXPECT_EQ(level.transform().Position(), Vec3(-3, 0, 0));
    EXPECT_FALSE(level.TouchTrigger().front()->IsEnabled());
    engine::Ref<InventionPart> spawnedRef = &spawned;
    engine.RunFrame();
    EXPECT_FALSE(spawnedRef) << "a part made during the run is gone after it";
}

} // namespace
} // namespace game
