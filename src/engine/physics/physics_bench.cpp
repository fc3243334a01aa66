/*
 * Times the same pile of boxes on bare Bullet and through `PhysicsWorld`, so that the two can be
 * compared. Both runs take box positions from one function, use ground and boxes of equal size and
 * advance by the same fixed step. The clock covers the stepping loop alone, not building or
 * tearing down.
 */
#include "engine/physics/physics_bench.h"

#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace engine {

namespace {

// The pile: boxes of 1 unit in rows of 20, a little apart, over wide ground.
constexpr int ROW = 20;
constexpr double GAP = 1.1;
constexpr int ROUNDS = 3;

// Fills a row along x, then starts the next one above it. Box 0 is at x -11, y 0.5, just touching
// the ground's top at 0; box 21 is column 1 of row 1, at x -9.9, y 1.6.
Vec3 Slot(int i) { return {(i % ROW) * GAP - ROW * GAP / 2, 0.5 + (i / ROW) * GAP, 0}; }

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double Bare(int bodies, int steps) {
    // The world keeps pointers to these parts, so they are declared before it: locals are
    // destroyed in reverse order, and the parts must outlive it.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setGravity(btVector3(0, -9.81, 0));
    // Bullet takes half extents, so this is the same 100 by 1 by 10 ground that the engine run
    // makes.
    btBoxShape groundShape(btVector3(50, 0.5, 5));
    btRigidBody ground(0, nullptr, &groundShape);
    ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5, 0)));
    world.addRigidBody(&ground);
    btBoxShape box(btVector3(0.5, 0.5, 0.5));
    btVector3 inertia;
    box.calculateLocalInertia(1, inertia);
    std::vector<std::unique_ptr<btRigidBody>> pile;
    for (int i = 0; i < bodies; ++i) {
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &box, inertia);
        const Vec3 at = Slot(i);
        info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z));
        pile.push_back(std::make_unique<btRigidBody>(info));
        world.addRigidBody(pile.back().get());
    }
    const auto start = std::chrono::steady_clock::now();
    // With zero substeps Bullet takes one step of exactly the time given, instead of saving up
    // time and splitting it.
    for (int i = 0; i < steps; ++i) world.stepSimulation(PhysicsWorld::STEP, 0, PhysicsWorld::STEP);
    const double seconds = Seconds(start);
    // The world holds bare pointers, and the pile is destroyed before it, so the bodies are taken
    // out first.
    for (auto& body : pile) world.removeRigidBody(body.get());
    world.removeRigidBody(&ground);
    return seconds;
}

double Engine(int bodies, int steps) {
    PhysicsWorld world;
    const BodyId ground = world.CreateBody({.type = BodyType::Static, .position = {0, -0.5, 0}});
    world.CreateCollider(ground, {.shape = Shape::Box({100, 1, 10}), .material = {}});
    for (int i = 0; i < bodies; ++i) {
        const BodyId body = world.CreateBody({.position = Slot(i)});
        world.CreateCollider(body, {.shape = Shape::Box({1, 1, 1}), .material = {}});
    }
    world.Reset();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) world.Step();
    return Seconds(start);
}

} // namespace

double PhysicsCost::SpeedOverRealTime() const {
    // An unmeasured cost gives 0 instead of a division by zero.
    return engineSeconds > 0 ? steps * PhysicsWorld::STEP / engineSeconds : 0;
}

PhysicsCost PhysicsBench::MeasurePile(int bodies, int steps) {
    PhysicsCost cost;
    cost.bodies = bodies;
    cost.steps = steps;
    // Turn about, keeping the best of each: other work on the machine only ever adds time.
    cost.bareSeconds = cost.engineSeconds = 1e30;
    for (int round = 0; round < ROUNDS; ++round) {
        cost.bareSeconds = std::min(cost.bareSeconds, Bare(bodies, steps));
        cost.engineSeconds = std::min(cost.engineSeconds, Engine(bodies, steps));
    }
    return cost;
}

} // namespace engine
