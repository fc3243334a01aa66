#pragma once
/// One solver row that acts as a spring and damper, stepped implicitly so that it stays stable however
/// stiff the spring and however light the bodies. Internal to the physics module.
///
/// The row's impulse is what an implicit spring would give if the row were alone (exact for a rope on one
/// load); it is handed to the solver as a target velocity with that impulse as its bound, so contacts and
/// other joints still share the work with it.

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine {

struct SoftRow {
    btScalar target = 0;           // velocity the row asks for
    btScalar lower = 0, upper = 0; // impulse bounds

    /// `error` is how far the row is from rest (C), `velocity` the row's rate of change at the end of the step
    /// before any constraint (J v with this step's forces), `inverseMass` the row's J M^-1 J^T.
    static SoftRow Make(btScalar error, btScalar velocity, btScalar stiffness, btScalar damping, btScalar timeStep,
                        btScalar inverseMass) {
        SoftRow row;
        const btScalar hk = timeStep * stiffness;
        const btScalar mix = hk + damping;
        if (mix <= 0 || inverseMass <= 0) return row;
        // lambda = -h (k (C + h v') + c v'), with v' = v + inverseMass * lambda.
        const btScalar impulse = -timeStep * (stiffness * error + mix * velocity) / (1 + timeStep * mix * inverseMass);
        row.target = velocity + inverseMass * impulse;
        row.lower = std::min<btScalar>(impulse, 0);
        row.upper = std::max<btScalar>(impulse, 0);
        return row;
    }
};

/// The row's J M^-1 J^T for linear part `linear` (on body A; B gets the opposite) and angular parts.
inline btScalar RowInverseMass(const btRigidBody& a, const btRigidBody& b, const btVector3& linear,
                               const btVector3& angularA, const btVector3& angularB) {
    btScalar sum = linear.dot(linear * a.getLinearFactor()) * a.getInvMass() +
                   linear.dot(linear * b.getLinearFactor()) * b.getInvMass();
    sum += angularA.dot(a.getInvInertiaTensorWorld() * (angularA * a.getAngularFactor()));
    sum += angularB.dot(b.getInvInertiaTensorWorld() * (angularB * b.getAngularFactor()));
    return sum;
}

/// The row's rate of change once this step's forces (gravity among them) have acted.
inline btScalar RowVelocity(const btRigidBody& a, const btRigidBody& b, const btVector3& linear,
                            const btVector3& angularA, const btVector3& angularB, btScalar timeStep) {
    const auto linearOf = [&](const btRigidBody& body) {
        return body.getLinearVelocity() + body.getTotalForce() * body.getInvMass() * timeStep * body.getLinearFactor();
    };
    const auto angularOf = [&](const btRigidBody& body) {
        return body.getAngularVelocity() +
               body.getInvInertiaTensorWorld() * body.getTotalTorque() * timeStep * body.getAngularFactor();
    };
    return -linear.dot(linearOf(a)) + linear.dot(linearOf(b)) + angularA.dot(angularOf(a)) + angularB.dot(angularOf(b));
}

} // namespace engine
