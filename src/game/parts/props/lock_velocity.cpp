/*
 * Reads the velocity, clears the marked axes and writes it back, so the other axes keep their
 * speed.
 */
#include "game/parts/props/lock_velocity.h"

#include "engine/physics/rigidbody.h"

namespace game {

REGISTER_COMPONENT(LockVelocity);

void LockVelocity::Describe(engine::Fields& fields) {
    fields("lockVelocityInTheseDirections", lockVelocityInTheseDirections)("_rigidBody", _rigidBody);
}

void LockVelocity::LockTheVelocity() {
    engine::Rigidbody* body = _rigidBody.Get();
    if (!body || body->isKinematic) return;
    engine::Vec3 velocity = body->Velocity();
    // With [1, 0, 0] marked, (3, -2, 0) becomes (0, -2, 0).
    for (int axis = 0; axis < 3; ++axis)
        if (lockVelocityInTheseDirections[axis] != 0) velocity[axis] = 0;
    body->SetVelocity(velocity);
}

} // namespace game
