// The physics world's rules: contact and trigger sequences, force modes, bodies changed live, joints.
#include "engine/physics/physics_test_world.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

namespace {

// Checks the rules of PhysicsWorld one at a time, in small worlds built for the purpose. Event
// lists cover the latest step only, so a test changes something, calls Step and then reads the
// phases, through PhasesBetween for a pair of bodies in either order or TriggerPhases for one
// trigger. Many tests switch gravity off so that the effect under test is the only motion. Others
// let gravity do the work and compare with free fall at 9.81.
std::vector<ContactPhase> PhasesBetween(const PhysicsWorld& world, BodyId a, BodyId b) {
    std::vector<ContactPhase> phases;
    for (const BodyContactEvent& e : world.ContactEvents())
        if ((e.body == a && e.other == b) || (e.body == b && e.other == a)) phases.push_back(e.phase);
    return phases;
}

// Gives one phase per collider reported by this trigger, whichever body it belongs to, so two
// colliders of one body give two entries. Empty if the trigger reported nothing in the latest
// step.
std::vector<ContactPhase> TriggerPhases(const PhysicsWorld& world, ColliderId trigger) {
    std::vector<ContactPhase> phases;
    for (const TriggerOverlapEvent& e : world.TriggerEvents())
        if (e.trigger == trigger) phases.push_back(e.phase);
    return phases;
}

using Phases = std::vector<ContactPhase>;
constexpr ContactPhase BEGAN = ContactPhase::Began, STAYED = ContactPhase::Stayed, ENDED = ContactPhase::Ended;

} // namespace

TEST(PhysicsContacts, BeginStayEveryStepEvenAsleepThenEndWithTheirPoints) {
    PhysicsWorld world;
    const BodyId ground = AddGround(world);
    // The box starts 0.1 above the ground, so the run includes a real landing and the first phase
    // seen can be BEGAN.
    const BodyId box = AddBox(world, {0, 0.6, 0}, {1, 1, 1});
    Phases seen;
    bool slept = false;
    for (int step = 0; step < 1000; ++step) {
        world.Step();
        const Phases now = PhasesBetween(world, ground, box);
        // Several points may touch, but a pair of bodies gets at most one event per step.
        ASSERT_LE(now.size(), 1u);
        if (!now.empty()) seen.push_back(now[0]);
        if (world.IsSleeping(box)) {
            slept = true;
            ASSERT_EQ(now, Phases{STAYED}) << "a sleeping body still touches";
        }
    }
    // Without this, a box that stayed awake would skip the check inside the loop and the test
    // would pass all the same.
    ASSERT_TRUE(slept);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], BEGAN);
    // No ENDED or second BEGAN may appear, so the contact must not flicker while the box settles.
    EXPECT_TRUE(std::all_of(seen.begin() + 1, seen.end(), [](ContactPhase p) { return p == STAYED; }));

    // Each point names the colliders on both sides, and the normal points toward the event's body.
    const BodyContactEvent& resting = world.ContactEvents().front();
    for (const BodyContactPoint& p : resting.points) {
        EXPECT_EQ(world.BodyOf(p.thisCollider), resting.body);
        EXPECT_EQ(world.BodyOf(p.otherCollider), resting.other);
        // Either body may be the event's own, so the expected side comes from the centres: if it
        // is the box, toward is about +1 in y, if the ground, about -1.
        const Vec3 toward = world.Position(resting.body) - world.Position(resting.other);
        EXPECT_GT(glm::dot(p.normal, toward), 0);
    }

    world.SetPose(box, {0, 5, 0}, Quat(1, 0, 0, 0));
    world.Step();
    EXPECT_EQ(PhasesBetween(world, ground, box), Phases{ENDED});
    // The ending event still carries points, although the box is already far away.
    EXPECT_FALSE(world.ContactEvents().front().points.empty());
    world.Step();
    EXPECT_TRUE(PhasesBetween(world, ground, box).empty());
}

