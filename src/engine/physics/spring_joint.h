#pragma once
/// A slack spring from `anchor` on its body to `connectedAnchor` on `connectedBody` (or, with none, to that
/// point of the world): no force while the two are at most `maxDistance` apart, a pull of `spring` newtons
/// per unit beyond, damped by `damper`. A strength of 0 means no force at all. Both bodies may touch each
/// other unless `enableCollision` is off, and either may be kinematic.

#include "engine/physics/joint.h"

namespace engine {

class SpringJoint : public Joint {
public:
    /// In the connected body's own frame (the world's, without one).
    Vec3 connectedAnchor{0};
    /// Place `connectedAnchor` where `anchor` is when the joint is made.
    bool autoConfigureConnectedAnchor = true;
    double spring = 10;
    double damper = 0.2;
    double maxDistance = 0;

    SpringJoint() { enableCollision = true; }
    void Describe(Fields& fields) override;

    void SetSpring(double strength, double damping);
    void SetMaxDistance(double distance);
    /// Moves the connected end, as the joint holds it now.
    void SetConnectedAnchor(const Vec3& anchor);

private:
    JointId Create(PhysicsWorld& world, Rigidbody& body) override;
    Vec3 ConnectedAnchorInBody() const;
};

} // namespace engine
