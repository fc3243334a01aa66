#pragma once
/// The vocabulary of the physics world: handles, shapes, settings, contacts and query hits.
///
/// Units are the world's: lengths in units, time in seconds, mass in kilograms, angles in degrees
/// wherever a person sets them (hinge limits) and radians per second for angular speeds.

#include "engine/core/math.h"

#include <cstdint>
#include <vector>

namespace engine {

/// A handle to something in a `PhysicsWorld`: a slot and a generation, so that a stale handle never reaches
/// a newer object in the same slot. A default handle is none.
template <typename Tag>
struct PhysicsId {
    uint32_t index = 0; // slot + 1; 0 is none
    uint32_t generation = 0;

    explicit operator bool() const { return index != 0; }
    friend bool operator==(const PhysicsId&, const PhysicsId&) = default;
    friend auto operator<=>(const PhysicsId&, const PhysicsId&) = default;
};
using BodyId = PhysicsId<struct BodyTag>;
using ColliderId = PhysicsId<struct ColliderTag>;
using JointId = PhysicsId<struct JointTag>;

/// Static bodies never move by themselves; kinematic bodies move only when told to and push dynamic ones;
/// dynamic bodies are moved by the solver.
enum class BodyType { Static, Kinematic, Dynamic };

/// How `AddForce` and `AddTorque` read their vector. All four act at the next step, never at once:
/// reading the velocity back before that step still gives the old value.
enum class ForceMode {
    Force,          // newtons, acting through the whole next step
    Acceleration,   // units/s^2 whatever the mass, through the whole next step
    Impulse,        // newton-seconds, all at once at the next step
    VelocityChange, // units/s whatever the mass, all at once at the next step
};

/// Per-axis locks, in world axes. Read back exactly as set.
enum Constraint : uint8_t {
    FREEZE_POSITION_X = 1 << 0,
    FREEZE_POSITION_Y = 1 << 1,
    FREEZE_POSITION_Z = 1 << 2,
    FREEZE_ROTATION_X = 1 << 3,
    FREEZE_ROTATION_Y = 1 << 4,
    FREEZE_ROTATION_Z = 1 << 5,
    FREEZE_POSITION = FREEZE_POSITION_X | FREEZE_POSITION_Y | FREEZE_POSITION_Z,
    FREEZE_ROTATION = FREEZE_ROTATION_X | FREEZE_ROTATION_Y | FREEZE_ROTATION_Z,
    FREEZE_ALL = FREEZE_POSITION | FREEZE_ROTATION,
};

/// How two colliders' friction or bounciness make the value of their contact. When the two colliders ask
/// for different rules, the later one in this list wins.
enum class Combine { Average, Minimum, Multiply, Maximum };

/// Surface of a collider.
struct PhysicsMaterial {
    float friction = 0.6f; // Coulomb coefficient; the world's default
    float bounciness = 0;  // 0 keeps no speed, 1 keeps all of it
    Combine frictionCombine = Combine::Average;
    Combine bounceCombine = Combine::Average;
    friend bool operator==(const PhysicsMaterial&, const PhysicsMaterial&) = default;
};

enum class ShapeKind { Box, Sphere, Capsule, Mesh };

/// A shape in its collider's own frame, before the collider's scale.
struct Shape {
    ShapeKind kind = ShapeKind::Box;
    Vec3 center{0};                // offset in the collider's frame
    Vec3 size{1};                  // box: full edge lengths; any may be 0
    double radius = 0.5;           // sphere and capsule
    double height = 2;             // capsule: end to end, caps included
    int direction = 1;             // capsule: its long axis, 0 x, 1 y, 2 z
    std::vector<Vec3> vertices;    // mesh
    std::vector<uint32_t> indices; // mesh: three per triangle
    bool convex = false;           // mesh: collide as its convex hull (a moving body's mesh always does)

