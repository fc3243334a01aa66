/*
 * Builds a slack spring in the physics world from the component's fields and passes later changes
 * on to it. Create works out both anchors and hands over the settings. The setters store the new
 * value first and then change the live joint if there is a world, so a joint made later starts
 * from the same values.
 */
#include "engine/physics/spring_joint.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

REGISTER_COMPONENT(SpringJoint);

void SpringJoint::Describe(Fields& fields) {
    Joint::Describe(fields);
    fields("connectedAnchor", connectedAnchor)("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor)(
        "spring", spring)("damper", damper)("maxDistance", maxDistance);
}

Vec3 SpringJoint::ConnectedAnchorInBody() const {
    if (!connectedBody) return connectedAnchor;
    const Transform& t = connectedBody->transform();
    // Undoes position and rotation but not scale: an anchor of (1, 0, 0) on an unrotated body
    // scaled by 2 gives (2, 0, 0).
    return glm::conjugate(t.Rotation()) * (t.TransformPoint(connectedAnchor) - t.Position());
}

JointId SpringJoint::Create(PhysicsWorld& world, Rigidbody& body) {
    const Transform& t = transform();
    const Vec3 anchorWorld = t.TransformPoint(anchor);
    // Must come before CreateSpring, since ConnectedAnchorInBody reads the field written here.
    if (autoConfigureConnectedAnchor)
        connectedAnchor = connectedBody ? connectedBody->transform().InverseTransformPoint(anchorWorld) : anchorWorld;
    return world.CreateSpring({.body = body.Id(),
                               .connected = connectedBody ? connectedBody->Id() : BodyId{},
                               .anchor = glm::conjugate(t.Rotation()) * (anchorWorld - t.Position()),
                               .connectedAnchor = ConnectedAnchorInBody(),
                               .spring = spring,
                               .damper = damper,
                               .maxDistance = maxDistance,
                               .enableCollision = enableCollision});
}

void SpringJoint::SetSpring(double strength, double damping) {
    spring = strength;
    damper = damping;
    if (auto* w = Live()) w->SetSpring(Id(), strength, damping);
}
void SpringJoint::SetMaxDistance(double distance) {
    maxDistance = distance;
    if (auto* w = Live()) w->SetSpringMaxDistance(Id(), distance);
}
void SpringJoint::SetConnectedAnchor(const Vec3& anchorOnConnected) {
    connectedAnchor = anchorOnConnected;
    // Otherwise Create would overwrite the given anchor the next time the joint is made.
    autoConfigureConnectedAnchor = false;
    auto* w = Live();
    if (!w || !Id()) return;
    const Transform& t = transform();
    w->SetSpringAnchors(Id(), glm::conjugate(t.Rotation()) * (t.TransformPoint(anchor) - t.Position()),
                        ConnectedAnchorInBody());
}

} // namespace engine
