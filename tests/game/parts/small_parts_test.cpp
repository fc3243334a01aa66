// The small behaviours that part templates carry: the velocity lock, the particle pauser, the object
// rotator and the one-way board, each in the real physics.
#include "../invention/invention_fixture.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/particle_system.h"
#include "game/parts/props/cushion.h"
#include "game/parts/props/lock_velocity.h"
#include "game/parts/props/object_rotator.h"
#include "game/parts/props/one_way_platform.h"
#include "game/parts/props/particle_pauser.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec3;

// Builds small scenes, steps them by frames or seconds and measures where things end up. The
// velocity lock and the rotator act on objects made in code, outside a run, where a bare body
// falls all the same. Board and cushion are tried on part templates: place the parts, run a frame,
// start through InventionController, step, then measure. A stop puts the parts back where they
// were placed, and the test that throws twice builds on that.
class SmallParts : public InventionFixture {
protected:
    /// A loose ball in the air, moving right, up and away from the camera.
    engine::Rigidbody& ThrownBall() {
        SceneObject& ball = SceneObject::Create("Ball");
        ball.transform().SetPosition({0, 5, 0});
        ball.AddComponent<engine::SphereCollider>().radius = 0.3;
        engine::Rigidbody& body = ball.AddComponent<engine::Rigidbody>();
        engine.RunFrame();
        // Replaces whatever speed the frame before gave the body, so the throw starts at {3, 1,
        // 2}. None of the three is zero, so an axis that later reads zero was cleared.
        body.SetVelocity({3, 1, 2});
        return body;
    }
};

TEST_F(SmallParts, VelocityLockClearsOnlyTheMarkedAxes) {
    struct Case {
        Vec3 locked;
        bool xCleared, zCleared;
    };
    for (const Case& c : {Case{{1, 0, 0}, true, false}, Case{{0, 0, 1}, false, true}}) {
        engine::Rigidbody& body = ThrownBall();
        LockVelocity& lock = body.object().AddComponent<LockVelocity>();
        lock.lockVelocityInTheseDirections = c.locked;
        lock._rigidBody = &body;
        engine.RunSeconds(0.3);
        const Vec3 v = body.Velocity();
        EXPECT_EQ(v.x == 0, c.xCleared) << v.x;
        EXPECT_EQ(v.z == 0, c.zCleared) << v.z;
        // Neither case locks y. From 1 upwards, 0.3 s at 9.81 brings the speed to about -1.9, well
        // past the -1 asked for.
        EXPECT_LT(v.y, -1) << "it keeps falling";
        SceneObject::Destroy(&body.object());
        engine.RunFrame();
    }
}

TEST_F(SmallParts, VelocityLockLeavesAKinematicBodyAlone) {
    engine::Rigidbody& body = ThrownBall();
    body.isKinematic = true;
    LockVelocity& lock = body.object().AddComponent<LockVelocity>();
    lock.lockVelocityInTheseDirections = {1, 1, 1};
    lock._rigidBody = &body;
    const Vec3 before = body.transform().Position();
    engine.RunSeconds(0.3);
    EXPECT_EQ(body.transform().Position(), before);
}

TEST_F(SmallParts, ParticlesPlayOnlyDuringARun) {
    SceneObject& holder = SceneObject::Create("Sparks");
    // The effect hangs on a child and the pauser on its parent, so the pauser has to reach down
    // the hierarchy.
    SceneObject::Create("Effect", &holder.transform()).AddComponent<engine::ParticleSystem>();
    holder.AddComponent<ParticlePauser>();
    engine.RunFrames(2);
    engine::ParticleSystem& sparks = *holder.GetComponentInChildren<engine::ParticleSystem>();
    EXPECT_TRUE(sparks.IsPaused()) << "still while editing";
    InventionController::StartInvention();
    engine.RunFrame();
    EXPECT_TRUE(sparks.IsPlaying());
    EXPECT_FALSE(sparks.IsPaused());
    InventionController::StopInvention();
    engine.RunFrame();
    EXPECT_TRUE(sparks.IsPaused()) << "paused, not cleared, at the stop";
}

TEST_F(SmallParts, RotatorTurnsFifteenDegreesASecondAlsoWhileEditing) {
    SceneObject& sign = SceneObject::Create("Sign");
    sign.AddComponent<ObjectRotator>();
    engine.RunFrame();
    const double start = sign.transform().Euler().z;
    engine.RunSeconds(1);
    // No run was started. At 60 frames a second one frame turns 0.25 degrees, so the tolerance
    // forgives about one frame.
    EXPECT_NEAR(sign.transform().Euler().z - start, 15, 0.3);
}

class OneWayBoard : public InventionFixture {
protected:
    void SetUp() override {
        InventionFixture::SetUp();
        Place("Parts/OneWayPlatform", {0, 0, 0});
        ball = &Place("Parts/BathingBall", BALL_BELOW);
        engine.RunFrame();
    }

    engine::Rigidbody& Body() { return *ball->object().GetComponent<engine::Rigidbody>(); }

