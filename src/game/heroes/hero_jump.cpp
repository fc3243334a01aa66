/*
 * Keeps the hero hopping from its contact reports. `JumpProcedure` picks the solid colliders that
 * touch the feet, and `JumpOff`, once `jumpTimer` has run out, acts on the body below and then
 * sets the hero's own velocity. `Update` counts the timer down and passes the rise or fall in
 * `jumpDir` on to the state machine. Jumps mirror the root to turn the hero, so the run's start
 * stores the facing and the stop puts it back.
 */
#include "game/heroes/hero_jump.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/app/sfx.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/parts/drives/belt_connector.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(HeroJump);

using engine::Vec3;

namespace {
// The feet capsule sits this far left of the hero's middle, under the spring, units.
constexpr double FEET_CENTER_X = -0.07337;
// The pause timer rests here at the lowest, s.
constexpr float TIMER_FLOOR = -1;

// All bits of the mask must be set: a body held by only some of them counts as loose and is
// pushed, not spun.
bool HeldInPlace(const engine::Rigidbody& body) {
    return (body.constraints & engine::FREEZE_POSITION) == engine::FREEZE_POSITION;
}
} // namespace

void HeroJump::Describe(engine::Fields& fields) { fields("jumpTimerLegacy", jumpTimerLegacy); }

void HeroJump::Start() {
    Hero::Start();
    _rigidbody = GetComponentInChildren<engine::Rigidbody>(true);
    animator = GetComponentInChildren<engine::Animator>(true);
    if (engine::Transform* feet = transform().Find("__FeetCollider")) {
        feetColliderTrigger = feet->object().GetComponent<engine::CapsuleCollider>();
        if (engine::CapsuleCollider* capsule = feetColliderTrigger.Get()) capsule->center.x = FEET_CENTER_X;
    }
    SetTrigger("Reset");
    // The order matters: the first call stores the present x-scale in `heroDirection` and the
    // second writes it back. Without the first, the hero would be scaled to the field's initial
    // -7.
    OnStartInventionEvent();
    OnStopInventionEvent();
}

void HeroJump::OnStartInventionEvent() {
    goalHasBeenAchived = false;
    heroDirection = transform().LocalScale().x;
    SetTrigger("Idle");
    if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>()) {
        body->Sleep();
        body->WakeUp();
    }
}

// Also the way out when the power is taken away, so that too turns the hero back to its facing at
// the run's start and clears the pause.
void HeroJump::OnStopInventionEvent() {
    goalHasBeenAchived = false;
    Vec3 scale = transform().LocalScale();
    scale.x = heroDirection;
    transform().SetLocalScale(scale);
    SetBool("Happy", false);
    for (const char* trigger : {"Hit", "FireShoot", "JumpUp", "JumpJump", "Idle"}) ResetTrigger(trigger);
    SetTrigger("Reset");
    StopSound(SFX::jumpHero_power);
    jumpTimer = 0;
    jumpDir = false;
    lastDir = false;
}

void HeroJump::BecomeHappyCauseLevelIsFinished(InventionPart*) {
    // Makes `Update` return early, so it no longer writes "JumpUp" over the happy pose.
    goalHasBeenAchived = true;
    for (const char* flag : {"JumpJump", "JumpFall", "Reset", "Idle", "JumpUp"}) SetBool(flag, false);
    SetBool("Happy", true);
}

void HeroJump::DeactivatePower() {
    Hero::DeactivatePower();
    OnStopInventionEvent();
}

void HeroJump::Update() {
    if (!InventionController::isInventionRunning || goalHasBeenAchived) return;
    // A jump needs the timer at 0 or below, so counting on past the floor would gain nothing. From
    // 0.6 s, frames of 0.02 s take about 30 to free the next jump.
    if (jumpTimer > TIMER_FLOOR) jumpTimer -= float(engine::Time::Delta());
    // The hero counts as rising from take-off until its vertical speed turns negative. The state
    // machine is told only when this changes.
    if (const engine::Rigidbody* body = _rigidbody.Get(); body && body->Velocity().y < 0) jumpDir = false;
    if (jumpDir != lastDir) {
        SetBool("JumpUp", jumpDir);
        lastDir = jumpDir;
    }
}

