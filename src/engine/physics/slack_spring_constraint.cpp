#include "engine/physics/slack_spring_constraint.h"

#include "engine/physics/soft_row.h"

namespace engine {

namespace {
// Below this the two anchors are taken to coincide and the spring has no direction to pull in.
constexpr btScalar MIN_LENGTH = 1e-9;
} // namespace

SlackSpringConstraint::SlackSpringConstraint(btRigidBody& a, btRigidBody& b, const btVector3& anchorA,
                                             const btVector3& anchorB)
    : btTypedConstraint(D6_CONSTRAINT_TYPE, a, b), _anchorA(anchorA), _anchorB(anchorB) {}

void SlackSpringConstraint::getInfo1(btConstraintInfo1* info) {
    info->m_numConstraintRows = 0;
    info->nub = 0;
    if (_stiffness <= 0 && _damping <= 0) return;
    const btVector3 pa = m_rbA.getCenterOfMassTransform() * _anchorA;
    const btVector3 pb = m_rbB.getCenterOfMassTransform() * _anchorB;
    const btScalar length = (pb - pa).length();
    if (length > _maxDistance && length > MIN_LENGTH) {
        info->m_numConstraintRows = 1;
        info->nub = 0;
    }
}

void SlackSpringConstraint::getInfo2(btConstraintInfo2* info) {
    const btVector3 ra = m_rbA.getCenterOfMassTransform().getBasis() * _anchorA;
    const btVector3 rb = m_rbB.getCenterOfMassTransform().getBasis() * _anchorB;
    const btVector3 pa = m_rbA.getCenterOfMassPosition() + ra;
    const btVector3 pb = m_rbB.getCenterOfMassPosition() + rb;
    const btVector3 delta = pb - pa;
    const btScalar length = delta.length();
    const btVector3 n = delta / length;

    // The row measures how fast the anchors part: J v = n . (vB - vA).
    const btVector3 angularA = -ra.cross(n);
    const btVector3 angularB = rb.cross(n);
    for (int i = 0; i < 3; ++i) {
        info->m_J1linearAxis[i] = -n[i];
        info->m_J1angularAxis[i] = angularA[i];
        info->m_J2linearAxis[i] = n[i];
        info->m_J2angularAxis[i] = angularB[i];
    }
    const btScalar timeStep = 1 / info->fps;
    const SoftRow row =
        SoftRow::Make(length - _maxDistance, RowVelocity(m_rbA, m_rbB, n, angularA, angularB, timeStep), _stiffness,
                      _damping, timeStep, RowInverseMass(m_rbA, m_rbB, n, angularA, angularB));
    info->m_constraintError[0] = row.target;
    // It pulls the anchors together and never pushes them apart.
    info->m_lowerLimit[0] = row.lower;
    info->m_upperLimit[0] = 0;
}

} // namespace engine
