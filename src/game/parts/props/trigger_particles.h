#pragma once
/// Puffs a particle system when a body enters its trigger during a run: dust where a ball lands in sand,
/// leaves from a bush. The stop clears it.
///
///     - TriggerParticles: {triggerParticleSystem: Puff}

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class TriggerParticles : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    engine::Ref<engine::ParticleSystem> triggerParticleSystem;

    void OnStopInventionEvent();

protected:
    void Start() override;
    void OnTriggerEntered(engine::Collider& other) override;
};

} // namespace game