bool HeroJump::GetColliderCollidingWithFeetFromContactPoint(const engine::ContactPoint& point, engine::Collider*& feet,
                                                            engine::Collider*& touched) const {
    // Both results are cleared first, so they are null whenever this returns false. The feet may
    // stand on either side of the point, so both orders are tried.
    feet = touched = nullptr;
    const engine::Collider* ownFeet = feetColliderTrigger.Get();
    if (!ownFeet || !point.thisCollider || !point.otherCollider) return false;
    if (point.thisCollider == ownFeet && !point.otherCollider->isTrigger) {
        feet = point.thisCollider;
        touched = point.otherCollider;
        return true;
    }
    if (point.otherCollider == ownFeet && !point.thisCollider->isTrigger) {
        feet = point.otherCollider;
        touched = point.thisCollider;
        return true;
    }
    return false;
}

void HeroJump::JumpProcedure(const engine::Contact& contact) {
    if (!InventionController::isInventionRunning) return;
    std::vector<const engine::Collider*> touchedColliders;
    for (const engine::ContactPoint& point : contact.points) {
        engine::Collider *feet = nullptr, *touched = nullptr;
        if (!GetColliderCollidingWithFeetFromContactPoint(point, feet, touched)) continue;
        if (std::find(touchedColliders.begin(), touchedColliders.end(), touched) != touchedColliders.end()) continue;
        touchedColliders.push_back(touched);
        // `JumpOff` sets the timer again, which is what holds one report to one jump. This rests
        // on `jumpTimerLegacy` being above 0. The list only spares a second try at a collider that
        // has several points.
        if (jumpTimer <= 0) JumpOff(*touched, point);
    }
}

void HeroJump::JumpOff(engine::Collider& touched, const engine::ContactPoint& point) {
    engine::Rigidbody* own = _rigidbody.Get();
    if (!own) return;
    // Read before the jump overwrites it, as both the push and the sideways speed depend on it.
    const Vec3 v = own->Velocity();
    InventionPart* part = InventionController::GetInventionPart(touched.object().GetHandle());
    engine::Rigidbody* body = part ? touched.AttachedRigidbody() : nullptr;
    if (body && !body->isKinematic) {
        if (!HeldInPlace(*body)) {
            // The push has the sign of the hero's vertical speed: at -2 units/s it is -600,
            // downwards.
            body->AddForceAtPosition({0, PUSH_PER_SPEED * v.y, 0}, point.point);
        } else if (!part->GetComponentInChildren<BeltConnector>()) {
            // A part held in place is spun, the way the hero's push would turn it; one with a belt wheel
            // anywhere in it is left to its belt.
            const InventionPart* self = OwnPart();
            const double selfX = self ? self->transform().Position().x : transform().Position().x;
            // A hero at x 3 on a part at x 2 gives -1000 about z, which drives the part's right
            // side down.
            const Vec3 spin{0, 0, selfX > part->transform().Position().x ? -HELD_SPIN : HELD_SPIN};
            body->SetAngularVelocity(spin);
            StartRoutine(ConfibrulatedJump(body, spin));
        }
    }
    own->SetVelocity({v.x, JUMP_SPEED, v.z});
    SetTrigger("JumpJump");
    jumpTimer = jumpTimerLegacy;
    jumpDir = true;
    // A sideways speed of 0.5 becomes 0 and the hero goes straight up; -1.2 is kept.
    const double x = (v.x > -DEAD_SIDEWAYS && v.x < DEAD_SIDEWAYS) ? 0 : v.x;
    own->SetVelocity({x, JUMP_SPEED, v.z});
    PlaySound(SFX::jumpHero_power);
    Vec3 scale = transform().LocalScale();
    // At 0 the old facing stays. With -1.2 and an x-scale of 1 the signs differ, so the scale
    // becomes -1; the size is kept.
    if (x != 0 && (x < 0) != (scale.x < 0)) {
        scale.x = -scale.x;
        transform().SetLocalScale(scale);
    }
}

// Both conditions are asked at each call, because the run can end or the body turn kinematic
// between two steps. The spin then simply stops being renewed.
void HeroJump::FrameVelocityLogic(engine::Rigidbody& body, const Vec3& angularVelocity) {
    if (InventionController::isInventionRunning && !body.isKinematic) body.SetAngularVelocity(angularVelocity);
}

// Holds the spin against whatever slows it by setting it at once and again after each of the 5
// steps. The body is held as a reference and looked up after every wait, since it may be gone by
// then.
engine::Routine HeroJump::ConfibrulatedJump(engine::Ref<engine::Rigidbody> body, Vec3 spin) {
    if (engine::Rigidbody* b = body.Get()) FrameVelocityLogic(*b, spin);
    for (int step = 0; step < SPIN_STEPS; ++step) {
        co_await engine::NextStep();
        if (engine::Rigidbody* b = body.Get()) FrameVelocityLogic(*b, spin);
    }
    if (engine::Rigidbody* b = body.Get()) FrameVelocityLogic(*b, spin);
}

} // namespace game
