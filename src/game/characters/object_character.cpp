/*
 * Drives a character's animation from contacts, time, tilt, freezing and the events of a run.
 * Contacts reach `OnHitContact`, which remembers touched partners in `colliderMem`: a new and fast
 * one leads to `PlayHit`, while an empty memory lets the timer in `Update` run down to `GoInAir`.
 * The start and stop events clear that memory and set the pose; a reached goal leads to `Cheer`.
 * Reactions such as a hit or a cheer pair a virtual hook with animator parameters, so a subclass
 * adds sound without touching the logic. `Init` has to come before `Start`.
 */
#include "game/characters/object_character.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/scene/scene_object.h"
#include "game/app/object_animator.h"
#include "game/heroes/eye_handler.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/invention_part_capabilities.h"

#include <algorithm>
#include <cmath>

namespace game {

REGISTER_COMPONENT(ObjectCharacter);

using engine::SceneObject;

namespace {
// The state machine's parameters.
constexpr const char* HIT = "Hit";
constexpr const char* IN_AIR = "InAir";
constexpr const char* HAPPY = "Happy";
constexpr const char* STANDING = "Standing";
constexpr const char* SITTING = "Sitting";
constexpr const char* SLEEPING = "Sleeping";
constexpr const char* CROCODILE_BABY = "CrocodileBaby";
constexpr const char* FREEZE = "Freeze";
constexpr const char* RESET = "Reset";
// Below this a rotation counts as none (|w| of the quaternion).
constexpr double UPRIGHT_W = 0.999999;
} // namespace

void ObjectCharacter::Describe(engine::Fields& fields) {
    fields("onlyBeHappyIfIAmTheCause", onlyBeHappyIfIAmTheCause)("inAirDelayTimerLegacy", inAirDelayTimerLegacy)(
        "initialAirDelayTimer", initialAirDelayTimer)("minHitInterval", minHitInterval)("minimumFallingVelocity",
                                                                                        minimumFallingVelocity);
}

void ObjectCharacter::Init(InventionPart* part, engine::Transform* faceTransform, engine::Animator* stateMachine,
                           bool sitting, bool standing, bool sleeping, bool crocodileBaby,
                           const std::vector<engine::Ref<engine::Collider>>& hitColliders) {
    if (_initialized) return;
    _initialized = true;
    inventionPart = part;
    face = faceTransform ? &faceTransform->object() : nullptr;
    animator = stateMachine;
    isSitting = sitting;
    isStanding = standing;
    isSleeping = sleeping;
    isCrocodileBabyChar = crocodileBaby;
    _hitColliders.clear();
    // Empty references are dropped, so a list holding nothing else counts as an empty list and
    // leaves the whole body open to hits.
    for (const engine::Ref<engine::Collider>& c : hitColliders)
        if (c) _hitColliders.push_back(c);
}

// ---- the state machine

bool ObjectCharacter::AnimatorIsActive() const { return animator && animator->object().IsActiveInHierarchy(); }

void ObjectCharacter::SetAnimatorBool(std::string_view name, bool value) {
    if (AnimatorIsActive() && animator->GetBool(name) != value) animator->SetBool(name, value);
}

void ObjectCharacter::FireAnimatorTrigger(std::string_view name) {
    if (AnimatorIsActive()) animator->SetTrigger(name);
}

void ObjectCharacter::WritePoseBools() {
    SetAnimatorBool(STANDING, isStanding);
    SetAnimatorBool(SITTING, isSitting);
    SetAnimatorBool(SLEEPING, isSleeping);
    SetAnimatorBool(CROCODILE_BABY, isCrocodileBabyChar);
}

// Runs whenever the component is enabled and again in `Start`. The second call matters when `Init`
// comes after the enabling, because the first then found no animator.
void ObjectCharacter::ResetAnimator() {
    if (!animator) return;
    _animatorSceneObject = &animator->object();
    SetAnimatorBool(HIT, false);
    SetAnimatorBool(IN_AIR, false);
    SetAnimatorBool(HAPPY, false);
    WritePoseBools();
    SetAnimatorBool(FREEZE, true); // the still pose outside runs
    FireAnimatorTrigger(RESET);
}

// ---- lifecycle

void ObjectCharacter::OnEnable() { ResetAnimator(); }

void ObjectCharacter::Start() {
    AdvanceCollision::Start();
    ResetAnimator();
    GameEventManager::goalAchivedEvent.Subscribe(this, &ObjectCharacter::OnGoalAchieved);
    GameEventManager::startInventionEvent.Subscribe(this, &ObjectCharacter::OnStartInvention);
    GameEventManager::stopInventionEvent.Subscribe(this, &ObjectCharacter::OnStopInvention);
    Invoke(
        EYE_SETUP_DELAY, [this] { SetupEyeHandler(); }, "SetupEyeHandler");
}

void ObjectCharacter::SetupEyeHandler() {
    SceneObject* faceObject = face.Get();
    // A character without a face is normal and gets no eyes; a face without a part is reported as
    // an error.
    if (!faceObject) return;
    InventionPart* part = inventionPart.Get();
    if (!part) {
        engine::Log::Error("Quillomar: No proper inventionPart was set for sceneObject: {}", object().Name());
        return;
    }
    SceneObject& holder = SceneObject::Create("EyeHandler", &transform());
    holder.transform().SetLocalPose(engine::Vec3(0), engine::Quat(1, 0, 0, 0), engine::Vec3(1));
    engine::Transform& faceTransform = faceObject->transform();
    engine::Transform* eyes = faceTransform.Find("Eyes");
    engine::Transform* mouth = faceTransform.Find("Mouth");
    holder.AddComponent<EyeHandler>().Init(faceTransform.Find("Eyes/F0/_Neutral/EyeNormalLeft/Center/Pupil"),
                                           faceTransform.Find("Eyes/F0/_Neutral/EyeNormalRight/Center/Pupil"), eyes,
                                           part, animator.Get(),
                                           eyes ? eyes->object().GetComponent<ObjectAnimator>() : nullptr,
                                           mouth ? mouth->object().GetComponent<ObjectAnimator>() : nullptr);
    if (!animator)
        engine::Log::Warn("Quillomar: No Animator was set for sceneObject: {} (this is optional)", object().Name());
}

void ObjectCharacter::Update() {
    // Tilt and freezing are followed only during a run too, since this return skips the whole
    // method.
    if (!InventionController::isInventionRunning) return;
    const InventionPartCapabilities* capabilities = Part() ? Part()->GetInventionPartCapabilitys() : nullptr;
    if (capabilities && capabilities->isObjectCharacter) {
        // Flailing: only while the character touches nothing; the timer pauses while it does.
        if (colliderMem.empty() && AnimatorIsActive() && !animator->GetBool(HAPPY) && !animator->GetBool(IN_AIR)) {
            // The test comes before the countdown: from 0.7 s with frames of 0.25 s the timer
            // reads 0.45, 0.2 and -0.05, and the fourth frame starts the flailing.
            if (inAirDelayTimer < 0) {
                GoInAir();
                inAirDelayTimer = inAirDelayTimerLegacy;
            } else {
                inAirDelayTimer -= float(engine::Time::Delta());
            }
        }
        if (!_isAllowHit && engine::Time::Now() > lastHitTime + minHitInterval) _isAllowHit = true;
    }
    // Partners whose contact ended are forgotten once their memory time has run out, one a frame.
    for (size_t i = 0; i < removeColliderMem.size(); ++i) {
        // The time runs down only for partners on the removal list. One still in contact keeps its
        // full 0.337 s, however long it touches.
        float* remaining = Remembered(removeColliderMem[i].Get());
        if (!remaining) continue;
        if (*remaining < 0) {
            const SceneObject* partner = removeColliderMem[i].Get();
            std::erase_if(colliderMem, [partner](const auto& entry) { return entry.first.Get() == partner; });
            removeColliderMem.erase(removeColliderMem.begin() + long(i));
            // The erased element has shifted those behind it, so the loop ends; later entries
            // neither expire nor count down in this frame.
            break;
        }
        *remaining -= float(engine::Time::Delta());
    }
    CheckLyingDown();
    ReactToFreezeBeam();
}

// The pointer leads into `colliderMem` and must be used before that vector grows or shrinks.
float* ObjectCharacter::Remembered(const SceneObject* partner) {
    if (!partner) return nullptr;
    for (auto& [object, remaining] : colliderMem)
        if (object.Get() == partner) return &remaining;
    return nullptr;
}

void ObjectCharacter::ClearContactMemory() {
    colliderMem.clear();
    removeColliderMem.clear();
}

// ---- contacts

SceneObject* ObjectCharacter::PartnerKey(const engine::Collider& collider) {
    // Colliders that lead to the same part share that part's object as key, so moving from one to
    // another is no new contact.
    if (InventionPart* part = InventionController::GetInventionPart(collider.object().GetHandle()))
        return &part->object();
    return &collider.object();
}

bool ObjectCharacter::PassesHitColliderTest(const engine::Contact& contact) const {
    if (_hitColliders.empty()) return true;
    // With a list, at least one contact point must lie on a listed collider of the character that
    // is no trigger; a contact without points fails.
    for (const engine::ContactPoint& point : contact.points) {
        const engine::Collider* own = point.thisCollider;
        if (!own || own->isTrigger) continue;
        for (const engine::Ref<engine::Collider>& hit : _hitColliders)
            if (hit.Get() == own && !hit->isTrigger) return true;
    }
    return false;
}

bool ObjectCharacter::IsFast(const engine::Contact& contact) const {
    const auto fast = [this](const InventionPart& part) {
        const engine::Vec2 v = part.AverageVelocity();
        return v.x > minimumFallingVelocity || v.y < -minimumFallingVelocity;
    };
    // The character's own speed is tried first, so falling onto something at rest is a hit as well
    // as being struck.
    if (Part() && fast(*Part())) return true;
    const InventionPart* other =
        contact.otherCollider ? InventionController::GetInventionPart(contact.otherCollider->object().GetHandle())
                              : nullptr;
    return !other || fast(*other); // level geometry that is no part always counts
}

void ObjectCharacter::OnHitContact(const engine::Contact& contact) {
    // While hits are barred after a hit, contacts are not remembered either; a partner met in that
    // interval is still new when the bar lifts.
    if (!InventionController::isInventionRunning || !_isAllowHit || !contact.otherCollider) return;
    if (!PassesHitColliderTest(contact)) return;
    SceneObject* partner = PartnerKey(*contact.otherCollider);
    // Has to be read before the partner is stored, or no partner would ever be new.
    const bool isNew = !Remembered(partner);
    if (isNew)
        colliderMem.emplace_back(partner, CONTACT_MEMORY_TIME);
    else
        *Remembered(partner) = CONTACT_MEMORY_TIME;
    const bool alreadyTouching = engine::Time::Now() - _runStartTime < ALREADY_TOUCHING_TIME;
    // A slow first touch has been remembered above, so a partner that gains speed while still in
    // contact makes no hit.
    if (isNew && !alreadyTouching && IsFast(contact) && AnimatorIsActive()) PlayHit();
}

void ObjectCharacter::OnAdvancedCollisionExit(const engine::Contact& contact) {
    if (!InventionController::isInventionRunning || !contact.otherCollider || !PassesHitColliderTest(contact)) return;
    SceneObject* partner = PartnerKey(*contact.otherCollider);
    // Forgetting is left to `Update`: a partner that bounces off and returns within its memory
    // time is not new and makes no second hit.
    if (Remembered(partner)) removeColliderMem.emplace_back(partner);
}

// ---- reactions

void ObjectCharacter::PlayHit() {
    // A cheering character does not flinch.
    if (!animator || animator->GetBool(HAPPY)) return;
    Hit();
    // A hit also ends the flailing and gives the character a full delay before the next.
    inAirDelayTimer = inAirDelayTimerLegacy;
    SetAnimatorBool(IN_AIR, false);
    FireAnimatorTrigger(HIT);
    lastHitTime = engine::Time::Now();
    _isAllowHit = false;
}

void ObjectCharacter::GoInAir() {
    InAir();
    SetAnimatorBool(HAPPY, false);
    SetAnimatorBool(HIT, false);
    SetAnimatorBool(IN_AIR, true);
}

void ObjectCharacter::GoIdle() {
    Idle();
    SetAnimatorBool(HAPPY, false);
    SetAnimatorBool(HIT, false);
    SetAnimatorBool(IN_AIR, false);
}

void ObjectCharacter::Cheer() {
    // The "Happy" bool set below stays until the run's next start or stop; meanwhile `Update`
    // starts no flailing and `PlayHit` does nothing.
    Happy();
    SetAnimatorBool(HIT, false);
    SetAnimatorBool(IN_AIR, false);
    SetAnimatorBool(HAPPY, true);
}

void ObjectCharacter::OnGoalAchieved(InventionPart* part) {
    if (onlyBeHappyIfIAmTheCause && part != Part()) return;
    Cheer();
}

void ObjectCharacter::CheckLyingDown() {
    // A quaternion and its negative are the same rotation, hence the absolute value. The angle is
    // 2 acos(|w|): |w| = 0.924 gives about 45 degrees, which is lying, and 0.985 about 20, which
    // is not.
    const double w = std::abs(transform().Rotation().w);
    const double angle = w > UPRIGHT_W ? 0 : glm::degrees(2 * std::acos(std::min(w, 1.0)));
    isLyingDown = angle > LYING_ANGLE;
    if (!AnimatorIsActive()) return;
    const bool lying = animator->GetBool(_lyingDownState);
    if (lying && !isLyingDown) {
        animator->SetBool(_lyingDownState, false);
    } else if (!lying && isLyingDown) {
        animator->SetBool(_lyingDownState, true);
        // Called on the change alone, so the voice sounds once per fall and not in each frame on
        // the ground.
        LayDown();
    }
}

void ObjectCharacter::ReactToFreezeBeam() {
    if (!InventionController::isInventionRunning || !Part()) return;
    const bool frozen = Part()->IsFrozen();
    // The state machine is reset only when the state changes; a reset in each frame would keep
    // restarting it.
    if (frozen == _isFrozen) return;
    _isFrozen = frozen;
    if (!animator) return;
    animator->SetBool(FREEZE, frozen);
    animator->SetTrigger(RESET);
}

void ObjectCharacter::OnStartInvention() {
    ClearContactMemory();
    _runStartTime = engine::Time::Now();
    // The first flailing of a run has a delay of its own; later ones use `inAirDelayTimerLegacy`.
    inAirDelayTimer = initialAirDelayTimer;
    GoIdle();
    SetAnimatorBool(FREEZE, false);
    FireAnimatorTrigger(RESET);
    WritePoseBools();
}

void ObjectCharacter::OnStopInvention() {
    ClearContactMemory();
    SetAnimatorBool(FREEZE, true);
    FireAnimatorTrigger(RESET);
    WritePoseBools();
    SetAnimatorBool(HIT, false);
    SetAnimatorBool(IN_AIR, false);
    SetAnimatorBool(HAPPY, false);
    InheritedStopEvent();
    // `ReactToFreezeBeam` rests outside runs. Left true, this flag would make a character frozen
    // again in the next run look unchanged, and it would not stiffen.
    _isFrozen = false;
    _isAllowHit = true;
}

} // namespace game
