#pragma once
/// Turns a hinge toward a target angle with a damped spring, solved as a constraint row. Internal to the
/// physics module.

#include <btBulletDynamicsCommon.h>

namespace engine {

class HingeSpringConstraint : public btTypedConstraint {
public:
    /// `sign` turns the library's hinge angle into the world's.
    HingeSpringConstraint(btHingeConstraint& hinge, btScalar sign);

    void Set(btScalar stiffness, btScalar damping, btScalar targetRadians) {
        _stiffness = stiffness;
        _damping = damping;
        _target = targetRadians;
    }

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    btHingeConstraint& _hinge;
    btScalar _sign;
    btScalar _stiffness = 0, _damping = 0, _target = 0;
};

} // namespace engine
