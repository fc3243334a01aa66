/*
 * Runs a repeating cycle that opens the hero's own portal while it has footing and closes it when
 * it has not. `Start` creates the portal disabled; the run's start, a thaw or an activation of the
 * hero's own part then launches `TriggeredRoutine`, which opens, holds and closes it. `Reset` puts
 * everything back on a stop or a loss of power, while a finished level ends the cycle in the happy
 * pose. The portal is a separate object that can vanish during a wait, so the code goes through
 * `_portal` again afterwards.
 */
#include "game/heroes/hero_teleport.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/sfx.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/parts/portals/portal.h"

#include <cmath>

namespace game {

REGISTER_COMPONENT(HeroTeleport);

namespace {
constexpr const char* ROUTINE = "TriggeredRoutine";
constexpr const char* EFFECT_POINT = "Normal/PortalEffectPoint";
constexpr const char* ROD_EFFECT = "Normal/Body/ArmPivot/Arm/RodPivot/Rod/HeroEffectPoint/RodEffect";
// Each opening and each buzz sounds a little different.
constexpr float LOW_PITCH = 0.95f, HIGH_PITCH = 1.05f;
} // namespace

void HeroTeleport::Describe(engine::Fields& fields) {
    fields("useAnimatorYielding", useAnimatorYielding)("timeBeforeTriggering", timeBeforeTriggering);
}

void HeroTeleport::Start() {
    Hero::Start();
    _rigidbody = GetComponent<engine::Rigidbody>();
    SetCenterOfMassFromPointOfGravity(true);
    SetTrigger("Reset");
    if (engine::Transform* point = transform().Find(EFFECT_POINT)) _effectTransform = &point->object();
    if (engine::Transform* rod = transform().Find(ROD_EFFECT))
        _rodEffect = rod->object().GetComponent<engine::ParticleSystem>();
    if (engine::ParticleSystem* sparkles = _rodEffect.Get()) {
        // The system plays from the start with emission off, so `SetRodEmission` only has to flip
        // emission to make the rod sparkle or go dark.
        sparkles->SetEmissionEnabled(false);
        sparkles->Play();
    }
    // The portal stands in the level on its own: it stays where it opened while the hero is knocked about.
    if (engine::SceneObject* gate = engine::Templates::Instantiate("Effects/Portal")) {
        _portal = gate->GetComponent<Portal>();
        if (Portal* portal = _portal.Get()) {
            portal->SetOwner(this);
            portal->SetEnabled(false);
            portal->UpdatePosition();
        }
    }
}

void HeroTeleport::OnDestroy() {
    StopSound(SFX::teleportHero_PortalBlocked);
    StopSound(SFX::teleportHero_PortalStart);
    // The portal is not below the hero, so it goes with it by hand: a deleted hero leaves no gate behind.
    if (Portal* portal = _portal.Get()) engine::SceneObject::Destroy(&portal->object());
    _portal = nullptr;
}

Portal* HeroTeleport::OwnPortal() const { return _portal.Get(); }

bool HeroTeleport::IsRodSparkling() const {
    const engine::ParticleSystem* sparkles = _rodEffect.Get();
    return sparkles && sparkles->IsEmissionEnabled();
}

engine::Vec3 HeroTeleport::GetPortalEffectPosition() const {
    const engine::SceneObject* point = _effectTransform.Get();
    // Without the effect point in the hierarchy, the hero's own position serves instead.
    return point ? point->transform().Position() : transform().Position();
}

bool HeroTeleport::IsAllowPortal() { return CheckGrounded() && !IsTooFarFromPortal(); }

bool HeroTeleport::IsTooFarFromPortal() const {
    const Portal* portal = _portal.Get();
    // A closed portal is never too far, so that opening depends on footing alone; otherwise a hero
    // moved away from its last portal could not open the next.
    if (!portal || !portal->IsEnabled()) return false;
    const engine::Vec3 d = transform().Position() - portal->Position();
    // Depth is ignored. An offset of (2, 2) is about 2.83 and still near, (3, 1) is about 3.16 and
    // too far; exactly 3 still counts as near.
    return std::hypot(d.x, d.y) > MAX_PORTAL_DISTANCE;
}

void HeroTeleport::StartTriggeredRoutine() {
    // Stopping the routine under the same name first keeps two cycles from driving one portal.
    StopRoutine(ROUTINE);
    StartRoutine(ROUTINE, TriggeredRoutine());
}

void HeroTeleport::UpdateFlipped() {
    if (engine::ParticleSystem* sparkles = _rodEffect.Get()) FaceForward(sparkles->transform());
}

void HeroTeleport::SetRodEmission(bool isOn) {
    if (engine::ParticleSystem* sparkles = _rodEffect.Get()) sparkles->SetEmissionEnabled(isOn);
}

void HeroTeleport::Reset() {
    StopRoutine(ROUTINE);
    // Closed, the portal waits at its hero's portal point: every run then begins with the same world.
    if (Portal* portal = _portal.Get()) {
        portal->SetEnabled(false);
        portal->UpdatePosition();
    }
    // A routine stopped in mid-cycle never reaches its own line that clears this flag, and the
    // next one cannot get past its first wait while it is set.
    _isTriggering = false;
    SetBool("Happy", false);
    SetBool("TeleportPortal", false);
    ResetTrigger("Hit");
    SetTrigger("Reset");
    StopSound(SFX::teleportHero_PortalBlocked);
    StopSound(SFX::teleportHero_PortalStart);
    if (engine::ParticleSystem* sparkles = _rodEffect.Get()) {
        sparkles->SetEmissionEnabled(false);
        // Switching emission off only prevents new sparkles; those already in the air have to be
        // cleared.
        sparkles->Clear();
    }
}

void HeroTeleport::DeactivatePower() {
    Hero::DeactivatePower();
    Reset();
}

void HeroTeleport::Thawed() {
    Hero::Thawed();
    // The stop thaws a frozen hero before it resets it: a cycle starts only while the run goes on.
    if (InventionController::isInventionRunning) StartTriggeredRoutine();
}

void HeroTeleport::OnActiveStatusEvent(bool isActivate, InventionPart* iPart) {
    if (!InventionController::isInventionRunning) return;
    Hero::OnActiveStatusEvent(isActivate, iPart);
    // The event also arrives for other parts, so the part is compared with the hero's own before
    // the cycle restarts.
    if (isActivate && iPart && iPart == OwnPart()) StartTriggeredRoutine();
}

void HeroTeleport::OnStartInventionEvent() {
    SetTrigger("Idle");
    UpdateFlipped();
    // The hero may have been placed elsewhere since `Start`, so the closed portal is brought to
    // its present portal point.
    if (Portal* portal = _portal.Get()) portal->UpdatePosition();
    StartTriggeredRoutine();
}

void HeroTeleport::BecomeHappyCauseLevelIsFinished(InventionPart*) {
    SetBool("TeleportPortal", false);
    SetBool("Happy", true);
    // Left running, the cycle would set "Idle" over the happy pose and could open the portal
    // again.
    StopRoutine(ROUTINE);
    SetRodEmission(false);
    if (Portal* portal = _portal.Get()) portal->SetEnabled(false);
}

// One pass of the outer loop is one portal: wait for footing, open with retries, hold, close,
// pause. The routine has no end of its own except when the portal is gone, so it must be stopped
// by name.
engine::Routine HeroTeleport::TriggeredRoutine() {
    while (true) {
        while (_isTriggering || !IsAllowPortal()) co_await engine::NextFrame();
        _isTriggering = true;

        // Opening, with a retry for as long as the place is taken.
        while (_portal && !_portal->IsEnabled() && IsAllowPortal()) {
            SetBool("TeleportPortal", true);
            if (useAnimatorYielding)
                co_await AwaitAnimationState("TeleportPortal");
            else
                co_await engine::Seconds(timeBeforeTriggering);
            co_await engine::NextStep();
            // Fetched anew because the portal may have been destroyed during the waits above.
            Portal* portal = _portal.Get();
            if (!portal) co_return;
            SetRodEmission(true);
            // The hero may have moved while raising its rod, so the portal is moved to the current
            // point before the place is tested.
            portal->UpdatePosition();
            if (portal->IsPortalCreationBlocked() || portal->IsOverlappingAnotherPortal()) {
                // With the default timings a blocked try takes about 0.32 + 0.5 + 0.5 = 1.32 s
                // before the next one begins.
                co_await engine::Seconds(PAUSE);
                if (Portal* p = _portal.Get()) p->ShowPortalBlockedEffect();
                SetRodEmission(false);
                SetBool("TeleportPortal", false);
                PlaySound(SFX::teleportHero_PortalBlocked, EffectRandom::Range(LOW_PITCH, HIGH_PITCH));
                co_await engine::Seconds(PAUSE);
                // Goes back to the loop's condition, so a hero that lost its footing meanwhile
                // stops retrying and falls through to the closing steps.
                continue;
            }
            // Enabling the portal is also what ends the retry loop.
            portal->SetEnabled(true);
            PlaySound(SFX::teleportHero_PortalStart, EffectRandom::Range(LOW_PITCH, HIGH_PITCH));
        }

        // Open: the portal stays where it opened until the hero loses its feet or wanders off.
        while (IsAllowPortal()) co_await engine::NextFrame();

        // Reached too when no portal was opened because the footing went first; closing is then
        // just a return to rest.
        SetRodEmission(false);
        SetBool("TeleportPortal", false);
        SetTrigger("Idle");
        if (Portal* portal = _portal.Get()) portal->SetEnabled(false);
        co_await engine::Seconds(PAUSE);
        _isTriggering = false;
    }
}

} // namespace game
