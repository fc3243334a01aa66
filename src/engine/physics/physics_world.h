#pragma once
/// The rigid-body world: bodies made of colliders, joints, contacts, triggers and queries.
///
///     PhysicsWorld world;
///     BodyId ball = world.CreateBody({.position = {0, 5, 0}});
///     world.CreateCollider(ball, {.shape = Shape::Sphere(0.5)});
///     for (int i = 0; i < 125; ++i) world.Step();   // one second
///
/// Everything is held by handle. A body owns a compound of colliders, each with its own pose, scale (negative
/// mirrors), layer and material; trigger colliders on a body add no mass and follow it. A body's mass
/// properties come from its enabled solid colliders only.
///
/// Queries read the live poses: a body or collider moved a moment ago is hit where it is now, without a
/// step, and shapes are tested exactly, with no collision margin, so that a box scaled to 0.000075 or zero
/// deep is still hit where it is drawn.
///
/// A run is repeatable: `Reset()` rebuilds the library's state from the bodies in the order they were made,
/// so the same bodies made in the same order and stepped the same way end bit for bit in the same place.
/// Adding, removing or changing a trigger collider on a body leaves the body itself as it is (its contacts
/// and its place in the solver's order), so a sensor that appears in the middle of a run changes nothing.

#include "engine/physics/physics_types.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class PhysicsWorld {
public:
    /// Seconds per step. A balloon's lift cancels its weight only at this step.
    static constexpr double STEP = 0.008;
    static constexpr int LAYER_COUNT = 32;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // --- The world

    /// Advances everything by `STEP` seconds and gathers that step's contact and trigger events.
    void Step();
    /// Steps taken since the world was made or last reset.
    uint64_t StepCount() const;
    /// Rebuilds the library's state from the current bodies, in creation order, and sets the step count to 0.
    /// Bodies keep their poses and velocities; what the library cached (contacts, islands) is forgotten.
    void Reset();
    void SetGravity(const Vec3& gravity);
    Vec3 Gravity() const;

    /// Whether colliders on two layers meet. All pairs meet until told otherwise.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const;
    /// Stops (or restarts) contacts between two particular colliders, at once.
    void IgnoreCollision(ColliderId a, ColliderId b, bool ignore = true);
    bool IsIgnoringCollision(ColliderId a, ColliderId b) const;

    /// Contact and trigger events of the last step, in a fixed order.
    const std::vector<BodyContactEvent>& ContactEvents() const;
    const std::vector<TriggerOverlapEvent>& TriggerEvents() const;

    // --- Bodies

    BodyId CreateBody(const BodySettings& settings = {});
    /// Destroys a body, its colliders and its joints. Its contacts end silently.
    void DestroyBody(BodyId body);
    bool IsValid(BodyId body) const;
    size_t BodyCount() const;

    BodyType GetType(BodyId body) const;
    /// Switches between static, kinematic and dynamic, keeping pose and (for dynamic) velocity.
    void SetType(BodyId body, BodyType type);

    Vec3 Position(BodyId body) const;
    Quat Rotation(BodyId body) const;
    /// Teleports the body's origin: no sweep, and velocity is kept.
    void SetPose(BodyId body, const Vec3& position, const Quat& rotation);

    Vec3 LinearVelocity(BodyId body) const;
    /// Units/s. Ignored on kinematic and static bodies.
    void SetLinearVelocity(BodyId body, const Vec3& velocity);
    Vec3 AngularVelocity(BodyId body) const;
    /// Rad/s, world axes. Ignored on kinematic and static bodies.
    void SetAngularVelocity(BodyId body, const Vec3& velocity);
    /// Velocity of the body's material at a world point.
    Vec3 PointVelocity(BodyId body, const Vec3& point) const;

    double Mass(BodyId body) const;
    void SetMass(BodyId body, double mass);
    double Drag(BodyId body) const;
    void SetDrag(BodyId body, double drag);
    double AngularDrag(BodyId body) const;
    void SetAngularDrag(BodyId body, double drag);
    double MaxAngularVelocity(BodyId body) const;
    void SetMaxAngularVelocity(BodyId body, double radiansPerSecond);
    double SleepThreshold(BodyId body) const;
    void SetSleepThreshold(BodyId body, double energyPerKg);
    bool UseGravity(BodyId body) const;
    void SetUseGravity(BodyId body, bool use);
    uint8_t Constraints(BodyId body) const;
    void SetConstraints(BodyId body, uint8_t constraints);

    /// Centre of mass in the body's frame: from the colliders, unless set by hand.
    Vec3 CenterOfMass(BodyId body) const;
    void SetCenterOfMass(BodyId body, const Vec3& local);
    /// Goes back to the centre of mass of the colliders.
    void ResetCenterOfMass(BodyId body);
    Vec3 WorldCenterOfMass(BodyId body) const;

    bool IsSleeping(BodyId body) const;
    void WakeUp(BodyId body);
    void Sleep(BodyId body);

    /// World-space force at the centre of mass; see `ForceMode`.
    void AddForce(BodyId body, const Vec3& force, ForceMode mode = ForceMode::Force);
    /// World-space force at a world point: also turns the body.
    void AddForceAtPosition(BodyId body, const Vec3& force, const Vec3& point, ForceMode mode = ForceMode::Force);
    /// World-space torque; Acceleration and VelocityChange read it as angular, whatever the inertia.
    void AddTorque(BodyId body, const Vec3& torque, ForceMode mode = ForceMode::Force);

    void SetUserData(BodyId body, uint64_t data);
    uint64_t UserData(BodyId body) const;

    // --- Colliders

    ColliderId CreateCollider(BodyId body, const ColliderSettings& settings);
    void DestroyCollider(ColliderId collider);
    bool IsValid(ColliderId collider) const;
    BodyId BodyOf(ColliderId collider) const;
    /// Moves a collider to another body, keeping its settings; its place is then relative to the new body.
    void MoveCollider(ColliderId collider, BodyId body, const Vec3& position, const Quat& rotation, const Vec3& scale);

    void SetColliderPlace(ColliderId collider, const Vec3& position, const Quat& rotation, const Vec3& scale);
    void SetShape(ColliderId collider, const Shape& shape);
    const Shape& GetShape(ColliderId collider) const;
    void SetEnabled(ColliderId collider, bool enabled);
    bool IsEnabled(ColliderId collider) const;
    void SetTrigger(ColliderId collider, bool isTrigger);
    bool IsTrigger(ColliderId collider) const;
    void SetLayer(ColliderId collider, int layer);
    int Layer(ColliderId collider) const;
    void SetMaterial(ColliderId collider, const PhysicsMaterial& material);
    const PhysicsMaterial& Material(ColliderId collider) const;
    /// The collider's exact world box, from the live pose.
    Bounds WorldBounds(ColliderId collider) const;

    void SetUserData(ColliderId collider, uint64_t data);
    uint64_t UserData(ColliderId collider) const;

    // --- Joints

    JointId CreateHinge(const HingeSettings& settings);
    JointId CreateSpring(const SpringSettings& settings);
    void DestroyJoint(JointId joint);
    bool IsValid(JointId joint) const;

    /// Degrees turned since the hinge was made, signed: positive is a turn of the body by a positive angle
    /// about the hinge axis, relative to the connected body.
    double HingeAngle(JointId hinge) const;
    /// Degrees per second, with the same sign.
    double HingeVelocity(JointId hinge) const;
    /// Limits in degrees, in either order; (0, 0) locks the hinge.
    void SetHingeLimits(JointId hinge, bool use, double minDegrees, double maxDegrees);
    /// A spring that turns the hinge toward `targetDegrees` with `spring` N*m per radian and `damper`.
    void SetHingeSpring(JointId hinge, bool use, double spring, double damper, double targetDegrees);

    void SetSpring(JointId spring, double strength, double damper);
    void SetSpringMaxDistance(JointId spring, double maxDistance);
    double SpringMaxDistance(JointId spring) const;
    void SetSpringAnchors(JointId spring, const Vec3& anchor, const Vec3& connectedAnchor);
    void SetJointCollision(JointId joint, bool enableCollision);

    // --- Queries (live poses, exact shapes, no margin)

    /// Nearest collider along the ray within `maxDistance`.
    std::optional<QueryHit> Raycast(const Ray& ray, double maxDistance, const QueryFilter& filter = {}) const;
    /// Every collider along the ray, one hit each, nearest first.
    std::vector<QueryHit> RaycastAll(const Ray& ray, double maxDistance, const QueryFilter& filter = {}) const;
    /// A sphere of `radius` moved along the ray; colliders it starts in are hit at distance 0.
    std::optional<QueryHit> SphereCast(const Ray& ray, double radius, double maxDistance,
                                       const QueryFilter& filter = {}) const;
    std::vector<QueryHit> SphereCastAll(const Ray& ray, double radius, double maxDistance,
                                        const QueryFilter& filter = {}) const;
    /// Every collider met when all of `body`'s enabled solid colliders move by `direction` * `maxDistance`,
    /// one hit each, nearest first. Only the filter chooses; the layer table is not asked. The body's own
    /// colliders are never hit.
    std::vector<QueryHit> SweepAll(BodyId body, const Vec3& direction, double maxDistance,
                                   const QueryFilter& filter = {}) const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace engine
