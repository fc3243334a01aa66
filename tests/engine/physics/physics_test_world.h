#pragma once
// Small builders for physics tests: one call per body, and a way to let time pass.
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

namespace engine::testing {

inline BodyId AddBox(PhysicsWorld& world, const Vec3& position, const Vec3& size, BodyType type = BodyType::Dynamic,
                     const PhysicsMaterial& material = {}) {
    const BodyId body = world.CreateBody({.type = type, .position = position});
    world.CreateCollider(body, {.shape = Shape::Box(size), .material = material});
    return body;
}

inline BodyId AddBall(PhysicsWorld& world, const Vec3& position, double radius, const PhysicsMaterial& material = {}) {
    const BodyId body = world.CreateBody({.position = position});
    world.CreateCollider(body, {.shape = Shape::Sphere(radius), .material = material});
    return body;
}

/// Ground whose top is at y 0.
inline BodyId AddGround(PhysicsWorld& world, const PhysicsMaterial& material = {}) {
    return AddBox(world, {0, -0.5, 0}, {60, 1, 4}, BodyType::Static, material);
}

inline void Simulate(PhysicsWorld& world, double seconds) {
    const int steps = int(std::lround(seconds / PhysicsWorld::STEP));
    for (int i = 0; i < steps; ++i) world.Step();
}

/// Angle of a body's up axis from the vertical, in degrees.
inline double Tilt(const PhysicsWorld& world, BodyId body) {
    const Vec3 up = world.Rotation(body) * Vec3(0, 1, 0);
    return std::acos(std::clamp(up.y, -1.0, 1.0)) * math::RAD2DEG;
}

} // namespace engine::testing
