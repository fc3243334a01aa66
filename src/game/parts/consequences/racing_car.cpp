/*
 * Ties a racing car's animation, exhaust and honks to the events of the run. Start and stop switch
 * animation and exhaust together, any goal sets off two honks through a short routine, and a
 * freeze touches the animation alone.
 */
#include "game/parts/consequences/racing_car.h"

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "game/app/sfx.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/parts/consequences/cheer.h"

namespace game {

REGISTER_COMPONENT(RacingCar);

namespace {
constexpr const char* HAPPY_ROUTINE = "WaitBeforeNextHappySound";
}

void RacingCar::Start() {
    _inventionPart = InventionController::GetInventionPart(object().GetHandle());
    _animator = object().GetComponent<engine::Animator>();
    if (engine::Transform* exhaust = transform().Find("ExhaustParticles"))
        _exhaustParticles = exhaust->object().GetComponent<engine::ParticleSystem>();
    GameEventManager::startInventionEvent.Subscribe(this, &RacingCar::OnStartInvention);
    GameEventManager::stopInventionEvent.Subscribe(this, &RacingCar::OnStopInvention);
    GameEventManager::goalAchivedEvent.Subscribe(this, &RacingCar::OnGoalAchived);
    GameEventManager::freezeEvent.Subscribe(this, &RacingCar::OnFreeze);
    // Events arrive at changes only, so the exhaust is put in its building state by hand here.
    SetExhaust(false);
}

void RacingCar::SetExhaust(bool on) {
    if (!_exhaustParticles) return;
    _exhaustParticles->SetEmissionEnabled(on);
    // Enabling emission does not by itself start a system that is not playing, so it is started if
    // needed; turning off merely halts emission.
    if (on && !_exhaustParticles->IsPlaying()) _exhaustParticles->Play();
}

void RacingCar::OnStartInvention() {
    if (_animator) _animator->SetTrigger("Idle");
    SetExhaust(true);
}

void RacingCar::OnStopInvention() {
    if (_animator) _animator->SetTrigger("Still");
    SetExhaust(false);
    Cheer::Stop(SFX::rocket_happy);
    Cheer::Stop(SFX::rocket_happy2);
    // A stop within 0.837 s of a goal finds the second honk still waiting; ending the routine
    // keeps it from sounding after the run.
    StopRoutine(HAPPY_ROUTINE);
}

void RacingCar::OnGoalAchived(InventionPart*) {
    Cheer::Play(SFX::rocket_happy);
    StartRoutine(HAPPY_ROUTINE, WaitBeforeNextHappySound());
}

engine::Routine RacingCar::WaitBeforeNextHappySound() {
    co_await engine::Seconds(SECOND_HONK_DELAY);
    Cheer::Play(SFX::rocket_happy2);
}

void RacingCar::OnFreeze(FreezeState state, InventionPart* part) {
    // Freeze events concern every part, so those for other parts, or for none, are dropped.
    if (!part || part != _inventionPart.Get() || !_animator) return;
    if (state == FreezeState::freeze)
        _animator->SetTrigger("Still");
    else if (InventionController::isInventionRunning)
        _animator->SetTrigger("Idle");
}

} // namespace game
