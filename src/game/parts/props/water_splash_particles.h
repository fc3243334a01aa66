#pragma once
/// Splashes on a water surface: when a body falls into its trigger during a run, the first idle splash of
/// its pool jumps to where the body went in and plays, with a splash sound. A body that comes while every
/// splash is busy makes none. The pool is every particle system below it, itself included.

#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class ParticleSystem;
}

namespace game {

class WaterSplashParticles : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {}

    static constexpr float PITCH_LOW = 0.9f, PITCH_HIGH = 1.1f, VOLUME = 0.8f;

    std::vector<engine::Ref<engine::ParticleSystem>> splashPool;
    engine::Ref<engine::ParticleSystem> _currentSplash;

    void OnStopInventionEvent();

protected:
    void Awake() override;
    void Start() override;
    void OnTriggerEntered(engine::Collider& other) override;
    void OnDestroy() override;
};

} // namespace game
