/*
 * Plays one particle system when a non-trigger collider with a rigid body enters during a run, and
 * stops it at start and at the run stop. Each method looks the reference up anew and copes with
 * its being empty.
 */
#include "game/parts/props/trigger_particles.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"

namespace game {

REGISTER_COMPONENT(TriggerParticles);

void TriggerParticles::Describe(engine::Fields& fields) { fields("triggerParticleSystem", triggerParticleSystem); }

void TriggerParticles::Start() {
    if (engine::ParticleSystem* system = triggerParticleSystem.Get()) {
        system->Stop(true);
    } else {
        // Not fatal: Start goes on to subscribe, and the later handlers do nothing without a
        // system.
        engine::Log::Error("Quillomar: No ParticleSystem attached to script. Add one or remove script.");
    }
    GameEventManager::stopInventionEvent.Subscribe(this, &TriggerParticles::OnStopInventionEvent);
}

void TriggerParticles::OnTriggerEntered(engine::Collider& other) {
    engine::ParticleSystem* system = triggerParticleSystem.Get();
    if (!system || !InventionController::isInventionRunning) return;
    // A body that enters while the particles still play does not restart them.
    if (other.isTrigger || !other.AttachedRigidbody() || system->IsPlaying()) return;
    system->Play();
}

void TriggerParticles::OnStopInventionEvent() {
    if (engine::ParticleSystem* system = triggerParticleSystem.Get()) system->Stop(true);
}

} // namespace game
