#include "engine/physics/hinge_limit_constraint.h"

namespace engine {

HingeLimitConstraint::HingeLimitConstraint(btHingeConstraint& hinge, btScalar sign)
    : btTypedConstraint(D6_CONSTRAINT_TYPE, hinge.getRigidBodyA(), hinge.getRigidBodyB()), _hinge(hinge), _sign(sign) {}

void HingeLimitConstraint::getInfo1(btConstraintInfo1* info) {
    info->nub = 0;
    info->m_numConstraintRows = 0;
    if (!_use) return;
    _angle = _sign * _hinge.getHingeAngle();
    if (_low == _high || _angle < _low || _angle > _high) info->m_numConstraintRows = 1;
}

void HingeLimitConstraint::getInfo2(btConstraintInfo2* info) {
    // The row's rate is the rate of the world's angle: body A turning about the axis relative to body B.
    const btVector3 axis =
        _sign * (m_rbA.getCenterOfMassTransform().getBasis() * _hinge.getAFrame().getBasis().getColumn(2));
    for (int i = 0; i < 3; ++i) {
        info->m_J1angularAxis[i] = axis[i];
        info->m_J2angularAxis[i] = -axis[i];
    }
    // Back toward the limit by the solver's share of the overshoot each step, as the library's joints do.
    const btScalar limit = _angle < _low ? _low : _angle > _high ? _high : _low;
    info->m_constraintError[0] = info->fps * info->erp * (limit - _angle);
    if (_low == _high) {
        info->m_lowerLimit[0] = -SIMD_INFINITY;
        info->m_upperLimit[0] = SIMD_INFINITY;
    } else if (_angle < _low) {
        info->m_lowerLimit[0] = 0; // it may only be turned up, away from its lower limit
        info->m_upperLimit[0] = SIMD_INFINITY;
    } else {
        info->m_lowerLimit[0] = -SIMD_INFINITY;
        info->m_upperLimit[0] = 0;
    }
}

} // namespace engine
