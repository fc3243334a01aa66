#pragma once
/// What a component hears when its body touches another: the colliders on both sides of every point.

#include "engine/core/math.h"

#include <vector>

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

struct ContactPoint {
    Collider* thisCollider = nullptr; // on the object that hears of the contact
    Collider* otherCollider = nullptr;
    Vec3 point{0};         // world
    Vec3 normal{0, 1, 0};  // world, unit, from the other collider toward this one
    double separation = 0; // negative while the two overlap
};

struct Contact {
    Collider* collider = nullptr;      // this side's collider of the first point
    Collider* otherCollider = nullptr; // the other side's collider of the first point
    Rigidbody* rigidbody = nullptr;    // this side's body, or null for a collider without one
    Rigidbody* otherRigidbody = nullptr;
    SceneObject* otherObject = nullptr; // the other body's object (or the other collider's, without a body)
    Vec3 relativeVelocity{0};           // this side's velocity minus the other's, before the step
    std::vector<ContactPoint> points;

    /// How hard the two met, in units/s.
    double Speed() const { return glm::length(relativeVelocity); }
};

} // namespace engine