TEST(PhysicsTriggers, EnterStayOncePerColliderPerStepAndExit) {
    PhysicsWorld world;
    const BodyId zone = world.CreateBody({.type = BodyType::Static});
    const ColliderId trigger = world.CreateCollider(zone, {.shape = Shape::Box({2, 2, 2}), .isTrigger = true});
    // A body of two colliders inside: one report for each of them.
    const BodyId pair = world.CreateBody({.type = BodyType::Kinematic});
    world.CreateCollider(pair, {.shape = Shape::Sphere(0.2), .position = {-0.3, 0, 0}});
    world.CreateCollider(pair, {.shape = Shape::Sphere(0.2), .position = {0.3, 0, 0}});
    world.Step();
    EXPECT_EQ(TriggerPhases(world, trigger), (Phases{BEGAN, BEGAN}));
    world.Step();
    EXPECT_EQ(TriggerPhases(world, trigger), (Phases{STAYED, STAYED}));
    world.SetPose(pair, {10, 0, 0}, Quat(1, 0, 0, 0));
    world.Step();
    EXPECT_EQ(TriggerPhases(world, trigger), (Phases{ENDED, ENDED}));

    // A trigger switched on around something already inside reports it.
    world.SetPose(pair, {0, 0, 0}, Quat(1, 0, 0, 0));
    // Switched off before any step sees the pair back inside, so there is no overlap to begin or
    // end and the list stays empty.
    world.SetEnabled(trigger, false);
    world.Step();
    EXPECT_TRUE(TriggerPhases(world, trigger).empty());
    world.SetEnabled(trigger, true);
    world.Step();
    EXPECT_EQ(TriggerPhases(world, trigger), (Phases{BEGAN, BEGAN}));
}

TEST(PhysicsTriggers, OnABodyItAddsNoMassAndNeverReportsItsOwnBody) {
    PhysicsWorld world;
    world.SetGravity({0, 0, 0});
    const BodyId body = AddBox(world, {0, 0, 0}, {1, 1, 1});
    const Vec3 before = world.CenterOfMass(body);
    // The sensor's centre is 3 to the side and its radius 5, so it covers its own body too. If it
    // had mass it would shift the centre of mass, and if it reported its own body there would be
    // two events below, not one.
    const ColliderId sense =
        world.CreateCollider(body, {.shape = Shape::Sphere(5), .position = {3, 0, 0}, .isTrigger = true});
    EXPECT_EQ(world.CenterOfMass(body), before);
    // The visitor is 1 from the sensor's centre, well inside, while its near side at x 3.5 stays
    // clear of the box, so no solid contact can move anything.
    const BodyId visitor = AddBall(world, {4, 0, 0}, 0.5);
    Simulate(world, 0.1);
    const std::vector<TriggerOverlapEvent>& events = world.TriggerEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].trigger, sense);
    EXPECT_EQ(world.BodyOf(events[0].other), visitor);
    EXPECT_EQ(world.Position(body), Vec3(0)); // the trigger pushed nothing
}

TEST(PhysicsTriggers, ASleepingBodyInsideKeepsReportingStay) {
    PhysicsWorld world;
    AddGround(world);
    const BodyId zone = world.CreateBody({.type = BodyType::Static, .position = {0, 0.5, 0}});
    const ColliderId trigger = world.CreateCollider(zone, {.shape = Shape::Box({3, 1, 3}), .isTrigger = true});
    const BodyId box = AddBox(world, {0, 0.5, 0}, {1, 1, 1});
    Simulate(world, 5);
    // The step after this must run with the box already asleep, or STAYED would say nothing about
    // sleeping bodies.
    ASSERT_TRUE(world.IsSleeping(box));
    world.Step();
    EXPECT_EQ(TriggerPhases(world, trigger), Phases{STAYED});
}

TEST(PhysicsForces, EachModeActsForExactlyTheNextStep) {
    struct Case {
        ForceMode mode;
        double expected; // units/s after one step, for 10 units of push on 2 kg
    };
    // Force and Impulse divide by mass; Force and Acceleration are spread over the step's length,
    // the other two act whole.
    const Case cases[] = {{ForceMode::Force, 10.0 / 2 * PhysicsWorld::STEP},
                          {ForceMode::Acceleration, 10 * PhysicsWorld::STEP},
                          {ForceMode::Impulse, 10.0 / 2},
                          {ForceMode::VelocityChange, 10}};
    for (const Case& c : cases) {
        PhysicsWorld world;
        world.SetGravity({0, 0, 0});
        const BodyId body = AddBall(world, {0, 0, 0}, 0.5);
        // With a mass of 1, Force would match Acceleration and Impulse would match VelocityChange,
        // and a mix-up would go unseen.
        world.SetMass(body, 2);
        world.AddForce(body, {10, 0, 0}, c.mode);
        EXPECT_EQ(world.LinearVelocity(body).x, 0) << "nothing acts before the step";
        world.Step();
        EXPECT_NEAR(world.LinearVelocity(body).x, c.expected, 1e-9) << int(c.mode);
        world.Step();
        EXPECT_NEAR(world.LinearVelocity(body).x, c.expected, 1e-9) << "and only for one step";
    }
}

