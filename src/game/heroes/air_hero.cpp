/*
 * Carries one shot of an air hero from the activation of its power until the air runs out.
 * StartAir looks up the body, the mouth, the particles and the area's colliders once and keeps
 * them as references, which later code tests before use. TriggeredRoutine then switches colliders
 * and particles on, kicks the hero back and pushes it while it is off the ground. Two flags carry
 * the state: _isTriggering spans the whole routine, _blowing only the stretch in which the air
 * flows. ResetAir can break the routine off at any of its waits.
 */
#include "game/heroes/air_hero.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/effect_random.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"

namespace game {

using engine::Vec3;

namespace {
// The mouth of the air: where the kick back acts and what the turning rules measure from.
constexpr const char* MOUTH = "Normal/Body/GunPivot/Gun/WindParticles";
} // namespace

// A mouth or particle object that is not found leaves its reference empty and the rest still
// works: without a mouth, the kick back acts at the hero's own position.
void AirHero::StartAir() {
    _rigidbody = GetComponent<engine::Rigidbody>();
    SetTrigger("Reset");
    if (engine::Transform* mouth = transform().Find(MOUTH)) _blowPointTransform = &mouth->object();
    if (engine::Transform* particles = transform().Find(_settings.particlesPath))
        pSystem = particles->object().GetComponent<engine::ParticleSystem>();
    if (engine::ParticleSystem* air = pSystem.Get()) air->SetEmissionEnabled(false);
    if (engine::SceneObject* area = engine::Templates::Instantiate(_settings.areaTemplate)) {
        // As a child at zero offset and unit scale, the area moves, turns and mirrors with the
        // hero.
        area->transform().SetParent(&transform(), false);
        area->transform().SetLocalPosition(Vec3(0));
        area->transform().SetLocalScale(Vec3(1));
        _blowWindArea = area;
        for (engine::Collider* c : area->GetComponentsInChildren<engine::Collider>(true))
            _blowAreaTriggers.emplace_back(c);
    }
    SetEffectAreaEnabled(false);
}

void AirHero::SetEffectAreaEnabled(bool isEnabled) {
    for (const engine::Ref<engine::Collider>& c : _blowAreaTriggers)
        if (engine::Collider* collider = c.Get()) collider->SetEnabled(isEnabled);
}

bool AirHero::IsBlowing() const { return _isTriggering && _blowing; }

double AirHero::ScaleSign() const { return transform().LocalScale().x >= 0 ? 1 : -1; }

bool AirHero::HeldInPlace(const engine::Rigidbody& body) {
    // Comparing with the whole mask is what demands all three axes; a nonzero test would also
    // accept a body held in x alone.
    return (body.constraints & engine::FREEZE_POSITION) == engine::FREEZE_POSITION;
}

engine::Rigidbody* AirHero::AirBody(engine::Collider& collider) const {
    if (!_isTriggering || collider.isTrigger) return nullptr;
    if (collider.object().Layer() == InventionController::touchLayer) return nullptr;
    return collider.AttachedRigidbody();
}

double AirHero::MouthBelow(const engine::Rigidbody& body) const {
    const engine::SceneObject* mouth = _blowPointTransform.Get();
    const double mouthY = mouth ? mouth->transform().Position().y : transform().Position().y;
    // A mouth at y 2 gives +1 for a body at y 3, and -1 for one at y 2.
    return mouthY < body.transform().Position().y ? 1 : -1;
}

void AirHero::FaceParticles() {
    if (engine::ParticleSystem* air = pSystem.Get()) FaceForward(air->transform());
}

void AirHero::OnStartInventionEvent() {
    SetTrigger("Idle");
    FaceParticles();
}

void AirHero::ActivatePower() {
    // An activation during a running shot starts no second routine, but the base class still gets
    // the call.
    if (!_isTriggering) StartRoutine("TriggeredRoutine", TriggeredRoutine());
    Hero::ActivatePower();
}

void AirHero::ResetAir() {
    // Stopping the routine skips its closing lines, so the flags, the colliders and the emission
    // are put back here.
    StopRoutine("TriggeredRoutine");
    _isTriggering = false;
    _blowing = false;
    SetEffectAreaEnabled(false);
    engine::ParticleSystem* air = pSystem.Get();
    if (air) air->SetEmissionEnabled(false);
    // From the part's flipped flag, not by undoing the run start's turn: a reset that a freeze caused
    // would otherwise leave the air blowing backwards in every later run.
    FaceParticles();
    // Switching the emission off only prevents new particles; this removes those still in flight.
    if (air) air->Clear();
}

engine::Routine AirHero::TriggeredRoutine() {
    // Set before the first wait, so that a further activation during the flinch is already
    // refused.
    _isTriggering = true;
    SetTrigger("Hit");
    float animDuration = 0;
    co_await WaitForTheShot(animDuration);
    co_await engine::NextStep();

    PlaySound(_settings.powerKey, EffectRandom::Range(0.9f, 1.1f));
    SetEffectAreaEnabled(true);
    if (engine::Rigidbody* body = _rigidbody.Get()) {
        const engine::SceneObject* mouth = _blowPointTransform.Get();
        const Vec3 at = mouth ? mouth->transform().Position() : transform().Position();
        // With the scalar at -1 and a hero of positive x scale, s is -1 and the impulse points
        // against Right(); a negative x scale reverses it.
        const double s = _blowForceOnSelfScalar * ScaleSign();
        body->AddForceAtPosition(transform().Right() * s, at, engine::ForceMode::Impulse);
    }
    if (engine::ParticleSystem* air = pSystem.Get()) {
        // Played here, not only unmuted: a run stop may have stopped the system.
        if (!air->IsPlaying()) air->Play();
        air->SetEmissionEnabled(true);
    }
    _blowing = true;
    // A shot of 2 s gives 0.75 * 2 = 1.5 s of air. A length of zero skips the loop, and the air
    // goes out at once.
    float waitTime = AIR_SHARE * animDuration;
    while (waitTime > 0) {
        co_await engine::NextFrame();
        waitTime -= float(engine::Time::Delta());
        // Checked again each frame, so the push comes and goes as the hero leaves the ground or
        // lands. The body is fetched anew because it may have gone during the wait.
        if (!CheckGrounded())
            if (engine::Rigidbody* body = _rigidbody.Get())
                body->AddForce(transform().Right() * (_settings.airbornePushSign * AIRBORNE_PUSH * ScaleSign()));
    }
    if (engine::ParticleSystem* air = pSystem.Get()) air->SetEmissionEnabled(false);
    StopSound(_settings.powerKey);
    SetEffectAreaEnabled(false);
    _blowing = false;
    _isTriggering = false;
}

} // namespace game
