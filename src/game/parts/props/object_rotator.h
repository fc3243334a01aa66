#pragma once
/// Turns a node slowly and steadily about its own z axis, while editing and during runs alike: a
/// windmill's sails, a sign that spins for show.
///
///     - ObjectRotator: {speed: -30}

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace game {

class ObjectRotator : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("speed", speed); }

    /// Degrees per second; positive turns counter-clockwise as seen by the camera.
    float speed = 15;
    /// The node that turns: this component's own.
    engine::Transform* obj = nullptr;

protected:
    void Start() override;
    void Update() override;
};

} // namespace game
