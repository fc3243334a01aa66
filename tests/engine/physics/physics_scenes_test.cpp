// Whole scenes on the real solver: stacking, toppling, fast bodies, bouncing, sliding, ropes, repeatability.
#include "engine/physics/physics_test_world.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace engine;
using namespace engine::testing;

// Plays scenes on PhysicsWorld and judges them by where bodies end, how far they tilt and how
// smoothly they move. The Add helpers build a scene, Simulate advances it, or single Steps where
// the values in between matter, and the result is held against bounds worked out by hand. Tests
// that vary a start value build a fresh world per pass, so no contacts or step count carry over.
// The repeatability test reruns one world instead, with Snapshot supplying both the poses to
// restore and the numbers to compare.
TEST(PhysicsScenes, TowerOfTenBoxesStandsForThirtySeconds) {
    // Kept in the picture's plane, as the game's parts are.
    PhysicsWorld world;
    AddGround(world);
    std::vector<BodyId> tower;
    for (int i = 0; i < 10; ++i) {
        // Centres at 0.5, 1.5 and so on up to 9.5 set the boxes face to face, so the tower starts
        // with no drop to absorb.
        tower.push_back(AddBox(world, {0, 0.5 + i, 0}, {1, 1, 1}));
        world.SetConstraints(tower.back(), FREEZE_POSITION_Z | FREEZE_ROTATION_X | FREEZE_ROTATION_Y);
    }
    Simulate(world, 30);
    for (int i = 0; i < 10; ++i) {
        const Vec3 p = world.Position(tower[i]);
        EXPECT_NEAR(p.x, 0, 0.001) << "box " << i;
        EXPECT_NEAR(p.z, 0, 0.001) << "box " << i;
        // The tolerance does not grow with height: the top box stands on ten contacts, which
        // together may sink it by no more than 0.02.
        EXPECT_NEAR(p.y, 0.5 + i, 0.02) << "box " << i;
        EXPECT_LT(Tilt(world, tower[i]), 0.5) << "box " << i;
    }
}

TEST(PhysicsScenes, TwentyFiveDominoesAllFall) {
    PhysicsWorld world;
    AddGround(world);
    std::vector<BodyId> dominoes;
    for (int i = 0; i < 25; ++i) dominoes.push_back(AddBox(world, {-12 + i * 0.7, 1, 0}, {0.2, 2, 1}));
    world.AddForceAtPosition(dominoes[0], {0.5, 0, 0}, world.Position(dominoes[0]) + Vec3(0, 0.9, 0),
                             ForceMode::Impulse);
    Simulate(world, 20);
    // Faces stand 0.5 apart and 2 high, so a domino meets the next at asin(0.5 / 2), about 14.5
    // degrees. To pass 20 it must have pushed that one along.
    for (int i = 0; i < 25; ++i) EXPECT_GT(Tilt(world, dominoes[i]), 20) << "domino " << i;
}

TEST(PhysicsScenes, FastBallNeverPassesAThinPlank) {
    // The same shot a hundred times, each meeting the plank at another moment within a step.
    int passed = 0;
    for (int i = 0; i < 100; ++i) {
        PhysicsWorld world;
        world.SetGravity({0, 0, 0});
        AddBox(world, {0, 0, 0}, {0.2, 3, 1}, BodyType::Static);
        const BodyId ball = AddBall(world, {-3 - i * 0.00188, 0, 0}, 0.1);
        world.SetLinearVelocity(ball, {23.5, 0, 0});
        Simulate(world, 0.4);
        // At 23.5 units/s, 0.4 s covers 9.4 units, so a ball that got through would be far past
        // the plank's centre at x 0.
        if (world.Position(ball).x > 0) ++passed;
    }
    EXPECT_EQ(passed, 0);
}

// A bounce keeps 0.8 of the speed, and height goes with speed squared, so the share is 0.8 * 0.8 =
// 0.64: a drop of 2 should rise to about 1.28. Combining by maximum keeps the ground's own
// material from lowering the 0.8.
TEST(PhysicsScenes, BouncyBallReboundsToTheSameShareOfAnyDrop) {
    const PhysicsMaterial bouncy{.friction = 0.6f, .bounciness = 0.8f, .bounceCombine = Combine::Maximum};
    for (double drop = 2.0; drop <= 7.0; drop += 0.37) {
        PhysicsWorld world;
        AddGround(world);
        const double radius = 0.25;
        const BodyId ball = AddBall(world, {0, drop + radius, 0}, radius, bouncy);
        double lowest = drop, peak = 0;
        bool rising = false;
        for (int step = 0; step < 1000; ++step) {
            world.Step();
            const double height = world.Position(ball).y - radius;
            const double vy = world.LinearVelocity(ball).y;
            if (!rising && vy > 0 && height < 0.5) rising = true;
            if (rising) {
                peak = std::max(peak, height);
                if (vy < 0) break;
            }
            lowest = std::min(lowest, height);
        }
        EXPECT_NEAR(peak / drop, 0.64, 0.03) << "drop " << drop;
    }
}

