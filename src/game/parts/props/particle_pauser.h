#pragma once
/// Lets a particle effect play only while an invention runs: paused while editing, played at the start of
/// a run and paused again at its stop, so that it keeps its particles and goes on where it stopped.
///
///     - ParticlePauser: {}    # on the object above the effect

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class ParticlePauser : public engine::Component {
public:
    /// The first particle system in this object's tree.
    engine::Ref<engine::ParticleSystem> particleSys;

protected:
    void Start() override;

private:
    void OnStartInvention();
    void OnStopInvention();
};

} // namespace game
