/*
 * Adds a damped spring about a hinge's axis as one solver row. getInfo1 asks for the row, and
 * getInfo2 fills it from the current angle and turning speed.
 */
#include "engine/physics/hinge_spring_constraint.h"

#include "engine/physics/soft_row.h"

namespace engine {

HingeSpringConstraint::HingeSpringConstraint(btHingeConstraint& hinge, btScalar sign)
    : btTypedConstraint(D6_CONSTRAINT_TYPE, hinge.getRigidBodyA(), hinge.getRigidBodyB()), _hinge(hinge), _sign(sign) {}

void HingeSpringConstraint::getInfo1(btConstraintInfo1* info) {
    // Damping alone is enough for a row; it then slows the hinge without pulling it to the target.
    info->m_numConstraintRows = (_stiffness > 0 || _damping > 0) ? 1 : 0;
    info->nub = 0;
}

void HingeSpringConstraint::getInfo2(btConstraintInfo2* info) {
    // The world's angle grows as body A turns about the axis relative to body B.
    const btVector3 axis = m_rbA.getCenterOfMassTransform().getBasis() * _hinge.getAFrame().getBasis().getColumn(2);
    const btVector3 angularA = axis;
    const btVector3 angularB = -axis;
    for (int i = 0; i < 3; ++i) {
        info->m_J1angularAxis[i] = angularA[i];
        info->m_J2angularAxis[i] = angularB[i];
    }
    // At 170 degrees with a target of -170 the plain difference is 340 degrees, which wraps to
    // -20.
    btScalar error = _sign * _hinge.getHingeAngle() - _target;
    // Take the short way round.
    error = btNormalizeAngle(error);
    const btScalar timeStep = 1 / info->fps;
    // The linear axis is zero because the row acts on rotation only.
    const btVector3 none(0, 0, 0);
    const SoftRow row = SoftRow::Make(error, RowVelocity(m_rbA, m_rbB, none, angularA, angularB, timeStep), _stiffness,
                                      _damping, timeStep, RowInverseMass(m_rbA, m_rbB, none, angularA, angularB));
    info->m_constraintError[0] = row.target;
    info->m_lowerLimit[0] = row.lower;
    info->m_upperLimit[0] = row.upper;
}

} // namespace engine
