/*
 * Serves splashes from a fixed pool of particle systems. Awake fills the pool, OnTriggerEntered
 * gives an entering body the first system that is not playing, the run stop halts them all, and
 * OnDestroy destroys the objects that carry them.
 */
#include "game/parts/props/water_splash_particles.h"

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/effect_random.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"

namespace game {

REGISTER_COMPONENT(WaterSplashParticles);

void WaterSplashParticles::Awake() {
    for (engine::ParticleSystem* system : object().GetComponentsInChildren<engine::ParticleSystem>(true))
        splashPool.emplace_back(system);
}

void WaterSplashParticles::Start() {
    GameEventManager::stopInventionEvent.Subscribe(this, &WaterSplashParticles::OnStopInventionEvent);
}

void WaterSplashParticles::OnDestroy() {
    for (const engine::Ref<engine::ParticleSystem>& each : splashPool)
        if (engine::ParticleSystem* system = each.Get()) engine::SceneObject::Destroy(&system->object());
}

void WaterSplashParticles::OnTriggerEntered(engine::Collider& other) {
    if (!InventionController::isInventionRunning || splashPool.empty()) return;
    if (other.isTrigger || !other.AttachedRigidbody()) return;
    for (const engine::Ref<engine::ParticleSystem>& each : splashPool) {
        engine::ParticleSystem* system = each.Get();
        // A system is free again as soon as it stops playing. With the first of three still busy,
        // the second is taken.
        if (!system || system->IsPlaying()) continue;
        engine::Transform& at = system->transform();
        const engine::Vec3 p = at.Position();
        // Only x follows the body; the splash keeps its own height and depth, however deep the
        // body already is.
        at.SetPosition({other.transform().Position().x, p.y, p.z});
        system->Play();
        _currentSplash = system;
        if (SoundManager* sounds = SoundManager::Instance())
            sounds->PlaySound(SFX::water_splash, false, EffectRandom::Range(PITCH_LOW, PITCH_HIGH), VOLUME);
        // Without this return one body would set off every idle splash in the pool.
        return;
    }
}

void WaterSplashParticles::OnStopInventionEvent() {
    for (const engine::Ref<engine::ParticleSystem>& each : splashPool)
        if (engine::ParticleSystem* system = each.Get()) system->Stop(true);
}

} // namespace game
