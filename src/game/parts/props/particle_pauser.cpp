/*
 * Start finds the effect and ties its Play and Pause to the run's start and stop; with no effect
 * in the tree it subscribes to nothing.
 */
#include "game/parts/props/particle_pauser.h"

#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"

namespace game {

REGISTER_COMPONENT(ParticlePauser);

void ParticlePauser::Start() {
    particleSys = object().GetComponentInChildren<engine::ParticleSystem>(true);
    if (!particleSys) return;
    GameEventManager::startInventionEvent.Subscribe(this, &ParticlePauser::OnStartInvention);
    GameEventManager::stopInventionEvent.Subscribe(this, &ParticlePauser::OnStopInvention);
    // No stop event has come yet to pause an effect made while editing; one made during a run is
    // left as it is.
    if (!InventionController::isInventionRunning) particleSys->Pause();
}

void ParticlePauser::OnStartInvention() {
    if (particleSys) particleSys->Play();
}

void ParticlePauser::OnStopInvention() {
    if (particleSys) particleSys->Pause();
}

} // namespace game