TEST(PhysicsForces, TorquesSpinAndTheSpinCapHolds) {
    PhysicsWorld world;
    world.SetGravity({0, 0, 0});
    const BodyId body = AddBall(world, {0, 0, 0}, 0.5);
    // Spins are compared to within 1e-9, so drag must not slow them.
    world.SetAngularDrag(body, 0);
    world.AddTorque(body, {0, 0, 2}, ForceMode::VelocityChange);
    world.Step();
    EXPECT_NEAR(world.AngularVelocity(body).z, 2, 1e-9);
    // Asks for 1002 in all and gets the cap of 7.
    world.AddTorque(body, {0, 0, 1000}, ForceMode::VelocityChange);
    world.Step();
    EXPECT_NEAR(world.AngularVelocity(body).z, 7, 1e-9);
    // The cap also applies to a spin set directly, at once and without a step, and it keeps the
    // sign.
    world.SetAngularVelocity(body, {0, 0, -1000});
    EXPECT_NEAR(world.AngularVelocity(body).z, -7, 1e-9);
}

TEST(PhysicsBodies, KinematicIgnoresVelocityAndForceAndSwitchesLive) {
    PhysicsWorld world;
    const BodyId body = AddBox(world, {0, 5, 0}, {1, 1, 1});
    world.SetType(body, BodyType::Kinematic);
    world.SetLinearVelocity(body, {3, 0, 0});
    world.AddForce(body, {0, 100, 0});
    Simulate(world, 0.5);
    EXPECT_EQ(world.Position(body), Vec3(0, 5, 0));
    EXPECT_EQ(world.LinearVelocity(body), Vec3(0));
    EXPECT_EQ(world.Mass(body), 1); // still readable

    world.SetType(body, BodyType::Dynamic);
    Simulate(world, 0.5);
    // Free fall for 0.5 s covers 0.5 * 9.81 * 0.25, about 1.23, so the box should be near 3.77.
    // The earlier velocity and push must not come back with the switch.
    EXPECT_LT(world.Position(body).y, 4);
}

TEST(PhysicsBodies, ConstraintBitsReadBackAndLockTheirAxes) {
    PhysicsWorld world;
    const BodyId body = AddBox(world, {0, 5, 0}, {1, 1, 1});
    world.SetConstraints(body, FREEZE_POSITION_Y | FREEZE_ROTATION);
    EXPECT_EQ(world.Constraints(body), FREEZE_POSITION_Y | FREEZE_ROTATION);
    world.SetLinearVelocity(body, {1, 1, 1});
    world.SetAngularVelocity(body, {1, 1, 1});
    Simulate(world, 1);
    // Gravity pulls all the while, yet a frozen axis must not move at all, so the comparison is
    // exact. The free x axis still travels its full 1 unit in 1 s.
    EXPECT_EQ(world.Position(body).y, 5);
    EXPECT_NEAR(world.Position(body).x, 1, 1e-9);
    EXPECT_EQ(world.LinearVelocity(body).y, 0);
    EXPECT_EQ(world.AngularVelocity(body), Vec3(0));
}