    /// Starts a run and throws the ball straight up from beneath the board.
    void StartAndThrowUp() {
        InventionController::StartInvention();
        engine.RunFrame();
        Body().SetVelocity({0, THROW_SPEED, 0});
    }

    static constexpr Vec3 BALL_BELOW{0, -2, 0};
    // The ball's centre must climb from -2 past 0.64 to land on top. With gravity at 9.81, 8
    // units/s gives 64 / 19.62, about 3.26 units, so it peaks near 1.26.
    static constexpr double THROW_SPEED = 8;             // units/s: up to about 1.3 above the board
    static constexpr double RESTING_ON_TOP = 0.14 + 0.5; // the board's top plus the ball's radius
    InventionPart* ball = nullptr;
};

TEST_F(OneWayBoard, ABallThrownUpFromBeneathPassesAndLandsOnTop) {
    // Nothing moves the ball by hand between the runs: the second throw starts beneath the board
    // because the stop put the ball back.
    for (int run = 0; run < 2; ++run) {
        StartAndThrowUp();
        engine.RunSeconds(3);
        EXPECT_NEAR(ball->transform().Position().y, RESTING_ON_TOP, 0.05) << "run " << run;
        InventionController::StopInvention();
        engine.RunFrame();
    }
}

TEST_F(OneWayBoard, ABallDroppedOnTopStaysOnTop) {
    ball->transform().SetPosition({0, 2, 0});
    engine.RunFrame();
    InventionController::StartInvention();
    engine.RunSeconds(2);
    EXPECT_NEAR(ball->transform().Position().y, RESTING_ON_TOP, 0.05);
}

TEST_F(OneWayBoard, AStopWhilePassingMakesTheBoardSolidForTheNextRun) {
    StartAndThrowUp();
    // By now the centre has risen about 8 * 0.15 - 0.11 = 1.09, to roughly -0.9, still under the
    // board.
    engine.RunSeconds(0.15); // the ball is inside the zone, the board not yet solid for it
    InventionController::StopInvention();
    engine.RunFrame();
    ball->transform().SetPosition({0, 2, 0});
    engine.RunFrame();
    InventionController::StartInvention();
    engine.RunSeconds(2);
    EXPECT_NEAR(ball->transform().Position().y, RESTING_ON_TOP, 0.05) << "it did not fall through";
}

TEST_F(OneWayBoard, ABoardWithoutItsToggleColliderSaysSo) {
    // The error count is shared, so it is cleared first to count this board's message alone, and
    // again at the end so the expected error does not carry over.
    engine::Log::ResetErrorCount();
    SceneObject& zone = SceneObject::Create("Zone");
    zone.AddComponent<engine::SphereCollider>().isTrigger = true;
    zone.AddComponent<OneWayPlatform>();
    engine.RunFrame();
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
    engine::Log::ResetErrorCount();
}

class CushionLanding : public InventionFixture {
protected:
    /// A cushion on the ground and a ball dropped onto it; the ball's highest rebound after it first landed.
    double Rebound(const char* below) {
        Place(below, {0, -3.32, 0});
        InventionPart& ball = Place("Parts/BathingBall", {0, 0, 0});
        engine.RunFrame();
        InventionController::StartInvention();
        // The start value lies above the ball's path, so the first frame replaces it. While the
        // ball falls, y equals lowest and rebound stays 0; heights of -2, -2.5 and -2.3 give 0.2.
        double lowest = 10, rebound = 0;
        for (int frame = 0; frame < 180; ++frame) {
            engine.RunFrame();
            const double y = ball.transform().Position().y;
            lowest = std::min(lowest, y);
            rebound = std::max(rebound, y - lowest);
        }
        // The run is still going here, so the caller can look at the cushion with the ball on it.
        return rebound;
    }
};

TEST_F(CushionLanding, ABallDroppedOnItBarelyBouncesAndThePillowSquashes) {
    const double onCushion = Rebound("Parts/Cushion");
    EXPECT_LT(onCushion, 0.1) << "a hop too small to see: " << onCushion;
    // Rebound places the cushion before the ball, which makes it the first child; with the order
    // swapped this would search the ball.
    engine::Transform* pillow = InventionController::inventionPartsParent()->Children().front()->Find("CushionPivot");
    ASSERT_NE(pillow, nullptr);
    EXPECT_LT(pillow->LocalScale().y, 1) << "the ball resting on it presses it in";
    EXPECT_GE(pillow->LocalScale().y, Cushion::MIN_HEIGHT);
    // Height lost comes back as width: pressed to 0.8, the pillow is 0.2 * WIDENING wider.
    EXPECT_NEAR(pillow->LocalScale().x, 1 + (1 - pillow->LocalScale().y) * Cushion::WIDENING, 1e-6);
}

TEST_F(CushionLanding, OnAPlankTheSameBallBouncesWell) {
    EXPECT_GT(Rebound("Parts/PlatformHorizontalShort"), 0.3) << "the cushion, not the ball, makes the landing soft";
}

} // namespace
} // namespace game
