/*
 * Runs the pot as a chain of countdowns: an ignition in its own hierarchy sets firewasIgnited, and
 * Update then counts cookingTimer down, boils while stayIgniteTimer lasts, and goes cold. Combust
 * is the one switch for animation, particles, sound and push; as it stops the particles it also
 * clears the fire flag, so Update rests until the next ignition. The stop of a run, or the part
 * being deactivated, goes through ResetCoffePotTimers.
 */
#include "game/parts/devices/coffe_pot.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/parts/fire/explosion_control.h"

namespace game {

REGISTER_COMPONENT(CoffePot);

namespace {
constexpr const char* PLAY = "Play";
} // namespace

void CoffePot::Describe(engine::Fields& fields) {
    fields("cookingTimerLegacy", cookingTimerLegacy)("stayIgniteTimerLegacy", stayIgniteTimerLegacy)(
        "combustionTimeLegacy", combustionTimeLegacy);
}

void CoffePot::Start() {
    cookingTimer = cookingTimerLegacy;
    firewasIgnited = false;
    combustionTime = 0;
    _sceneObject = &object();
    _transform = &transform();
    animator = GetComponentInChildren<engine::Animator>(true);
    for (engine::ParticleSystem* particles : GetComponentsInChildren<engine::ParticleSystem>(true))
        particleSystems.emplace_back(particles);
    GameEventManager::igniteFireEvent.Subscribe(this, &CoffePot::OnIgniteFireEvent);
    GameEventManager::stopIgniteFireEvent.Subscribe(this, &CoffePot::OnStopIgniteFireEvent);
    GameEventManager::startInventionEvent.Subscribe(this, &CoffePot::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &CoffePot::OnStopInventionEvent);
    GameEventManager::stayIgniteFireEvent.Subscribe(this, &CoffePot::OnStayIgniteFireEvent);
    GameEventManager::activeStatusEvent.Subscribe(this, &CoffePot::OnActiveStatusEvent);
    if (engine::SceneObject* parent = _sceneObject->Parent()) _myInventionPart = parent->GetComponent<InventionPart>();
    Combust(false);
    ResetCoffePotTimers();
}

void CoffePot::OnDestroy() { StopBubbling(); }

void CoffePot::OnIgniteFireEvent(engine::Transform* t, IgnitionType) {
    if (!t || !_transform || !t->IsChildOf(*_transform)) return;
    firewasIgnited = true;
    // Each new ignition refills the stay time but leaves the cooking already done untouched.
    stayIgniteTimer = stayIgniteTimerLegacy;
}

void CoffePot::OnActiveStatusEvent(bool isActivated, InventionPart* iPart) {
    if (iPart && iPart == _myInventionPart.Get() && !isActivated) ResetCoffePotTimers();
}

void CoffePot::ResetCoffePotTimers() {
    Combust(false);
    // Combust(false) clears this and firewasIgnited only while going through particle systems, so
    // both are set here again for a pot that has none.
    combustionTime = 0;
    firewasIgnited = false;
    cookingTimer = cookingTimerLegacy;
    stayIgniteTimer = stayIgniteTimerLegacy;
}

void CoffePot::StopBubbling() {
    SoundManager* sounds = SoundManager::Instance();
    // The source comes from a pool and may be playing something else by now, so it is stopped only
    // if it still plays the overboil sound.
    if (sounds && sounds->IsPlayingOn(_bubbling.Get(), SFX::coffeePot_overboil)) sounds->StopSound(_bubbling.Get());
    _bubbling = nullptr;
}

void CoffePot::Combust(bool on) {
    if (engine::Animator* a = animator.Get()) a->SetBool(PLAY, on);
    for (const engine::Ref<engine::ParticleSystem>& ref : particleSystems) {
        engine::ParticleSystem* particles = ref.Get();
        if (!particles) continue;
        particles->SetEnabled(on);
        if (on) {
            // One sound serves all the particle systems and the later puffs: isPlayingSound keeps
            // it from starting again.
            if (!isPlayingSound) {
                if (SoundManager* sounds = SoundManager::Instance())
                    _bubbling = sounds->PlayPooledSound(SFX::coffeePot_overboil, true);
                isPlayingSound = true;
            }
            particles->Play();
            if (_transform) ExplosionControl::GrabSurroundingObjectsAndCombustionForceThem(*_transform);
        } else {
            isPlayingSound = false;
            firewasIgnited = false;
            StopBubbling();
            combustionTime = 0;
            particles->Stop();
        }
    }
}

void CoffePot::Update() {
    if (!InventionController::isInventionRunning || !firewasIgnited) return;
    if (_myInventionPart && _myInventionPart->IsRemovedFromLevel()) return;
    const float dt = float(engine::Time::Delta());
    // With the default times a single ignition cooks for about 1 s, puffs, and goes cold some 4 s
    // later with no second puff: stayIgniteTimer and combustionTime run down together, and a puff
    // needs the first above zero while the second is below it.
    if (cookingTimer >= 0) {
        cookingTimer -= dt;
    } else if (stayIgniteTimer > 0) {
        stayIgniteTimer -= dt;
        if (combustionTime < 0) {
            Combust(true);
            combustionTime = combustionTimeLegacy;
        }
    } else {
        Combust(false);
        cookingTimer = cookingTimerLegacy;
    }
    // This also runs while cooking, so combustionTime is already below zero when cooking ends and
    // the first puff comes at once.
    combustionTime -= dt;
}

} // namespace game
