/*
 * Mirrors a hinge's settings between component fields and the joint in the physics world. Create
 * hands over all fields when the joint is made; the setters store first and then update a live
 * joint.
 */
#include "engine/physics/hinge_joint.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

REGISTER_COMPONENT(HingeJoint);

void HingeJoint::Describe(Fields& fields) {
    Joint::Describe(fields);
    fields("axis", axis)("useLimits", useLimits)("minLimit", minLimit)("maxLimit", maxLimit)("useSpring", useSpring)(
        "spring", spring)("damper", damper)("targetAngle", targetAngle);
}

JointId HingeJoint::Create(PhysicsWorld& world, Rigidbody& body) {
    // The anchor and axis in the body's unscaled frame.
    const Transform& t = transform();
    // Taking off position and rotation but not scale leaves the anchor and axis in the units the
    // world's bodies use.
    const Quat toBody = glm::conjugate(t.Rotation());
    const Vec3 anchorInBody = toBody * (t.TransformPoint(anchor) - t.Position());
    const Vec3 axisInBody = toBody * t.TransformVector(axis);
    const JointId id = world.CreateHinge({.body = body.Id(),
                                          .connected = connectedBody ? connectedBody->Id() : BodyId{},
                                          .anchor = anchorInBody,
                                          .axis = axisInBody,
                                          .enableCollision = enableCollision});
    // Sent even when switched off, so the new joint starts with exactly the state of the fields.
    world.SetHingeLimits(id, useLimits, minLimit, maxLimit);
    world.SetHingeSpring(id, useSpring, spring, damper, targetAngle);
    return id;
}

double HingeJoint::Angle() const {
    auto* w = Live();
    // With no live joint the angle reads as 0, which a caller cannot tell from a hinge at rest.
    return w ? w->HingeAngle(Id()) : 0;
}
double HingeJoint::AngularVelocity() const {
    auto* w = Live();
    return w ? w->HingeVelocity(Id()) : 0;
}
void HingeJoint::SetLimits(bool use, double minDegrees, double maxDegrees) {
    useLimits = use;
    minLimit = minDegrees;
    maxLimit = maxDegrees;
    // The fields above are already set, so without a live joint the limits wait for the next
    // Create.
    if (auto* w = Live()) w->SetHingeLimits(Id(), use, minDegrees, maxDegrees);
}
void HingeJoint::SetSpring(bool use, double strength, double damping, double targetDegrees) {
    useSpring = use;
    spring = strength;
    damper = damping;
    targetAngle = targetDegrees;
    if (auto* w = Live()) w->SetHingeSpring(Id(), use, strength, damping, targetDegrees);
}

} // namespace engine
