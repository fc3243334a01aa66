/*
 * Steps emitters through simulated time and checks how many particles live, where they fly and
 * when playing ends. Time moves only through Simulate, mostly by way of Advance, so the results
 * don't depend on the speed of the machine. Emission needs Play first, and the counts follow from
 * rate times time or distance.
 */
#include "engine/render/particle_emitter.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr double FRAME = 1.0 / 60;

// Holds the pose still for all the frames, so emission by distance isn't triggered by it.
void Advance(ParticleEmitter& emitter, int frames, const Mat4& pose = Mat4(1)) {
    for (int i = 0; i < frames; ++i) emitter.Simulate(FRAME, pose);
}

} // namespace

TEST(ParticleEmitter, PlayStopPauseClearAndEmissionSwitch) {
    ParticleEmitter emitter;
    emitter.settings.rateOverTime = 60;
    // Ten seconds outlast the whole test, so no particle dies of age and the count changes only
    // through emission or Clear.
    emitter.settings.startLifetime = 10;
    Advance(emitter, 10);
    EXPECT_TRUE(emitter.Particles().empty()); // nothing before Play

    emitter.Play();
    Advance(emitter, 30);
    const size_t live = emitter.Particles().size();
    // At 60 a second each frame adds one particle; the tolerance of 1 allows for rounding when
    // fractions are summed.
    EXPECT_NEAR(double(live), 30, 1);

    emitter.Pause();
    EXPECT_TRUE(emitter.IsPlaying());
    const Vec3 before = emitter.Particles()[0].position;
    Advance(emitter, 30);
    EXPECT_EQ(emitter.Particles().size(), live);
    EXPECT_EQ(emitter.Particles()[0].position, before); // frozen

    emitter.Play(); // resumes
    emitter.emissionEnabled = false;
    Advance(emitter, 30);
    EXPECT_TRUE(emitter.IsPlaying());
    EXPECT_EQ(emitter.Particles().size(), live); // playing, but not emitting

    emitter.Stop();
    EXPECT_FALSE(emitter.IsPlaying());
    EXPECT_TRUE(emitter.IsAlive()); // the particles fly on
    emitter.Clear();
    EXPECT_FALSE(emitter.IsAlive());
}

TEST(ParticleEmitter, BurstsOncePerCycleAndEndsWhenNotLooping) {
    ParticleEmitter emitter;
    emitter.settings.rateOverTime = 0;
    emitter.settings.duration = 1;
    emitter.settings.looping = false;
    emitter.settings.startLifetime = 0.5f;
    // Each entry is a time and a count: 5 at the start and 3 after half a second. After 20 frames,
    // 0.33 s, only the first has fired.
    emitter.settings.bursts = {{0, 5}, {0.5f, 3}};
    emitter.Play();
    Advance(emitter, 20);
    EXPECT_EQ(emitter.Particles().size(), 5u);
    Advance(emitter, 20); // past 0.5 s: the first burst has died, the second lives
    EXPECT_EQ(emitter.Particles().size(), 3u);
    // Brings the time to 80 frames, 1.33 s: past the duration of 1 s, and past the end of the
    // second burst, which was born at 0.5 s and lives 0.5 s.
    Advance(emitter, 40);
    EXPECT_FALSE(emitter.IsPlaying());
    EXPECT_TRUE(emitter.Particles().empty());
}

TEST(ParticleEmitter, NegativeScaleMirrorsTheSprayInWorldSpace) {
    for (double sign : {1.0, -1.0}) {
        ParticleEmitter emitter(3);
        emitter.settings.simulationSpace = SimulationSpace::World;
        emitter.settings.shape = EmitterShape::Point;
        emitter.settings.startSpeed = 2;
        emitter.settings.rateOverTime = 60;
        emitter.Play();
        // Turned so that local +y (the spray) points along +x; a mirrored x scale sends it along -x.
        const Mat4 pose = math::Compose({5, 0, 0}, math::FromEuler({0, 0, -90}), {1, sign, 1});
        Advance(emitter, 5, pose);
        ASSERT_FALSE(emitter.Particles().empty());
        const Vec3 v = emitter.Particles()[0].velocity;
        // The scale acts before the turn: local (0, 2, 0) becomes (0, 2 * sign, 0), and the turn
        // makes that (2 * sign, 0, 0). The length check rules out any sideways part.
        EXPECT_NEAR(v.x, 2 * sign, 1e-9);
        EXPECT_NEAR(glm::length(v), 2, 1e-9);
    }
}

TEST(ParticleEmitter, RateOverDistanceFollowsMovement) {
    ParticleEmitter emitter;
    emitter.settings.rateOverTime = 0;
    emitter.settings.rateOverDistance = 10;
    emitter.Play();
    // The 61 poses make 60 moves of 0.05, because the first only sets the starting point. That is
    // 3 units at 10 particles each.
    for (int i = 0; i <= 60; ++i) emitter.Simulate(FRAME, math::Compose({i * 0.05, 0, 0}, Quat(1, 0, 0, 0), Vec3(1)));
    EXPECT_NEAR(double(emitter.Particles().size()), 30, 1); // 3 units moved
}
