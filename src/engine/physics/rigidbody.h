#pragma once
/// Makes its object move by physics. Every collider below it (down to the next body) is part of it, and
/// mass properties come from those that are enabled. After each step the body's pose is written to its
/// transform; writing the transform teleports the body.
///
///     Ref<Rigidbody> body = GetComponent<Rigidbody>();
///     body->AddForce({0, 20, 0});                       // newtons, for exactly the next step
///     body->AddForce({3, 0, 0}, ForceMode::VelocityChange);
///
/// Forces and torques added between steps act at the next step only. Velocity writes to a kinematic body
/// are ignored.

#include "engine/physics/physics_types.h"
#include "engine/scene/component.h"

#include <optional>
#include <vector>

namespace engine {

class Collider;
class PhysicsWorld;
struct RaycastHit;

class Rigidbody : public Component {
public:
    double mass = 1;               // kg; kinematic bodies keep it readable
    double drag = 0;               // 1/s
    double angularDrag = 0.05;     // 1/s
    double maxAngularVelocity = 7; // rad/s; spin is cut back to this every step
    double sleepThreshold = 0.005; // kinetic energy per kg, (units/s)^2; higher sleeps sooner
    bool useGravity = true;
    bool isKinematic = false;
    int constraints = 0; // `Constraint` bits

    void Describe(Fields& fields) override;

    Vec3 Velocity() const;
    void SetVelocity(const Vec3& velocity);
    /// Rad/s about world axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(const Vec3& velocity);
    Vec3 PointVelocity(const Vec3& worldPoint) const;

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    /// A torque about the body's own axes.
    void AddRelativeTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    /// In the body's own frame, from the colliders unless set.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(const Vec3& local);
    void ResetCenterOfMass();
    Vec3 WorldCenterOfMass() const;

    /// Every collider met when all of this body's solid colliders move `distance` along `direction`, nearest
    /// first, one hit each. Only the mask chooses: the layer table is not asked.
    std::vector<RaycastHit> SweepTestAll(const Vec3& direction, double distance, uint32_t layerMask = 0xffffffffu,
                                         bool includeTriggers = true) const;

    BodyId Id() const { return _id; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsSystem;
    BodyType Type() const { return isKinematic ? BodyType::Kinematic : BodyType::Dynamic; }
    /// What must be up to date in the world before it is asked: this body's pose and settings; those and its
    /// colliders (for what its shape decides); or the whole scene (for queries).
    enum class Reach { Body, Colliders, Scene };
    PhysicsWorld* Live(Reach reach = Reach::Body) const;
    BodyId _id;
    uint64_t _version = 0;
    std::optional<Vec3> _centerOfMass;
};

} // namespace engine
