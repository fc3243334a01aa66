#pragma once
/// The rows a hinge solves about its own axis, with the contacts. Internal to the physics module.
///
/// - Its limits: past a limit, one row that may only push the hinge back inside, so that a hinge lying
///   on its limit opens freely to any push away from it; equal limits hold it at that angle both ways.
///   (The library's own limit holds a hinge lying on it against such a push, so it is left off.)
/// - Its spring: a damped turn toward a target angle, stepped implicitly so that it stays calm however
///   stiff the spring and however light the bodies.

#include <btBulletDynamicsCommon.h>

namespace engine {

class HingeAxisConstraint : public btTypedConstraint {
public:
    /// `sign` turns the library's hinge angle into the world's.
    HingeAxisConstraint(btHingeConstraint& hinge, btScalar sign);

    /// Limits in radians of the world's angle, `low` at most `high`; without `use` the hinge turns freely.
    void SetLimits(bool use, btScalar low, btScalar high) {
        _useLimits = use;
        _low = low;
        _high = high;
    }
    /// No spring at stiffness and damping 0.
    void SetSpring(btScalar stiffness, btScalar damping, btScalar targetRadians) {
        _stiffness = stiffness;
        _damping = damping;
        _target = targetRadians;
    }

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    bool HasSpring() const { return _stiffness > 0 || _damping > 0; }

    btHingeConstraint& _hinge;
    btScalar _sign;
    bool _useLimits = false;
    btScalar _low = 0, _high = 0;
    btScalar _stiffness = 0, _damping = 0, _target = 0;
    /// The world's angle as the step begins, and whether it lies past a limit then.
    btScalar _angle = 0;
    bool _limited = false;
};

} // namespace engine
