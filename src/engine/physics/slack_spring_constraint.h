#pragma once
/// A spring that only pulls: slack while its two anchors are at most `maxDistance` apart, a stiff damped
/// spring beyond. Solved as a constraint row with the contacts. Internal to the physics module.

#include <btBulletDynamicsCommon.h>

namespace engine {

class SlackSpringConstraint : public btTypedConstraint {
public:
    /// Anchors are in each body's own (centre of mass) frame.
    SlackSpringConstraint(btRigidBody& a, btRigidBody& b, const btVector3& anchorA, const btVector3& anchorB);

    void SetSpring(btScalar stiffness, btScalar damping) {
        _stiffness = stiffness;
        _damping = damping;
    }
    void SetMaxDistance(btScalar distance) { _maxDistance = distance; }
    btScalar MaxDistance() const { return _maxDistance; }
    void SetAnchors(const btVector3& anchorA, const btVector3& anchorB) {
        _anchorA = anchorA;
        _anchorB = anchorB;
    }

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    btVector3 _anchorA, _anchorB;
    btScalar _stiffness = 0, _damping = 0, _maxDistance = 0;
};

} // namespace engine
