#pragma once
/// Lets its body turn about one axis through `anchor`, relative to `connectedBody` or the world. Limits
/// are in degrees and may be given in either order; (0, 0) locks it. The spring turns it toward
/// `targetAngle`.

#include "engine/physics/joint.h"

namespace engine {

class HingeJoint : public Joint {
public:
    /// The turning axis in this object's own frame.
    Vec3 axis{0, 0, 1};
    bool useLimits = false;
    double minLimit = 0, maxLimit = 0; // degrees
    bool useSpring = false;
    double spring = 0;      // N*m per radian
    double damper = 0;      // N*m*s per radian
    double targetAngle = 0; // degrees

    void Describe(Fields& fields) override;

    /// Degrees turned since the joint was made, signed: positive is a turn by a positive angle about the
    /// axis, relative to the connected body.
    double Angle() const;
    double AngularVelocity() const; // degrees per second
    void SetLimits(bool use, double minDegrees, double maxDegrees);
    void SetSpring(bool use, double strength, double damping, double targetDegrees);

private:
    JointId Create(PhysicsWorld& world, Rigidbody& body) override;
};

} // namespace engine
