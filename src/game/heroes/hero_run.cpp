/*
 * Makes the hero run along x once it is set off, turn round when stuck, and drive a conveyor band
 * on the spot. ActivatePower sets runTimer, and from then on FootTriggerCollision, called with the
 * ground the feet found, does the pushing or the driving. Update runs beside it: it counts down
 * the wait before a band is driven, matches the animation to the speed and watches the recent
 * positions for a standstill. The two share attentionSpan, attention, lastConveyorBand and
 * isRunning, so a change to one of these methods has to be checked against the other.
 */
#include "game/heroes/hero_run.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/heroes/hero_run_attention.h"
#include "game/heroes/hero_run_direction.h"
#include "game/heroes/hero_run_foot.h"
#include "game/invention/collision_indicator.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/parts/drives/conveyor_band.h"

#include <algorithm>
#include <cmath>

namespace game {

REGISTER_COMPONENT(HeroRun);

using engine::Vec3;

namespace {
constexpr const char* FEET = "__FeetCollider";
constexpr const char* NORMAL = "Normal";
constexpr const char* DIRECTION_TEMPLATE = "Trigger/HeroRunDirectionCollider";
constexpr const char* ATTENTION_TEMPLATE = "Trigger/AttentionBox";
// Where the look-ahead box hangs on "Normal": just ahead of the head, hero units.
const Vec3 DIRECTION_BOX_AT{0.4804423, 0.667933, 0};
// The state machine's playback speed per unit/s of running, and its bounds: an idle hero still breathes.
constexpr double PLAYBACK_PER_SPEED = 0.125;
// At 8 units/s the playback speed is 1 and at the top speed of 10.6 it is 1.325. Anything below
// 3.4 units/s, running backwards included, gets the lower bound.
constexpr double MIN_PLAYBACK = 0.425, MAX_PLAYBACK = 1.5;
// What is left of a hero's run along x when it finds itself running with no power left.
constexpr double STRAY_RUN_DAMPING = 0.05;
// Two scales closer than this (squared distance) are the same.
constexpr double SAME_SCALE = 1e-10;
} // namespace

void HeroRun::Describe(engine::Fields& fields) { fields("speed", speed)("runDuration", runDuration); }

ConveyorBand* HeroRun::LastConveyorBand() const { return lastConveyorBand.Get(); }

// A scale of exactly zero counts as facing right, so the result is never 0 and can be used as a
// factor.
int HeroRun::Facing() const { return transform().LocalScale().x >= 0 ? 1 : -1; }

bool HeroRun::IsOwn(const engine::Collider& c) const { return c.transform().IsChildOf(transform()); }

// ---- start and end

void HeroRun::Start() {
    positionHistory.clear();
    ip = GetComponent<InventionPart>();
    if (InventionPart* part = ip.Get()) part->heroRun = this;
    _rigidBody = GetComponentInChildren<engine::Rigidbody>(true);
    // Added to the constraints already there, so that position locks set on the body survive. With
    // rotation locked the hero stays upright when it is hit.
    if (engine::Rigidbody* body = _rigidBody.Get()) body->constraints |= engine::FREEZE_ROTATION;
    _noCollisionToSelfLayer = engine::Layers::NameToLayer("NoCollisionToSelf");

    if (engine::Transform* feet = transform().Find(FEET)) {
        // The foot component is added here, while the look-ahead and attention boxes below come
        // from templates that carry their own.
        HeroRunFoot& foot = feet->object().AddComponent<HeroRunFoot>();
        foot.Init(*this);
        heroRunFoot = &foot;
    }
    if (engine::Transform* normal = transform().Find(NORMAL))
        if (engine::SceneObject* box = engine::Templates::Instantiate(DIRECTION_TEMPLATE)) {
            // This box hangs on the inner node and the attention box on the hero itself; both lie
            // below the hero, so mirroring its x scale in SetFlip carries them along.
            box->transform().SetParent(normal, false);
            box->transform().SetLocalPosition(DIRECTION_BOX_AT);
            if (auto* direction = box->GetComponent<HeroRunDirection>()) {
                direction->Init(*this);
                heroRunDirection = direction;
            }
        }
    if (engine::SceneObject* box = engine::Templates::Instantiate(ATTENTION_TEMPLATE)) {
        box->transform().SetParent(&transform(), false);
        box->transform().SetLocalPosition(Vec3(0));
        if (auto* attentionBox = box->GetComponent<HeroRunAttention>()) {
            attentionBox->Init(*this);
            heroRunAttentnion = attentionBox;
        }
    }
    Hero::Start();
}

void HeroRun::OnDestroy() {
    // Neither sound may outlive the hero.
    StopRunSound();
    StopSound(SFX::runHero_voice);
}

// ---- the power

void HeroRun::ActivatePower() {
    // Only the first trigger gets in here. While runTimer is above zero, further knocks neither
    // restart the sound nor refill the stuck countdown, but the base is still told of each one.
    if (runTimer <= 0) {
        StopRunSound();
        PlayRunSound();
        StopSound(SFX::runHero_voice);
        minimumRuntime = runDuration;
        runTimer = runDuration; // never counted down: the hero runs until the run stops
    }
    Hero::ActivatePower();
}

void HeroRun::DeactivatePower() {
    Hero::DeactivatePower();
    // Being switched off in mid-run needs the same clean-up as the end of the run, including
    // letting go of a band.
    OnStopInventionEvent();
}

void HeroRun::OnContactBegan(const engine::Contact& contact) {
    if (!InventionController::isInventionRunning) return;
    for (const engine::ContactPoint& point : contact.points) {
        engine::Collider* own = point.thisCollider;
        engine::Collider* other = point.otherCollider;
        if (!own || !other) continue;
        for (const engine::Ref<engine::Collider>& power : _powerColliders) {
            const engine::Collider* c = power.Get();
            if (!c) continue;
            // The power collider may be on either side of the contact point, so both ways round
            // are tried. The collider opposite it has to be solid: a trigger does not count as a
            // knock.
            if (!((own == c && !other->isTrigger) || (other == c && !own->isTrigger))) continue;
            engine::Collider* o = own == c ? other : own;
            InventionPart* p = InventionController::GetInventionPart(o->object().GetHandle());
            // Things that belong to no part, such as plain ground, cannot set the hero off, and
            // neither can its own colliders.
            if (!p || IsOwn(*o)) continue;
            // The part's first body that is not its overlap outline: a part held in every axis cannot
            // knock anyone.
            engine::Rigidbody* r = nullptr;
            for (engine::Rigidbody* body : p->object().GetComponentsInChildren<engine::Rigidbody>(true))
                if (!body->object().GetComponent<CollisionIndicator>()) {
                    r = body;
                    break;
                }
            // A part without a suitable body counts as fixed. One that is free along even a single
            // axis is enough to set the hero off.
            if (r && r->constraints != engine::FREEZE_ALL) {
                ActivatePower();
                // Leaves only the loop over power colliders. The remaining points may call
                // ActivatePower again, where runTimer keeps the run from starting afresh.
                break;
            }
        }
    }
}

// ---- run, stop and goal

void HeroRun::OnStartInventionEvent() {
    StopRunSound();
    positionHistory.clear();
    SetTrigger("Idle");
    goalHasBeenAchived = false;
    if (engine::Rigidbody* body = _rigidBody.Get()) body->isKinematic = false;
}

void HeroRun::OnStopInventionEvent() {
    if (HeroRunFoot* foot = heroRunFoot.Get()) foot->Reset();
    positionHistory.clear();
    minimumRuntime = 0;
    runTimer = 0;
    isRunning = false;
    for (const char* flag : {"Happy", "Hit", "RunnerRun"}) SetBool(flag, false);
    ResetTrigger("Idle");
    SetTrigger("Reset");
    // Also lets go of the belt, which would otherwise keep the speed this hero gave it.
    LoseAttenttion();
    goalHasBeenAchived = false;
    StopRunSound();
    StopSound(SFX::runHero_voice);
}

void HeroRun::BeComeHappyCauseLevelIsFinished() {
    goalHasBeenAchived = true;
    SetBool("Hit", false);
    SetBool("RunnerRun", false);
    SetBool("Happy", true);
}

// ---- every frame

void HeroRun::Update() {
    const float dt = float(engine::Time::Delta());
    // At 60 frames a second the 0.337 s take 21 frames, and attention turns true on the frame
    // after. FootTriggerCollision drives a band only when both values agree.
    if (attentionSpan > 0) {
        attentionSpan -= dt;
        attention = false;
    } else {
        attention = true;
    }
    engine::Rigidbody* body = _rigidBody.Get();
    if (!goalHasBeenAchived && body)
        if (engine::Animator* a = animator.Get()) {
            // Multiplying by the facing makes forward motion positive either way: -8 units/s while
            // facing left gives 1, the same as 8 while facing right.
            const double playback = body->Velocity().x * PLAYBACK_PER_SPEED * Facing();
            a->speed = std::clamp(playback, MIN_PLAYBACK, MAX_PLAYBACK);
        }
    if (!InventionController::isInventionRunning || !isRunning) return;
    // Nothing is judged until the history is full. From then on one position leaves and one enters
    // per frame, so the window keeps its length.
    if (positionHistory.size() >= HISTORY_LENGTH) {
        // A hero driving a band stands still on purpose, so having a band rules out being stuck.
        if (HasBeenAtSamePlaceAllThroughHistory() && !lastConveyorBand) {
            if (minimumRuntime > 0) {
                minimumRuntime -= dt;
            } else if (!goalHasBeenAchived) {
                // The countdown is refilled after the turn, which gives the hero a full second to
                // get away before it could turn again.
                SetFlip(-Facing());
                minimumRuntime = runDuration;
            }
        } else {
            // Any real movement refills the countdown, so only an unbroken second of standing
            // still leads to a turn.
            minimumRuntime = runDuration;
        }
        positionHistory.erase(positionHistory.begin());
    }
    positionHistory.push_back(transform().Position());
}

bool HeroRun::HasBeenAtSamePlaceAllThroughHistory() const {
    if (positionHistory.empty()) return true;
    const double lastX = positionHistory.back().x;
    // Eight positions span seven frames, so at 60 frames a second a steady run slower than about
    // 0.77 units/s counts as standing still.
    return std::all_of(positionHistory.begin(), positionHistory.end(),
                       [&](const Vec3& at) { return std::abs(at.x - lastX) < STUCK_DISTANCE; });
}

bool HeroRun::IsOriginalScaleOrMirroredOriginalScale() const {
    if (!ip) ip = GetComponent<InventionPart>();
    const InventionPart* part = ip.Get();
    if (!part) return true;
    const Vec3 scale = transform().LocalScale();
    const Vec3 original = part->GetOriginalLocalScale();
    const Vec3 mirrored{-original.x, original.y, original.z};
    // Compares squared distances, which puts the tolerance at 0.00001 units. For an original scale
    // of (1, 1, 1), (-1, 1, 1) passes too, while (0.9, 0.9, 0.9) is 0.03 off and fails.
    const auto same = [&](const Vec3& a) { return glm::dot(scale - a, scale - a) < SAME_SCALE; };
    return same(original) || same(mirrored);
}

void HeroRun::SetFlip(int flip) {
    Vec3 scale = transform().LocalScale();
    // Only the sign of flip matters, and 0 counts as right. The current x scale is negated rather
    // than set to 1 or -1, so the hero keeps its size.
    if (Facing() != (flip < 0 ? -1 : 1)) {
        scale.x = -scale.x;
        transform().SetLocalScale(scale);
    }
}

void HeroRun::SetAnimationToRun() {
    // The animator is told only on the change into running. The flag set below is what lets Update
    // start looking for a standstill.
    if (!isRunning) SetBool("RunnerRun", true);
    isRunning = true;
}

void HeroRun::LoseAttenttion() {
    attention = false;
    attentionSpan = ATTENTION_SPAN;
    // The belt has to be released before the reference is dropped, as nothing else here remembers
    // which band it was.
    if (ConveyorBand* band = lastConveyorBand.Get()) band->UnDistributeSpeed();
    lastConveyorBand = nullptr;
}

// ---- the ground under the feet

void HeroRun::FootTriggerCollision(engine::Collider& c) {
    if (!InventionController::isInventionRunning) return;
    const int layer = c.object().Layer();
    const int groundLayer = InventionController::groundLayer;
    // Accepts colliders of parts and anything on the ground layer; the layer test below then
    // narrows the parts down to those a hero can stand on.
    if (!InventionController::GetInventionPart(c.object().GetHandle()) && layer != groundLayer) return;
    if (layer != 0 && layer != groundLayer && layer != _noCollisionToSelfLayer) {
        engine::Log::Debug("{}", c.object().Name());
        return;
    }
    engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    const bool own = IsOwn(c);
    engine::Animator* a = animator.Get();
    if (runTimer > 0) {
        if (a && !a->GetBool("RunnerRun")) SetBool("RunnerRun", true);
        if (!IsOriginalScaleOrMirroredOriginalScale()) return; // something else is scaling the hero
        if (!own && !goalHasBeenAchived) {
            SetAnimationToRun();
            // Zero counts as run out: a hero that never waited yet must wait once, or it never drives.
            if (!lastConveyorBand && attentionSpan <= 0) {
                // On plain ground no band is held, so the wait starts over each time it runs out,
                // and a band is reached with at most 0.337 s left to wait.
                attention = false;
                attentionSpan = ATTENTION_SPAN;
            }
            const int s = Facing();
            ConveyorBand* band = c.object().GetComponent<ConveyorBand>();
            if (!band) {
                if (!body) return;
                // With the default speed this is 154 * 0.1 = 15.4 units/s gained per second, about
                // 0.26 per frame at 60 frames a second. With nothing in the way the top speed is
                // reached in about 0.7 s.
                body->AddForce({s * PUSH_PER_SPEED * speed * engine::Time::Delta(), 0, 0},
                               engine::ForceMode::VelocityChange);
                const Vec3 v = body->Velocity();
                // Only x is limited, so falling and jumping speeds are left as they are.
                if (v.x < -MAX_RUN_SPEED || v.x > MAX_RUN_SPEED)
                    body->SetVelocity({std::clamp(v.x, -MAX_RUN_SPEED, MAX_RUN_SPEED), v.y, v.z});
                return;
            }
            if (!a || !a->GetBool("RunnerRun")) return;
            lastConveyorBand = band;
            if (attention && attentionSpan <= 0) {
                // The moving belt would carry the hero off, so it is put back on the same spot on
                // each call and its speed along x is cleared.
                transform().SetPosition(attentionPosition);
                band->DistributeSpeed(float(s), speed);
                if (body) {
                    const Vec3 v = body->Velocity();
                    body->SetVelocity({0, v.y, v.z});
                }
            } else {
                // Recorded anew on each call while waiting, so the hero is later held at the last
                // place it had before it settled, without a jump.
                attentionPosition = transform().Position();
            }
            return;
        }
    } else if (a && a->GetBool("RunnerRun")) {
        if (body && !body->isKinematic) {
            engine::Log::Error("{} still runs with no run left", object().Name());
            const Vec3 v = body->Velocity();
            // Each call leaves a twentieth of the speed along x, 10 becoming 0.5, while a fall
            // goes on unchanged.
            body->SetVelocity({v.x * STRAY_RUN_DAMPING, v.y, v.z});
        }
        SetBool("Hit", false);
        SetBool("RunnerRun", false);
        return;
    }
    if (!own && goalHasBeenAchived) {
        // Update stops setting the playback speed once the goal is met, so it is put back to
        // normal here or the cheer would play at the last running pace.
        if (a) a->speed = 1;
        SetBool("RunnerRun", false);
        SetBool("Happy", true);
        StopRunSound();
    }
}

void HeroRun::FootTriggerCollisionExit(engine::Collider& c) {
    if (IsOwn(c)) return;
    // Only bands matter on leaving. The wait is not restarted here: with no band held, the next
    // ground contact does that if the wait has run out.
    if (ConveyorBand* band = c.object().GetComponent<ConveyorBand>()) {
        band->UnDistributeSpeed();
        lastConveyorBand = nullptr;
    }
}

// ---- sound

void HeroRun::PlayRunSound() {
    if (SoundManager* sounds = SoundManager::Instance())
        _runSound = sounds->PlayPooledSound(SFX::runHero_power, true, 1, 1);
}

void HeroRun::StopRunSound() {
    SoundManager* sounds = SoundManager::Instance();
    // The source comes from a shared pool and may be playing something else by now, so it is
    // stopped only if it still plays the run sound.
    if (sounds && sounds->IsPlayingOn(_runSound.Get(), SFX::runHero_power)) sounds->StopSound(_runSound.Get());
    _runSound = nullptr;
}

} // namespace game
