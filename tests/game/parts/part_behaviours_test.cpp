// The small behaviours that templates put on parts and props, each in a run on the real engine: a knock
// sound that keeps quiet after it plays and hears only blows to the right or downward, a flicker, frozen
// rotations, puffs and splashes from triggers, a flowing water edge, a fixed centre of mass, hidden
// helpers, a steady spinner, and the sword that alone wins its stone's goal.
#include "../invention/invention_fixture.h"

#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/parts/goals/area_goal.h"
#include "game/parts/goals/sword_in_stone.h"
#include "game/parts/props/center_of_gravity_changer.h"
#include "game/parts/props/find_mesh_collider.h"
#include "game/parts/props/flashing_light.h"
#include "game/parts/props/lock_rotation.h"
#include "game/parts/props/lock_rotation_on_start_invention.h"
#include "game/parts/props/rotate_allways.h"
#include "game/parts/props/sound_on_rigid_collision.h"
#include "game/parts/props/trigger_particles.h"
#include "game/parts/props/water_edge_script.h"
#include "game/parts/props/water_splash_particles.h"

#include <cmath>

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec3;

// Adds a sound log to the invention fixture, so a test can check both that a sound was played and
// when. Tests that build their own props use plain scene objects; those that need a body to be
// struck or to fall place real parts.
class PartBehaviours : public InventionFixture {
protected:
    void SetUp() override {
        InventionFixture::SetUp();
        SceneObject::Create("Sounds").AddComponent<SoundManager>();
        SoundManager::soundPlayed.Subscribe(partsRoot, [this](const std::string& name) {
            heard.push_back({engine::Time::Now(), name});
        });
    }
    /// A part whose body floats where it is put, with no gravity.
    InventionPart& Floating(const char* name, const Vec3& at) {
        // A part may carry bodies below its root, so gravity is switched off on those found in its
        // children too. A floating ball given a sideways velocity therefore stays level with a box
        // placed at the same height.
        InventionPart& part = Place(name, at);
        for (engine::Rigidbody* body : part.object().GetComponentsInChildren<engine::Rigidbody>())
            body->useGravity = false;
        return part;
    }
    // Engine time and name of the sounds played, oldest first. It fills up over a whole test, so a
    // test with several cases has to clear it between them.
    std::vector<std::pair<double, std::string>> heard;
};

TEST_F(PartBehaviours, AKnockSoundsOncePerQuietSpellAndOnlyForBlowsToTheRightOrDown) {
    // A ball bouncing on the ground knocks as it lands, then keeps quiet for the rest of its quiet spell.
    InventionPart& ball = Place("Parts/BathingBall", {0, 1, 0});
    SoundOnRigidCollision& knock = ball.object().AddComponent<SoundOnRigidCollision>();
    knock.soundName = SFX::cog_collision;
    engine.RunFrame();
    InventionController::StartInvention();
    engine.RunSeconds(3);
    InventionController::StopInvention();
    std::vector<double> bumps;
    for (const auto& [at, name] : heard)
        if (name == SFX::cog_collision) bumps.push_back(at);
    // The spacing loop below checks nothing when there are fewer than two knocks, so a silent ball
    // has to be caught here.
    ASSERT_FALSE(bumps.empty());
    // Two knocks must lie at least 0.7337 seconds apart: after one at 0.5, the next may come at
    // 1.2337 but not at 1.2. The 1e-9 absorbs rounding in the subtraction.
    for (size_t i = 1; i < bumps.size(); ++i) EXPECT_GE(bumps[i] - bumps[i - 1], 0.7337 - 1e-9);
    SceneObject::Destroy(&ball.object());
    engine.RunFrame();

    // In the air, a ball thrown at a floating box: to the right it knocks, to the left it does not.
    struct Case {
        double from, speed;
        bool knocks;
    };
    // The cases mirror each other, so only the direction of the blow differs. The ball starts two
    // units from the box's centre at six units a second and meets the box well within the
    // one-second run.
    for (const Case c : {Case{-2, 6, true}, Case{2, -6, false}}) {
        // Without this, a knock left from the bouncing ball or from the rightward throw would make
        // the leftward case look as if it had sounded.
        heard.clear();
        InventionPart& box = Floating("Parts/MetalBox", {0, 2, 0});
        InventionPart& thrown = Floating("Parts/BathingBall", {c.from, 2, 0});
        SoundOnRigidCollision& sound = thrown.object().AddComponent<SoundOnRigidCollision>();
        sound.soundName = SFX::cog_collision;
        engine.RunFrame();
        InventionController::StartInvention();
        thrown.GetComponent<engine::Rigidbody>()->SetVelocity({c.speed, 0, 0});
        engine.RunSeconds(1);
        InventionController::StopInvention();
        const bool bumped =
            std::any_of(heard.begin(), heard.end(), [](const auto& h) { return h.second == SFX::cog_collision; });
        EXPECT_EQ(bumped, c.knocks) << c.speed;
        SceneObject::Destroy(&box.object());
        SceneObject::Destroy(&thrown.object());
        engine.RunFrame();
    }
}