TEST(PhysicsBodies, CenterOfMassFollowsEnabledCollidersOrIsSetByHand) {
    PhysicsWorld world;
    const BodyId body = world.CreateBody();
    world.CreateCollider(body, {.shape = Shape::Box({1, 1, 1}), .position = {-1, 0, 0}});
    const ColliderId right = world.CreateCollider(body, {.shape = Shape::Box({1, 1, 1}), .position = {2, 0, 0}});
    // Equal boxes at -1 and 2 balance at (-1 + 2) / 2 = 0.5. With the right one disabled, only the
    // -1 counts. Both are read without a step in between, so the change must show at once.
    EXPECT_NEAR(world.CenterOfMass(body).x, 0.5, 1e-12);
    world.SetEnabled(right, false);
    EXPECT_NEAR(world.CenterOfMass(body).x, -1, 1e-12);
    // A centre set by hand replaces the one worked out from the colliders. It is in the body's own
    // frame, so after the move to x 10 the world centre is at x 10 as well.
    world.SetCenterOfMass(body, {0, -0.25, 0});
    EXPECT_NEAR(world.CenterOfMass(body).y, -0.25, 1e-12);
    world.SetPose(body, {10, 0, 0}, Quat(1, 0, 0, 0));
    EXPECT_NEAR(world.WorldCenterOfMass(body).x, 10, 1e-12);
}

TEST(PhysicsBodies, LayerTableAndIgnoredPairsLetBodiesPassAndSwitchLive) {
    for (const bool byLayer : {true, false}) {
        PhysicsWorld world;
        const BodyId ground = world.CreateBody({.type = BodyType::Static, .position = {0, -0.5, 0}});
        const ColliderId floor = world.CreateCollider(ground, {.shape = Shape::Box({10, 1, 2}), .layer = 3});
        const BodyId ball = world.CreateBody({.position = {0, 1, 0}});
        const ColliderId skin = world.CreateCollider(ball, {.shape = Shape::Sphere(0.5), .layer = 5});
        // The control: it shares the floor but neither the layer nor the ignored pair, so it must
        // still land.
        const BodyId other = AddBall(world, {3, 1, 0}, 0.5); // layer 0
        if (byLayer)
            world.SetLayerCollision(5, 3, false);
        else
            world.IgnoreCollision(floor, skin);
        // The table is set as (5, 3) and read as (3, 5), so the order of layers must not matter.
        // Ignoring a pair of colliders must leave the table untouched.
        EXPECT_EQ(world.LayersCollide(3, 5), !byLayer);
        Simulate(world, 1);
        // Nothing in the way, a fall of 1 s covers about 4.9 units, from 1 to about -3.9.
        EXPECT_LT(world.Position(ball).y, -1) << (byLayer ? "layers" : "ignored pair");
        EXPECT_GT(world.Position(other).y, 0) << "others still land";

        if (byLayer)
            world.SetLayerCollision(5, 3, true);
        else
            world.IgnoreCollision(floor, skin, false);
        world.SetPose(ball, {0, 1, 0}, Quat(1, 0, 0, 0));
        // The ball is still falling at nearly 10 units/s, so its speed is cleared to make the
        // second drop start like the first.
        world.SetLinearVelocity(ball, {0, 0, 0});
        Simulate(world, 1);
        EXPECT_GT(world.Position(ball).y, 0) << "switched back on";
    }
}

TEST(PhysicsJoints, HingeToTheWorldTurnsWithinLimitsInEitherOrderAndLocksAtZero) {
    struct Case {
        double a, b;      // limits as written
        double low, high; // where the arm must stay
    };
    // The second case gives its limits in reverse order and must act as -115 to 0. In the third,
    // equal limits mean locked, not free. Bounds leave 1 degree of slack beyond the limits.
    const Case cases[] = {{-30, 30, -31, 31}, {0, -115, -116, 1}, {0, 0, -1, 1}};
    for (const Case& c : cases) {
        PhysicsWorld world;
        // An arm hanging sideways from a pin at its left end: gravity turns it clockwise (negative).
        const BodyId arm = AddBox(world, {1, 0, 0}, {2, 0.2, 0.2});
        const JointId hinge = world.CreateHinge({.body = arm, .anchor = {-1, 0, 0}});
        world.SetHingeLimits(hinge, true, c.a, c.b);
        double low = 1e9, high = -1e9;
        for (int step = 0; step < 500; ++step) {
            // Angles are sampled after every step, so a brief overshoot past a limit is caught as
            // well as the final rest.
            world.Step();
            low = std::min(low, world.HingeAngle(hinge));
            high = std::max(high, world.HingeAngle(hinge));
        }
        EXPECT_GE(low, c.low) << c.a << " " << c.b;
        EXPECT_LE(high, c.high) << c.a << " " << c.b;
        // The arm must truly reach its limit. In the second case that takes it past hanging
        // straight down, at -90, to within 2 degrees of -115.
        EXPECT_LT(low, c.low + 3) << "it falls to its lower limit";
        // The arm's left end, worked out from its pose, should still be at the world's origin,
        // where the pin was made.
        EXPECT_NEAR(glm::length(world.Position(arm) + world.Rotation(arm) * Vec3(-1, 0, 0)), 0, 0.01)
            << "the pin holds";
    }
}

