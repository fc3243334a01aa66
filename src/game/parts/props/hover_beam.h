#pragma once
/// A beam that lifts. A loose part that enters it stops moving sideways and is pushed upward (30 units/s²,
/// three times its weight) for as long as it stays in the beam; at the beam's top it falls back in and
/// bobs there. The component sits on the beam's trigger.

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Rigidbody;
}

namespace game {

class HoverBeam : public engine::Component {
public:
    void Describe(engine::Fields&) override {}

    /// The upward push on a body in the beam, units/s².
    static constexpr double LIFT = 30;

    engine::Rigidbody* LastObject() const { return lastObject.Get(); }

protected:
    void OnTriggerEntered(engine::Collider& other) override;
    void OnTriggerStayed(engine::Collider& other) override;

private:
    engine::Ref<engine::Rigidbody> lastObject;
};

} // namespace game
