/*
 * Draws loose iron parts to the hero's magnet for a few seconds and then lets them drop. Start
 * hangs a trigger circle under the hero, switched off; ActivatePower pins the hero and starts
 * TriggeredRoutine, which switches the circle on, waits and switches it off again. Meanwhile the
 * circle's relay calls EnteredPowerAreaTrigger for colliders inside, which takes a part's gravity
 * away, records the part in affectedInventionParts and applies the force. That map is the hero's
 * only record of whose gravity it took, so in a run gravity has to be given back before the map is
 * emptied.
 */
#include "game/heroes/hero_magnet.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/effect_random.h"
#include "game/app/sfx.h"
#include "game/heroes/hero_magnet_effect_area.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/invention_part_capabilities.h"

#include <cmath>

namespace game {

REGISTER_COMPONENT(HeroMagnet);

using engine::Vec3;

namespace {
constexpr const char* HORN_COLLIDERS = "Normal/Body/HeadPivot/Head/HelmetPivot/Helmet/Magnet/__MagnetHornColliders";
constexpr const char* MAGNET_POINT = "Normal/MagnetParticles";
constexpr const char* AREA = "Trigger/MagnetHeroEffectArea";
// The wake-up sweep runs from this far in front of the play plane, this far along +z.
constexpr double SWEEP_BACK = 50, SWEEP_LENGTH = 100;
// Below this a direction counts as none.
constexpr double NO_DIRECTION = 0.00001;
// Of the pull's time, the share that it still acts after its sound has stopped.
constexpr float QUIET_SHARE = 0.1f;
// Share of magnetizeDuration during which the sound plays. With the quiet share added the pull
// lasts 1.2 times that setting: 4 s gives 4.4 s with sound and 0.4 s without, 4.8 s in all.
constexpr float LOUD_SHARE = 1.1f;

// True only if every position axis is locked; a body locked along just one of them can still be
// pulled.
bool HeldInPlace(const engine::Rigidbody& body) {
    return (body.constraints & engine::FREEZE_POSITION) == engine::FREEZE_POSITION;
}

// Gives null for a null part, for one without capabilities and for one that is not iron, so
// callers can pass in a failed lookup and use the result as a yes or no.
const InventionPartCapabilities* FerroMagnetic(const InventionPart* part) {
    const InventionPartCapabilities* caps = part ? part->GetInventionPartCapabilitys() : nullptr;
    return caps && caps->isFerroMagnetic ? caps : nullptr;
}
} // namespace

void HeroMagnet::Describe(engine::Fields& fields) {
    fields("useAnimatorYielding", useAnimatorYielding)("timeBeforeTriggering", timeBeforeTriggering);
}

void HeroMagnet::Start() {
    // Filled before the base start, so the horns are already known if InitializeHeroPowerColliders
    // runs from there.
    _additionalPowerColliders.clear();
    if (engine::Transform* horns = transform().Find(HORN_COLLIDERS))
        for (engine::Collider* c : horns->object().GetComponentsInChildren<engine::Collider>(true))
            _additionalPowerColliders.emplace_back(c);
    Hero::Start();
    _rigidbody = GetComponent<engine::Rigidbody>();
    SetCenterOfMassFromPointOfGravity(true);
    SetTrigger("Reset");
    if (engine::Transform* point = transform().Find(MAGNET_POINT)) {
        _effectTransform = &point->object();
        pSystem = point->object().GetComponent<engine::ParticleSystem>();
    }
    if (engine::ParticleSystem* sparks = pSystem.Get()) sparks->SetEmissionEnabled(false);
    if (engine::SceneObject* area = engine::Templates::Instantiate(AREA)) {
        // The relay drops its events until it knows its hero, so it is told before the circle is
        // ever switched on.
        if (engine::Transform* collider = area->transform().Find("AreaCollider"))
            if (auto* relay = collider->object().GetComponent<HeroMagnetEffectArea>()) relay->Init(*this);
        area->transform().SetParent(&transform(), false);
        area->transform().SetLocalPosition(Vec3(0));
        area->transform().SetLocalScale(Vec3(1));
        _effectArea = area;
        for (engine::Collider* c : area->GetComponentsInChildren<engine::Collider>(true)) {
            _effectAreaTriggers.emplace_back(c);
            // The first sphere with a radius sets the reach for both the wake-up sweep and the
            // dead zone; later spheres are switched on and off but not measured.
            if (auto* sphere = dynamic_cast<engine::SphereCollider*>(c); sphere && _effectAreaRadius == 0)
                _effectAreaRadius = sphere->radius;
        }
    }
    SetPowerEnabled(false);
    affectedInventionParts.clear();
}

void HeroMagnet::OnDestroy() {
    StopSound(SFX::magnetHero_power);
    StopSound(SFX::magnetHero_voice);
}

void HeroMagnet::InitializeHeroPowerColliders() {
    Hero::InitializeHeroPowerColliders();
    for (const engine::Ref<engine::Collider>& c : _additionalPowerColliders) _powerColliders.push_back(c);
}

void HeroMagnet::OnStartInventionEvent() {
    SetTrigger("Idle");
    if (engine::ParticleSystem* sparks = pSystem.Get()) FaceForward(sparks->transform());
}

void HeroMagnet::Reset() {
    SetBool("Happy", false);
    SetBool("Magnet", false);
    ResetTrigger("Hit");
    SetTrigger("Reset");
    StopSound(SFX::magnetHero_power);
    StopSound(SFX::magnetHero_voice);
    // The routine ends wherever it was waiting, so the flags it would have cleared itself are
    // cleared by hand. A leftover _isTriggering would make ActivatePower refuse from then on.
    StopRoutine("TriggeredRoutine");
    _isTriggering = false;
    _pulling = false;
    SetPowerEnabled(false);
    engine::ParticleSystem* sparks = pSystem.Get();
    if (sparks) {
        sparks->SetEmissionEnabled(false);
        // From the part's flipped flag: undoing the run start's turn would leave it wrong after a freeze.
        FaceForward(sparks->transform());
        sparks->Clear();
    }
    // This only forgets the parts and gives no gravity back, which is why DeactivatePower calls
    // ResetAffectedInventionParts before Reset.
    affectedInventionParts.clear();
}

void HeroMagnet::SetPowerEnabled(bool isEnabled) {
    for (const engine::Ref<engine::Collider>& c : _effectAreaTriggers)
        if (engine::Collider* collider = c.Get()) collider->SetEnabled(isEnabled);
}

void HeroMagnet::ActivatePower() {
    // _isTriggering stays set through the cool-down too, so a knock during the flinch, the pull or
    // the rest is dropped, not queued.
    if (_isTriggering || !CheckGrounded()) return;
    // Held from before the flinch, so the hero cannot be pushed away while it winds up; the end of
    // the routine or DeactivatePower lets it go.
    if (InventionPart* part = OwnPart()) part->SetKinematic(true);
    StartRoutine("TriggeredRoutine", TriggeredRoutine());
}

void HeroMagnet::DeactivatePower() {
    ResetAffectedInventionParts();
    // A freeze or a removal holds the hero's bodies itself; letting them go would set a frozen hero
    // floating, and leave it loose in the workshop after the stop.
    InventionPart* part = OwnPart();
    if (part && !part->IsFrozen() && !part->IsRemovedFromLevel()) part->SetKinematic(false);
    Reset();
}

engine::Routine HeroMagnet::TriggeredRoutine() {
    _isTriggering = true;
    co_await Flinch(useAnimatorYielding, timeBeforeTriggering);
    PlaySound(SFX::magnetHero_voice, EffectRandom::Range(1.5f, 1.6f));
    SetBool("Magnet", true);
    if (useAnimatorYielding) co_await AwaitAnimationState("Magnet");
    co_await engine::NextStep();

    PlaySound(SFX::magnetHero_power, EffectRandom::Range(0.95f, 1.05f));
    TheSleeperHasAwakened();
    // Has to follow the wake-up call, which switches the circle off at its start and leaves it
    // off.
    SetPowerEnabled(true);
    if (engine::ParticleSystem* sparks = pSystem.Get()) {
        if (!sparks->IsPlaying()) sparks->Play();
        sparks->SetEmissionEnabled(true);
    }
    _pulling = true;
    const float animDuration = magnetizeDuration;
    co_await engine::Seconds(animDuration * LOUD_SHARE);
    StopSound(SFX::magnetHero_power);
    co_await engine::Seconds(animDuration * QUIET_SHARE);

    if (engine::ParticleSystem* sparks = pSystem.Get()) sparks->SetEmissionEnabled(false);
    SetBool("Magnet", false);
    // The circle goes off before the parts are let go. _isTriggering is still true during the
    // rest, so a live circle would catch them again on the next physics step.
    SetPowerEnabled(false);
    _pulling = false;
    ResetAffectedInventionParts();
    if (InventionPart* part = OwnPart()) part->SetKinematic(false);
    co_await engine::Seconds(COOL_DOWN);
    _isTriggering = false;
}

void HeroMagnet::TheSleeperHasAwakened() {
    SetPowerEnabled(false);
    const engine::SceneObject* area = _effectArea.Get();
    if (!area) return;
    const Vec3 p = area->transform().Position();
    // The sphere travels through the depth of the scene: for a circle at z = 0 its centre goes
    // from -50 to 50, so parts before and behind the play plane are met as well.
    const engine::Ray ray{{p.x, p.y, p.z - SWEEP_BACK}, {0, 0, 1}};
    for (const engine::RaycastHit& hit : engine::Physics::SphereCastAll(ray, _effectAreaRadius, SWEEP_LENGTH,
                                                                        InventionController::normalInventionPartMask)) {
        if (!hit.collider) continue;
        const InventionPart* part = InventionController::GetInventionPart(hit.collider->object().GetHandle());
        engine::Rigidbody* body = hit.collider->AttachedRigidbody();
        if (FerroMagnetic(part) && body) body->WakeUp();
    }
}

bool HeroMagnet::Reachable(const engine::Collider& other) const {
    if (&other.object() == &object()) return false;
    return other.object().Layer() != InventionController::touchLayer;
}

void HeroMagnet::EnteredPowerAreaTrigger(engine::Collider& other) {
    if (!_isTriggering) return;
    engine::Rigidbody* body = other.AttachedRigidbody();
    if (!body || body->isKinematic || !Reachable(other)) return;
    InventionPart* part = InventionController::GetInventionPart(other.object().GetHandle());
    if (HeldInPlace(*body) || !FerroMagnetic(part)) return;
    AddAffectedPart(*part);
    const engine::SceneObject* point = _effectTransform.Get();
    if (!point) return;
    Vec3 t = point->transform().Position();
    // The target lies on the play plane, whatever the depth of the magnet point.
    t.z = 0;
    const Vec3 q = part->transform().Position();
    const Vec3 d = t - q;
    const double length = glm::length(d);
    // A part right on the point has no direction; the zero vector avoids a division by zero.
    const Vec3 u = length > NO_DIRECTION ? d / length : Vec3(0);
    const double s = std::hypot(d.x, d.y);
    // Near the point the pull turns into a brake, or parts would swing through it and back. With a
    // radius of 5 the brake acts closer than 1 unit and takes a fifth of the speed per call: 10,
    // 8, 6.4. Farther out the pull grows with distance like a spring: 3 units away gives 6
    // units/s².
    if (s < _effectAreaRadius * deadZonePercentage)
        body->AddForce(-double(deadzoneDeacceleration) * body->Velocity(), engine::ForceMode::VelocityChange);
    else
        body->AddForce(u * (s * PULL_PER_DISTANCE), engine::ForceMode::Acceleration);
}

void HeroMagnet::LeftBlowAreaTrigger(engine::Collider& other) {
    // While the hero is not triggering the map is already empty, so there is nothing to give back.
    if (!_isTriggering || !other.AttachedRigidbody() || !Reachable(other)) return;
    if (InventionPart* part = InventionController::GetInventionPart(other.object().GetHandle()))
        ResetAffectedInventionPart(*part);
}

bool HeroMagnet::Holds(const InventionPart& part) const { return affectedInventionParts.count(part.GetHandle()) > 0; }

void HeroMagnet::AddAffectedPart(InventionPart& iPart) {
    // The pull calls this on each physics step. Without the early return StopVelocity would halt a
    // held part every time and it could never gather speed.
    if (Holds(iPart)) return;
    iPart.UseGravity(false);
    iPart.StopVelocity();
    affectedInventionParts.emplace(iPart.GetHandle(), &iPart);
}

void HeroMagnet::ResetAffectedInventionPart(InventionPart& iPart) {
    auto found = affectedInventionParts.find(iPart.GetHandle());
    // A part that was not caught keeps its gravity setting untouched.
    if (found == affectedInventionParts.end()) return;
    iPart.ResetGravity();
    affectedInventionParts.erase(found);
}

void HeroMagnet::ResetAffectedInventionParts() {
    for (auto& [handle, part] : affectedInventionParts)
        if (InventionPart* p = part.Get()) p->ResetGravity();
    affectedInventionParts.clear();
}

} // namespace game