TEST(PhysicsJoints, HingeAngleIsSignedFromRestAndItsSpringFindsTheTarget) {
    PhysicsWorld world;
    world.SetGravity({0, 0, 0});
    const BodyId wheel = AddBox(world, {2, 3, 0}, {1, 1, 1});
    const JointId hinge = world.CreateHinge({.body = wheel});
    world.SetAngularVelocity(wheel, {0, 0, 1}); // positive about +z
    Simulate(world, 0.2);
    // About 1 rad/s for 0.2 s is some 11 degrees; the same turn in radians would be 0.2 and fail
    // here.
    EXPECT_GT(world.HingeAngle(hinge), 5);
    EXPECT_GT(world.HingeVelocity(hinge), 0);

    // The wheel is still turning the positive way, so the spring has to stop it and bring it back
    // through zero to -40.
    world.SetHingeSpring(hinge, true, 50, 5, -40);
    Simulate(world, 5);
    EXPECT_NEAR(world.HingeAngle(hinge), -40, 0.5);
}

TEST(PhysicsJoints, SlackSpringPullsOnlyBeyondItsLengthAndNotAtStrengthZero) {
    PhysicsWorld world;
    const BodyId hook = world.CreateBody({.type = BodyType::Kinematic, .position = {0, 5, 0}});
    const BodyId load = AddBall(world, {0, 4.5, 0}, 0.2);
    const JointId rope =
        world.CreateSpring({.body = hook, .connected = load, .spring = 5000, .damper = 50, .maxDistance = 2});
    // Slack: falls freely while closer than the rope's length.
    Simulate(world, 0.2);
    EXPECT_NEAR(world.Position(load).y, 4.5 - 0.5 * 9.81 * 0.2 * 0.2, 0.01);
    Simulate(world, 2);
    // Hangs 2 below the hook at y 5. The stretch under its weight is 9.81 / 5000, about 0.002,
    // which fits the tolerance.
    EXPECT_NEAR(world.Position(load).y, 3, 0.01);

    // Shortened live, it pulls the load up.
    world.SetSpringMaxDistance(rope, 1);
    Simulate(world, 2);
    EXPECT_NEAR(world.Position(load).y, 4, 0.01);

    // Strength 0 is no rope at all.
    world.SetSpring(rope, 0, 0);
    // In 1 s of free fall the load drops about 4.9 from y 4, ending below 0. The shorter length
    // still set on the joint must not hold it.
    Simulate(world, 1);
    EXPECT_LT(world.Position(load).y, 0);
}

TEST(PhysicsJoints, TiedBodiesTouchUnlessTheJointSaysNot) {
    for (const bool collide : {true, false}) {
        PhysicsWorld world;
        world.SetGravity({0, 0, 0});
        const BodyId a = AddBall(world, {-1, 0, 0}, 0.5);
        const BodyId b = AddBall(world, {1, 0, 0}, 0.5);
        // The balls start 2 apart and the spring pulls only beyond 5, so it stays slack and only
        // enableCollision makes a difference.
        world.CreateSpring(
            {.body = a, .connected = b, .spring = 100, .damper = 1, .maxDistance = 5, .enableCollision = collide});
        world.SetLinearVelocity(a, {2, 0, 0});
        // Unhindered, the first ball goes 3 units, from -1 to 2, and passes the second at 1.
        Simulate(world, 1.5);
        // Touching, the first ball stops at the second; passing through, it overtakes it.
        EXPECT_EQ(world.Position(a).x < world.Position(b).x, collide) << collide;
    }
}

