#pragma once
/// Keeps a body from moving along chosen world axes: each frame, late frame and physics step it clears
/// the components of the body's velocity whose axis is marked with a non-zero value. A kinematic body is
/// left alone.
///
///     - LockVelocity: {lockVelocityInTheseDirections: [1, 0, 0], _rigidBody: Sled}   # slides only up and down

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Rigidbody;
}

namespace game {

class LockVelocity : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// A non-zero component locks that axis (x, y, z).
    engine::Vec3 lockVelocityInTheseDirections{0};
    engine::Ref<engine::Rigidbody> _rigidBody;

    /// Clears the locked components of the body's velocity now.
    void LockTheVelocity();

protected:
    void Step() override { LockTheVelocity(); }
    void Update() override { LockTheVelocity(); }
    void LateUpdate() override { LockTheVelocity(); }
};

} // namespace game