TEST(PhysicsScenes, BoxPushedOverButtedPlanksNeverSnags) {
    constexpr double PUSH = 10; // newtons, against friction of about 5.9
    int snagged = 0;
    for (int i = 0; i < 20; ++i) {
        PhysicsWorld world;
        for (int k = 0; k < 12; ++k) AddBox(world, {k * 1.0, -0.1, 0}, {1, 0.2, 2}, BodyType::Static);
        // Each run starts 0.013 further along, so the box crosses the seams, at x 0.5, 1.5 and so
        // on, at different moments within a step.
        const BodyId box = AddBox(world, {0.1 + i * 0.013, 0.25, 0}, {0.5, 0.5, 0.5});
        world.SetConstraints(box, FREEZE_POSITION_Z | FREEZE_ROTATION_X | FREEZE_ROTATION_Y);
        Simulate(world, 0.5);
        // A snag is a sudden loss of most of its speed (2 to 4 units/s) at a seam, or a hop over it.
        double worstLoss = 0, highest = 0;
        for (double speed = 0; world.Position(box).x < 10.5;) {
            // A force lasts one step, so it is given again before every Step.
            world.AddForce(box, {PUSH, 0, 0});
            world.Step();
            const double now = world.LinearVelocity(box).x;
            worstLoss = std::max(worstLoss, speed - now);
            highest = std::max(highest, world.Position(box).y);
            speed = now;
            // Ends a run whose box is stuck; its x is then still short of 10.5, which counts as a
            // snag below.
            if (world.StepCount() > 2000) break;
        }
        // Seams may jolt it a little (the worst seen is 0.25 units/s); a snag stops it.
        if (worstLoss > 1 || highest > 0.3 || world.Position(box).x < 10.5) ++snagged;
    }
    EXPECT_EQ(snagged, 0);
}

TEST(PhysicsScenes, RopeSpringHoldsLightAndHeavyLoadsWithoutJitter) {
    constexpr double STRENGTH = 5000, DAMPER = 50, LENGTH = 2;
    for (const double mass : {0.1, 0.5, 1.0, 5.0, 20.0}) {
        PhysicsWorld world;
        const BodyId hook = AddBox(world, {0, 5, 0}, {0.2, 0.2, 0.2}, BodyType::Static);
        const BodyId load = AddBall(world, {0.3, 5 - LENGTH, 0}, 0.2);
        world.SetMass(load, mass);
        world.CreateSpring(
            {.body = hook, .connected = load, .spring = STRENGTH, .damper = DAMPER, .maxDistance = LENGTH});
        Simulate(world, 4);
        double low = 1e9, high = -1e9, fastest = 0;
        for (int step = 0; step < 125; ++step) {
            world.Step();
            const double distance = glm::length(world.Position(load) - Vec3(0, 5, 0));
            low = std::min(low, distance);
            high = std::max(high, distance);
            fastest = std::max(fastest, glm::length(world.LinearVelocity(load)));
        }
        // At rest the spring carries the weight, so the stretch is mass * 9.81 / STRENGTH: about
        // 0.002 for 1 kg and 0.039 for 20 kg. The midpoint evens out any small swing left.
        const double stretch = (low + high) / 2 - LENGTH;
        EXPECT_NEAR(stretch, mass * 9.81 / STRENGTH, 0.002 + 0.05 * mass * 9.81 / STRENGTH) << "mass " << mass;
        EXPECT_LT(high - low, 0.002) << "mass " << mass;
        EXPECT_LT(fastest, 0.05) << "mass " << mass;
    }
}

namespace {

struct Pile {
    std::vector<BodyId> bodies;
};

Pile BuildPile(PhysicsWorld& world) {
    Pile pile;
    AddGround(world);
    for (int i = 0; i < 40; ++i) {
        // Rows of five, as i / 5 drops the remainder: body 7 is a ball at (-0.15, 1.7, 0.1). The
        // small shifts in x and z keep the columns from being straight.
        const Vec3 at{(i % 5) * 0.9 - 2 + (i % 3) * 0.05, 0.6 + (i / 5) * 1.1, (i % 2) * 0.1};
        pile.bodies.push_back(i % 4 == 3 ? AddBall(world, at, 0.4) : AddBox(world, at, {0.8, 0.8, 0.8}));
    }
    return pile;
}

// Seven numbers per body, the position and then the rotation with w first. The restore loop in the
// test below reads them back by this layout.
std::vector<double> Snapshot(const PhysicsWorld& world, const Pile& pile) {
    std::vector<double> numbers;
    for (BodyId body : pile.bodies) {
        const Vec3 p = world.Position(body);
        const Quat q = world.Rotation(body);
        numbers.insert(numbers.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
    }
    return numbers;
}

// Compares bytes, not values, so 0.0 and -0.0 count as different. Sizes are checked first, which
// keeps memcmp within both arrays.
bool SameBits(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

} // namespace

TEST(PhysicsScenes, ASecondRunOfAPileEndsBitForBitWhereTheFirstDid) {
    // Each run starts as the game starts one: the world is reset, then stepped.
    PhysicsWorld world;
    Pile pile = BuildPile(world);
    const std::vector<double> start = Snapshot(world, pile);
    world.Reset();
    Simulate(world, 4);
    const std::vector<double> end = Snapshot(world, pile);
    // Had the pile not moved, the comparisons below would pass without proving anything.
    ASSERT_FALSE(SameBits(start, end));

    for (size_t i = 0; i < pile.bodies.size(); ++i) {
        world.SetPose(pile.bodies[i], {start[i * 7], start[i * 7 + 1], start[i * 7 + 2]},
                      Quat(start[i * 7 + 3], start[i * 7 + 4], start[i * 7 + 5], start[i * 7 + 6]));
        // The snapshot holds no velocities, so the motion left from the first run is cleared by
        // hand.
        world.SetLinearVelocity(pile.bodies[i], {0, 0, 0});
        world.SetAngularVelocity(pile.bodies[i], {0, 0, 0});
    }
    world.Reset();
    EXPECT_EQ(world.StepCount(), 0u);
    Simulate(world, 4);
    EXPECT_TRUE(SameBits(end, Snapshot(world, pile)));

    // Another world built in the same order ends in the same place too.
    PhysicsWorld other;
    // Bodies must be created in the same order here, as the snapshots are compared position by
    // position.
    Pile again = BuildPile(other);
    other.Reset();
    Simulate(other, 4);
    EXPECT_TRUE(SameBits(end, Snapshot(other, again)));
}
