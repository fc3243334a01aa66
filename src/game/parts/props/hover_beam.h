#pragma once
/// A beam that lifts. A loose part that enters it stops moving sideways and is pushed upward (30 units/s²,
/// three times its weight) for as long as it stays in the beam, held back the faster it rises, so that it
/// floats up at an even pace; at the beam's top it falls back in and bobs there. A part is lifted once a
/// physics step, however many colliders it has in the light. The component sits on the beam's trigger.

#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <cstdint>

namespace engine {
class Rigidbody;
}

namespace game {

class HoverBeam : public engine::Component {
public:
    void Describe(engine::Fields&) override {}

    /// The upward push on a body in the beam, units/s².
    static constexpr double LIFT = 30;
    /// How hard the beam holds back a body's upward speed, 1/s: it floats up at (LIFT - 9.81) / 8, about
    /// 2.5 units/s, so that it bobs at the top rather than being flung high above it.
    static constexpr double RISE_DAMPING = 8;

    engine::Rigidbody* LastObject() const { return lastObject.Get(); }

protected:
    void OnTriggerEntered(engine::Collider& other) override;
    void OnTriggerStayed(engine::Collider& other) override;

private:
    engine::Ref<engine::Rigidbody> lastObject;
    uint64_t _liftedAtStep = 0;
};

} // namespace game