TEST_F(PartBehaviours, AFlickerWithoutRandomnessFollowsTheSineAndTheStopSteadiesIt) {
    SceneObject& lamp = SceneObject::Create("Lamp");
    lamp.AddComponent<engine::Light>().intensity = 1.5f;
    FlashingLight& flicker = lamp.AddComponent<FlashingLight>();
    // With no random share the intensity depends on engine time alone, which lets the test predict
    // each frame's value.
    flicker.flashRandomness = 0;
    engine.RunFrame();
    InventionController::StartInvention();
    for (int i = 0; i < 10; ++i) {
        engine.RunFrame();
        // The light swings by 0.1 around the intensity it had before the run. At time 0.1 the sine
        // of 1.5 is about 0.9975, giving roughly 1.59975.
        const float expected = 1.5f + 0.1f * float(std::sin(engine::Time::Now() * 15));
        EXPECT_NEAR(lamp.GetComponent<engine::Light>()->intensity, expected, 1e-5);
    }
    InventionController::StopInvention();
    // No frame runs between the stop and this check, so the stop itself has to bring back the
    // exact starting intensity.
    EXPECT_EQ(lamp.GetComponent<engine::Light>()->intensity, 1.5f);
}

TEST_F(PartBehaviours, FrozenRotationsStayPutWhileTheirParentsTurn) {
    SceneObject& wheel = SceneObject::Create("Wheel");
    SceneObject& face = SceneObject::Create("Face", &wheel.transform());
    face.AddComponent<LockRotation>();
    SceneObject& flag = SceneObject::Create("Flag", &wheel.transform());
    LockRotationOnStartInvention& runLock = flag.AddComponent<LockRotationOnStartInvention>();
    engine.RunFrame();

    // Turned by the player between runs: the run keeps the new rotation.
    flag.transform().SetEuler({0, 0, 30});
    InventionController::StartInvention();
    // Without its lock the flag would be carried along to 30 + 90 = 120 degrees, and the face to
    // 90.
    wheel.transform().SetEuler({0, 0, 90});
    engine.RunFrame();
    EXPECT_NEAR(face.transform().Euler().z, 0, 1e-9);
    EXPECT_NEAR(flag.transform().Euler().z, 30, 1e-9);
    InventionController::StopInvention();
    EXPECT_NEAR(flag.transform().Euler().z, 30, 1e-9);
    (void)runLock;

    wheel.transform().SetEuler({0, 0, 180});
    engine.RunFrame();
    EXPECT_NEAR(face.transform().Euler().z, 0, 1e-9) << "always";
    // At the stop the flag stood at 30 degrees in the world under a wheel at 90, which is -60
    // relative to the wheel. With the wheel at 180 that gives 180 - 60 = 120.
    EXPECT_NEAR(flag.transform().Euler().z, 120, 1e-9) << "only during a run: now it turns with the wheel";
}

TEST_F(PartBehaviours, BodiesFallingInPuffAndSplashOnlyWhileASystemIsFree) {
    // A pond: a trigger surface with two splashes in its pool, and a puff of its own.
    SceneObject& pond = SceneObject::Create("Pond");
    pond.transform().SetPosition({0, -3, 0});
    engine::BoxCollider& surface = pond.AddComponent<engine::BoxCollider>();
    surface.isTrigger = true;
    surface.size = {10, 1, 2};
    for (const char* name : {"Splash1", "Splash2"}) {
        engine::ParticleSystem& splash =
            SceneObject::Create(name, &pond.transform()).AddComponent<engine::ParticleSystem>();
        splash.emitter.settings.looping = false; // a splash waits for something to fall in
        // Two seconds outlast the one-second run, so neither splash finishes and becomes free for
        // the third ball.
        splash.emitter.settings.duration = 2;
        // Both splashes start out stopped, so one found playing later was started during the run.
        splash.Stop(true);
    }
    WaterSplashParticles& splashes = pond.AddComponent<WaterSplashParticles>();
    SceneObject& bush = SceneObject::Create("Bush");
    bush.transform().SetPosition({0, -3, 0});
    engine::BoxCollider& leaves = bush.AddComponent<engine::BoxCollider>();
    leaves.isTrigger = true;
    leaves.size = {10, 1, 2};
    TriggerParticles& puff = bush.AddComponent<TriggerParticles>();
    puff.triggerParticleSystem =
        &SceneObject::Create("Leaves", &bush.transform()).AddComponent<engine::ParticleSystem>();
    // All three balls drop inside both triggers, which reach from -5 to 5 in x. The same three
    // positions are used below to recognise where a splash appeared.
    for (double x : {-3.0, 0.0, 3.0}) Place("Parts/BathingBall", {x, 0, 0});
    engine.RunFrame();
    // The test never fills the pool itself: the component has to collect the two child systems.
    ASSERT_EQ(splashes.splashPool.size(), 2u);

    InventionController::StartInvention();
    engine.RunSeconds(1);
    int playing = 0;
    for (const auto& each : splashes.splashPool) playing += each->IsPlaying();
    EXPECT_EQ(playing, 2) << "three balls, two splashes";
    // The sound goes with the splash: the ball that finds no free system is silent as well.
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [](const auto& h) { return h.second == "water_splash"; }), 2);
    const double x = splashes.splashPool[0]->transform().Position().x;
    // Which ball takes the first splash is left open, so a place within 0.5 of any of the three
    // counts; -2.8 passes for the ball at -3.
    EXPECT_TRUE(std::abs(x + 3) < 0.5 || std::abs(x) < 0.5 || std::abs(x - 3) < 0.5) << "where a ball went in";
    EXPECT_TRUE(puff.triggerParticleSystem->IsPlaying());
    InventionController::StopInvention();
    for (const auto& each : splashes.splashPool) EXPECT_FALSE(each->IsPlaying());
    EXPECT_FALSE(puff.triggerParticleSystem->IsPlaying());
}

