#include "engine/physics/hinge_axis_constraint.h"

#include "engine/physics/soft_row.h"

namespace engine {

HingeAxisConstraint::HingeAxisConstraint(btHingeConstraint& hinge, btScalar sign)
    : btTypedConstraint(D6_CONSTRAINT_TYPE, hinge.getRigidBodyA(), hinge.getRigidBodyB()), _hinge(hinge), _sign(sign) {}

void HingeAxisConstraint::getInfo1(btConstraintInfo1* info) {
    _angle = _sign * _hinge.getHingeAngle();
    _limited = _useLimits && (_low == _high || _angle < _low || _angle > _high);
    info->m_numConstraintRows = int(_limited) + int(HasSpring());
    info->nub = 0;
}

void HingeAxisConstraint::getInfo2(btConstraintInfo2* info) {
    // Each row's rate is the rate of the world's angle: body A turning about the axis relative to body B.
    const btVector3 axis =
        _sign * (m_rbA.getCenterOfMassTransform().getBasis() * _hinge.getAFrame().getBasis().getColumn(2));
    const btVector3 angularA = axis, angularB = -axis;
    int row = 0;
    const auto next = [&] {
        const int at = row++ * info->rowskip;
        for (int i = 0; i < 3; ++i) {
            info->m_J1angularAxis[at + i] = angularA[i];
            info->m_J2angularAxis[at + i] = angularB[i];
        }
        return at;
    };
    if (_limited) {
        const int at = next();
        // Back toward the limit by the solver's share of the overshoot each step, as the library's joints do.
        const btScalar limit = _angle > _high ? _high : _low;
        info->m_constraintError[at] = info->fps * info->erp * (limit - _angle);
        const bool below = _angle < _low && _low != _high, above = _angle > _high && _low != _high;
        info->m_lowerLimit[at] = below ? 0 : -SIMD_INFINITY; // below its lower limit it may only be turned up
        info->m_upperLimit[at] = above ? 0 : SIMD_INFINITY;
    }
    if (HasSpring()) {
        const int at = next();
        // Take the short way round.
        const btScalar error = btNormalizeAngle(_angle - _target);
        const btScalar timeStep = 1 / info->fps;
        const btVector3 none(0, 0, 0);
        const SoftRow spring =
            SoftRow::Make(error, RowVelocity(m_rbA, m_rbB, none, angularA, angularB, timeStep), _stiffness, _damping,
                          timeStep, RowInverseMass(m_rbA, m_rbB, none, angularA, angularB));
        info->m_constraintError[at] = spring.target;
        info->m_lowerLimit[at] = spring.lower;
        info->m_upperLimit[at] = spring.upper;
    }
}

} // namespace engine