    static Shape Box(const Vec3& size, const Vec3& center = Vec3(0)) {
        Shape s;
        s.kind = ShapeKind::Box;
        s.size = size;
        s.center = center;
        return s;
    }
    static Shape Sphere(double radius, const Vec3& center = Vec3(0)) {
        Shape s;
        s.kind = ShapeKind::Sphere;
        s.radius = radius;
        s.center = center;
        return s;
    }
    static Shape Capsule(double radius, double height, int direction = 1, const Vec3& center = Vec3(0)) {
        Shape s;
        s.kind = ShapeKind::Capsule;
        s.radius = radius;
        s.height = height;
        s.direction = direction;
        s.center = center;
        return s;
    }
    static Shape Mesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices, bool convex) {
        Shape s;
        s.kind = ShapeKind::Mesh;
        s.vertices = std::move(vertices);
        s.indices = std::move(indices);
        s.convex = convex;
        return s;
    }
};

/// How a body starts. Everything can also be changed later.
struct BodySettings {
    BodyType type = BodyType::Dynamic;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    double mass = 1;               // kg; kept and readable on kinematic bodies too
    double drag = 0;               // 1/s: linear speed lost per second, as a fraction
    double angularDrag = 0.05;     // 1/s: the same for spin
    double maxAngularVelocity = 7; // rad/s: spin beyond this is cut back every step
    // Kinetic energy per kg, (units/s)^2. At the default a body falls asleep after two seconds slower than
    // 0.8 units/s and 1 rad/s; those speeds scale with the square root of this.
    double sleepThreshold = 0.005;
    bool useGravity = true;
    uint8_t constraints = 0; // `Constraint` bits
    uint64_t userData = 0;
};

/// A collider's place on its body: position and rotation relative to the body's origin, then a scale in
/// the collider's own frame. A negative scale mirrors; a zero or tiny one is allowed.
struct ColliderSettings {
    Shape shape{};
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    PhysicsMaterial material{};
    int layer = 0; // 0..31
    bool isTrigger = false;
    bool enabled = true;
    uint64_t userData = 0;
};

/// A hinge turns `body` about one axis through `anchor` (in the body's frame) relative to `connected`, or
/// to the world when `connected` is none.
struct HingeSettings {
    BodyId body{};
    BodyId connected{};
    Vec3 anchor{0};
    Vec3 axis{0, 0, 1};
    bool enableCollision = false; // may the two bodies touch each other
};

/// A slack spring between `anchor` on `body` and `connectedAnchor` on `connected` (or a world point when
/// `connected` is none). Below `maxDistance` it pulls not at all; beyond, it pulls back with `spring`
/// newtons per unit and `damper` newton-seconds per unit. It is solved with the contacts, so it stays calm
/// on light bodies.
struct SpringSettings {
    BodyId body{};
    BodyId connected{};
    Vec3 anchor{0};
    Vec3 connectedAnchor{0};
    double spring = 10;
    double damper = 0.2;
    double maxDistance = 0;
    bool enableCollision = true;
};

/// One point of touch between two bodies.
struct BodyContactPoint {
    ColliderId thisCollider;  // on the event's `body`
    ColliderId otherCollider; // on the event's `other`
    Vec3 point{0};            // world, midway between the two surfaces
    Vec3 normal{0, 1, 0};     // world, unit, pointing from `other` toward `body`
    double separation = 0;    // negative when the surfaces overlap
};

enum class ContactPhase { Began, Stayed, Ended };

/// Two bodies touching, as seen after a step. `Stayed` comes every step while they touch, even when both
/// rest or sleep; `Ended` lists the points they had last.
struct BodyContactEvent {
    ContactPhase phase = ContactPhase::Began;
    BodyId body{};
    BodyId other;
    Vec3 relativeVelocity{0}; // body's velocity minus other's, before the step
    std::vector<BodyContactPoint> points;
};

/// One collider inside a trigger. There is at most one event per trigger and collider each step; two
/// triggers overlapping make one event for each of them.
struct TriggerOverlapEvent {
    ContactPhase phase = ContactPhase::Began;
    ColliderId trigger;
    ColliderId other;
};

/// Which colliders a query may see.
struct QueryFilter {
    uint32_t layerMask = 0xffffffffu;
    bool includeTriggers = true;
    /// Rays only: report a collider that contains the ray's origin (at distance 0). Off, such a collider is
    /// passed through, as a ray fired from a muzzle inside its own gun or off a mirror's face must be.
    bool hitStartInside = false;
};

/// What a ray or sweep met. A sweep that starts already touching reports distance 0.
struct QueryHit {
    ColliderId collider;
    BodyId body{};
    Vec3 point{0};
    Vec3 normal{0};
    double distance = 0;
};

} // namespace engine