TEST_F(PartBehaviours, AFlowingEdgeWrapsItsTextureAndACentreOfMassStaysWhereItIsPut) {
    SceneObject& water = SceneObject::Create("Water");
    water.AddComponent<engine::SpriteRenderer>();
    water.AddComponent<waterEdgeScript>().texture1Speed = 0.9f;
    InventionPart& box = Place("Parts/MetalBox", {0, 0, 0});
    box.object().AddComponent<CenterOfGravityChanger>().center = {0, -0.3, 0};
    // No run is started here, so both the flowing texture and the centre of mass must work while
    // the invention is stopped.
    engine.RunSeconds(2);
    const double offset = water.GetComponent<engine::SpriteRenderer>()->material().textureOffset.x;
    EXPECT_GE(offset, 0);
    // One frame moves the texture by 0.9 / 60 = 0.015, and the offset may overshoot 1 by that much
    // before it wraps.
    EXPECT_LE(offset, 1.0 + 0.9 / 60);
    // Both sides are reduced to their fraction: at a clock time of 2 seconds the texture has
    // travelled 1.8, so about 0.8 is expected. The tolerance of 0.02 covers a single frame's step.
    EXPECT_NEAR(std::fmod(offset, 1.0), std::fmod(0.9 * engine::Time::Now(), 1.0), 0.02);
    EXPECT_EQ(box.GetComponent<engine::Rigidbody>()->CenterOfMass(), Vec3(0, -0.3, 0));
}

TEST_F(PartBehaviours, HelpersAreHiddenASpinnerSpinsAndTheSwordAloneWinsItsStone) {
    SceneObject& holder = SceneObject::Create("Helpers");
    SceneObject& a = SceneObject::Create("A", &holder.transform());
    SceneObject& b = SceneObject::Create("B", &a.transform());
    holder.AddComponent<FindMeshCollider>();

    InventionPart& wheel = Floating("Parts/BathingBall", {4, 2, 0});
    RotateAllways& spinner = wheel.object().AddComponent<RotateAllways>();
    spinner.direction = {0, 0, 1};
    spinner.force = 2;

    SceneObject& stone = SceneObject::Create("Stone");
    SceneObject& sword = SceneObject::Create("Sword", &stone.transform());
    SceneObject& area = SceneObject::Create("Area", &stone.transform());
    AreaGoal& goal = area.AddComponent<AreaGoal>();
    // The goal begins with two wrong objects, so the checks below show that the sword replaces the
    // list rather than joining it.
    goal.goalObjects = {&a, &b};
    stone.AddComponent<SwordInStone>().sword = &sword;

    engine.RunFrame();
    EXPECT_FALSE(a.IsActiveSelf());
    // B hangs below A, and this reads B's own flag, so hiding A alone would not be enough: deeper
    // descendants are switched off one by one.
    EXPECT_FALSE(b.IsActiveSelf());
    EXPECT_TRUE(holder.IsActiveSelf());
    ASSERT_EQ(goal.goalObjects.size(), 1u);
    EXPECT_EQ(goal.goalObjects[0].Get(), &sword);

    goal.goalObjects.clear();
    InventionController::StartInvention();
    // Checked before a frame has run, so the list emptied above must be refilled by the start of
    // the run itself.
    EXPECT_EQ(goal.goalObjects.size(), 1u) << "set again at every run start";
    engine.RunSeconds(1);
    // The wheel floats and touches nothing placed here, so its turning about z comes from the
    // spinner.
    EXPECT_GT(wheel.GetComponent<engine::Rigidbody>()->AngularVelocity().z, 1);
    InventionController::StopInvention();
}

} // namespace
} // namespace game