TEST(PhysicsJoints, AHingeBetweenTwoBodiesReadsTheTurnOfOneAgainstTheOther) {
    PhysicsWorld world;
    world.SetGravity({0, 0, 0});
    const BodyId frame = AddBox(world, {0, 0, 0}, {1, 1, 1});
    const BodyId door = AddBox(world, {1.5, 0, 0}, {2, 1, 0.1});
    // The anchor is in the door's frame, so the pin is at x 0.5, where the door's edge meets the
    // frame's face.
    const JointId hinge =
        world.CreateHinge({.body = door, .connected = frame, .anchor = {-1, 0, 0}, .axis = {0, 1, 0}});
    // Both turn together: no angle between them.
    world.SetAngularVelocity(frame, {0, 1, 0});
    world.SetAngularVelocity(door, {0, 1, 0});
    Simulate(world, 0.3);
    // A hinge that measured the door against the world, not the frame, could read up to 17 degrees
    // here.
    EXPECT_NEAR(world.HingeAngle(hinge), 0, 1);
    world.SetHingeLimits(hinge, true, 0, 0);
    // Only the door is spun now. Free, 3 rad/s for 0.5 s would open it by about 86 degrees; the
    // lock has to make the frame turn along.
    world.SetAngularVelocity(door, {0, 3, 0});
    Simulate(world, 0.5);
    EXPECT_NEAR(world.HingeAngle(hinge), 0, 2) << "locked";
}

TEST(PhysicsTriggers, ASensorAddedToABodyMidRunLeavesItsMotionAsItWas) {
    // A box tipping over on the ground beside another: contacts on several bodies carry over from step
    // to step. The same run with a sensor added to the box halfway must go exactly the same way.
    const auto run = [](bool addSensor) {
        PhysicsWorld world;
        AddGround(world);
        const BodyId box = AddBox(world, {0, 0.6, 0}, {1, 1.2, 1});
        const BodyId other = AddBox(world, {0.9, 0.5, 0}, {0.6, 1, 1});
        // Negative about z tips the box toward +x, where the other one stands 0.1 away, so the two
        // bodies also come to touch each other.
        world.SetAngularVelocity(box, {0, 0, -2});
        for (int step = 0; step < 250; ++step) {
            if (addSensor && step == 60) world.CreateCollider(box, {.shape = Shape::Sphere(5), .isTrigger = true});
            world.Step();
        }
        return std::pair{world.Position(box), world.Position(other)};
    };
    // Both positions are compared exactly: a sensor that altered mass or the solving of contacts
    // even slightly would show.
    EXPECT_EQ(run(true), run(false));
}

TEST(PhysicsJoints, AHingeLyingOnItsLimitOpensToAPushAwayFromIt) {
    // A lid on a pin at its left end falls shut onto its lower limit; a ball thrown up from under it then
    // swings it open. Its limit keeps it from falling further, never from opening.
    const double lowerLimits[] = {0, -5};
    for (const double lower : lowerLimits)
        for (const double fromPin : {0.15, 0.5}) {
            SCOPED_TRACE(::testing::Message() << "limit " << lower << ", hit " << fromPin << " from the pin");
            PhysicsWorld world;
            const BodyId lid = AddBox(world, {0, 1, 0}, {1.2, 0.1, 1});
            const JointId hinge = world.CreateHinge({.body = lid, .anchor = {-0.6, 0, 0}});
            world.SetHingeLimits(hinge, true, lower, 120);
            // From level, gravity turns the lid the negative way, so with limit 0 it lies on its
            // limit from the start and with -5 it first drops 5 degrees.
            Simulate(world, 3);
            EXPECT_NEAR(world.HingeAngle(hinge), lower, 0.1) << "shut on its limit";
            // Added only now, as there is no ground and it would fall away while the lid settles.
            // Its top at 0.9 is just clear of the lid: with limit -5 and 0.5 from the pin, the
            // underside is at about 0.906.
            const BodyId ball = AddBall(world, {-0.6 + fromPin, 0.7, 0}, 0.2);
            world.SetLinearVelocity(ball, {0, 6, 0});
            double widest = -1e9;
            for (int step = 0; step < 200; ++step) {
                world.Step();
                widest = std::max(widest, world.HingeAngle(hinge));
            }
            // The lid may fall shut again, so the widest angle counts. Near the pin the ball has a
            // short lever and less is asked: with limit -5 the lid must pass -1 for the near hit
            // and 20 for the far one.
            EXPECT_GT(widest, lower + (fromPin < 0.3 ? 4 : 25)) << "it swings open";
        }
}
