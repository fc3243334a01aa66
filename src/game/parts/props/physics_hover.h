#pragma once
/// Keeps its body at the height it started at: whenever the body is below that point it is pushed up, the
/// harder the further it has sunk (`kineticPower` times its weight per unit, plus a share `dampness` that
/// lifts it even at the point), so it settles a little under it, bobbing, and comes back when pushed down.
/// The height is the one it has when a run starts, so that a hover moved in the editor keeps its new place.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Rigidbody;
}

namespace game {

class PhysicsHover : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    float dampness = 0.25f;
    float kineticPower = 25;

    const engine::Vec3& OriginalPosition() const { return originalPosition; }

protected:
    void Start() override;
    void Step() override;

private:
    void OnStartInventionEvent();

    engine::Vec3 originalPosition{0};
    engine::Ref<engine::Rigidbody> _rigidbody;
};

} // namespace game
