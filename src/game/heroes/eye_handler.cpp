/*
 * Moves a character's two eyes, blinks them and chooses its mouth. A target to look at comes in
 * through OnLookAt, either from the event or from EvaluateProximity, which picks among the
 * colliders the sense sphere has reported. Update points the eyes at the target or lets them drift
 * to a random point; LateUpdate then sets the mouth and drops the cached distance, so both use one
 * measurement per frame. Blinks and idle looks run in two routines of their own. While the
 * character is frozen, its eyes stand still and its target can't change.
 */
#include "game/heroes/eye_handler.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene_object.h"
#include "game/app/effect_random.h"
#include "game/app/object_animator.h"
#include "game/invention/freeze_state.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/invention_part_capabilities.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

REGISTER_COMPONENT(EyeHandler);

using engine::Vec2;
using engine::Vec3;

namespace {
// Below this distance the direction to a point counts as none, units.
constexpr double SAME_POINT = 0.00001;
// How long a moving part that came near is watched, s.
constexpr float WATCH_MIN = 2, WATCH_MAX = 3;
// Pauses between two blinks and between two looks about, s.
constexpr float BLINK_MIN = 2, BLINK_MAX = 4;
constexpr float LOOK_ABOUT_MIN = 2, LOOK_ABOUT_MAX = 3;

// Leaves out z, so depth has no part in how near something counts.
double Distance2D(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.y - b.y); }

const char* MouthAnimation(EyeHandler::MouthState state) {
    switch (state) {
    case EyeHandler::MouthState::Smile:
        return "Smile";
    case EyeHandler::MouthState::Surprised:
        return "Surprised";
    default:
        return "Neutral";
    }
}
} // namespace

void EyeHandler::Describe(engine::Fields& fields) { fields("eyeRadius", eyeRadius); }

void EyeHandler::Init(engine::Transform* eye1, engine::Transform* eye2, engine::Transform* eyeCenterish,
                      InventionPart* inventionPart, engine::Animator* animator, ObjectAnimator* eyesObjectAnimator,
                      ObjectAnimator* mouthObjectAnimator) {
    // A second call would otherwise add another sense sphere and subscribe to the events again.
    if (_initialized) return;
    using engine::AnimatorController;
    // Hashes of full state paths, worked out once so that IsAllowAnimation only compares numbers.
    idleLoopStateHash = AnimatorController::Hash("Base Layer.IdleLoop");
    resetStateHash = AnimatorController::Hash("Base Layer.Reset");
    jumpUpStateHash = AnimatorController::Hash("Base Layer.JumpUp");
    jumpFallStateHash = AnimatorController::Hash("Base Layer.JumpFall");
    frozenStateHash = AnimatorController::Hash("Base Layer.Frozen");
    awaitingIntructionStateHash = AnimatorController::Hash("Base Layer.AwaitingIntruction");
    _eye1 = eye1 ? &eye1->object() : nullptr;
    _eye2 = eye2 ? &eye2->object() : nullptr;
    _eyeCenterish = eyeCenterish ? &eyeCenterish->object() : nullptr;
    _inventionPart = inventionPart;
    _animator = animator;
    _eyesObjectAnimator = eyesObjectAnimator;
    _mouthObjectAnimator = mouthObjectAnimator;
    // A missing part is only logged; the code below treats it as an owner that is neither flipped
    // nor frozen.
    if (!inventionPart) {
        const engine::SceneObject* parent = object().Parent();
        engine::Log::Error("Quillomar: {} is missing an InventionPart script!",
                           parent ? parent->Name() : object().Name());
    }
    _collidersInProximity.clear();

    // What enters this sphere is reported to OnTriggerEntered. The same radius decides in Update
    // and UpdateMouth whether a target is near enough to react to.
    engine::SphereCollider& sense = object().AddComponent<engine::SphereCollider>();
    sense.isTrigger = true;
    sense.radius = SENSE_RADIUS;
    object().SetLayer(InventionController::characterSenseLayer);
    _senseArea = &sense;

    GameEventManager::lookAtEvent.Subscribe(this, &EyeHandler::OnLookAt);
    GameEventManager::stopLookingAtEvent.Subscribe(this, &EyeHandler::OnStopLookingAt);
    GameEventManager::startInventionEvent.Subscribe(this, &EyeHandler::OnRunStartOrStop);
    GameEventManager::stopInventionEvent.Subscribe(this, &EyeHandler::OnRunStartOrStop);
    GameEventManager::freezeEvent.Subscribe(this, &EyeHandler::OnFreeze);
    _initialized = true;
}

engine::SphereCollider* EyeHandler::SenseArea() const { return _senseArea.Get(); }

void EyeHandler::Start() {
    StartRoutine("LookAboutRoutine", LookAboutRoutine());
    StartRoutine("BlinkRoutine", BlinkRoutine());
}

void EyeHandler::OnDestroy() {
    // The flags end the loops at their next test, while stopping by name also ends a routine in
    // the middle of a wait.
    _allowBlink = false;
    _allowLookAbout = false;
    StopRoutine("BlinkRoutine");
    StopRoutine("LookAboutRoutine");
}

// ---- where the eyes look

bool EyeHandler::OwnerFlipped() const {
    const InventionPart* part = _inventionPart.Get();
    return part && part->isFlipped;
}

// Gives the offset of the eyes toward a world point, at most eyeRadius long. With a radius of 0.5,
// a point 3 to the right and 4 up lies 5 away, has the direction (0.6, 0.8) and gives (0.3, 0.4).
// Without a center the offset is zero.
Vec2 EyeHandler::SightVector(const Vec3& worldPoint) const {
    const engine::SceneObject* center = _eyeCenterish.Get();
    if (!center) return Vec2(0);
    const Vec3 c = center->transform().Position();
    const double d = Distance2D(c, worldPoint);
    const double length = std::min(d, double(eyeRadius));
    Vec2 direction(0);
    // A point on the center keeps the zero direction, which avoids dividing by zero.
    if (d > SAME_POINT) direction = Vec2(worldPoint.x - c.x, worldPoint.y - c.y) / d;
    Vec2 sight = direction * length;
    // The result is used as a local position, so a flipped owner gets its x turned round.
    if (OwnerFlipped()) sight.x = -sight.x;
    return sight;
}

void EyeHandler::PickRandomLookPoint() {
    const engine::SceneObject* center = _eyeCenterish.Get();
    if (!center) return;
    const Vec3 c = center->transform().Position();
    const double u = EffectRandom::Range(0.1f * eyeRadius, eyeRadius);
    const double v = EffectRandom::Range(-0.5f * eyeRadius, 0.5f * eyeRadius);
    // SightVector caps the length: a pick of one radius across and half a radius up is about 1.118
    // radii long and is cut back to one.
    _eyeTargetPos = SightVector({c.x + u, c.y + v, c.z});
}

void EyeHandler::ResetLook() {
    _targetIPart = nullptr;
    _lookAtTrans = nullptr;
    // In both fields -1 means none: no distance measured and no time running. The new random point
    // keeps the eyes from waiting for the next round of LookAboutRoutine.
    _distanceToTarget = -1;
    _resetLookTimeOut = -1;
    PickRandomLookPoint();
}

double EyeHandler::DistanceToTarget() {
    // A negative value means not yet measured in this frame. Without a target or a center the
    // answer is infinity, which fails every range test, and nothing is cached.
    if (_distanceToTarget < 0) {
        const engine::SceneObject* target = _lookAtTrans.Get();
        const engine::SceneObject* center = _eyeCenterish.Get();
        if (!target || !center) return std::numeric_limits<double>::infinity();
        _distanceToTarget = Distance2D(center->transform().Position(), target->transform().Position());
    }
    return _distanceToTarget;
}

void EyeHandler::OnLookAt(InventionPart* part, float timeOut) {
    // The character doesn't look at itself, and a frozen one takes no new target.
    if (!part || part == _inventionPart.Get() || _isFrozen) return;
    _targetIPart = part;
    _lookAtTrans = &part->object();
    // The cached distance belongs to the previous target.
    _distanceToTarget = -1;
    // A time of zero or less is not counted down in Update, so such a look lasts until something
    // else ends it.
    _resetLookTimeOut = timeOut;
}

void EyeHandler::OnStopLookingAt(InventionPart* part) {
    // Only a stop for the part being watched counts; one for an earlier target leaves the current
    // look alone.
    if (part && part == _targetIPart.Get() && !_isFrozen) ResetLook();
}

void EyeHandler::PlaceEye(engine::Transform* eye, const Vec2& at) const {
    if (eye) eye->SetLocalPosition({at.x, at.y, 0});
}

void EyeHandler::DriftEye(engine::Transform* eye, const Vec2& toward) const {
    if (!eye) return;
    const Vec3 now = eye->LocalPosition();
    const Vec2 from(now.x, now.y);
    const double step = DRIFT_SPEED * engine::Time::Delta();
    const double left = glm::length(toward - from);
    // Stops the eye from overshooting. With a step of 0.1 and 0.25 left it covers 0.4 of the way,
    // and once 0.05 is left it lands on the goal. An eye already there takes the first branch, so
    // left is never zero in the division.
    const Vec2 next = left <= step ? toward : from + (toward - from) * (step / left);
    eye->SetLocalPosition({next.x, next.y, 0});
}

void EyeHandler::Update() {
    if (!_initialized) return;
    // Lets OnTriggerEntered take a collider again; it accepts one between two updates.
    _collidedThisFrame = false;
    if (_isFrozen) return;
    // The countdown comes after the frozen test, so a look keeps its remaining time through a
    // freeze.
    if (_resetLookTimeOut > 0) {
        _resetLookTimeOut -= float(engine::Time::Delta());
        if (_resetLookTimeOut <= 0) ResetLook();
    }
    engine::Transform* eye1 = _eye1 ? &_eye1->transform() : nullptr;
    engine::Transform* eye2 = _eye2 ? &_eye2->transform() : nullptr;
    // A target in range is followed exactly, without drift. One out of range is not dropped: the
    // eyes idle until it comes near again or the look ends.
    if (_lookAtTrans && DistanceToTarget() < SENSE_RADIUS) {
        const Vec2 sight = SightVector(_lookAtTrans->transform().Position());
        PlaceEye(eye1, sight);
        PlaceEye(eye2, sight);
    } else {
        Vec2 toward = _eyeTargetPos;
        const InventionPart* part = _inventionPart.Get();
        // For a flipped owner SightVector has already negated x, so this turns it back: a pick of
        // 0.4 is stored as -0.4 and used as +0.4 along the owner's mirrored axis. An unflipped
        // consequence character gets -0.4 instead and looks the other way.
        if (part && (part->isFlipped || part->isConsequenceCharacter)) toward.x = -toward.x;
        DriftEye(eye1, toward);
        DriftEye(eye2, toward);
    }
    if (InventionController::isInventionRunning) EvaluateProximity();
}

void EyeHandler::LateUpdate() {
    if (!_initialized) return;
    UpdateMouth();
    _distanceToTarget = -1;
}

// ---- what comes near

void EyeHandler::OnTriggerEntered(engine::Collider& other) {
    if (!_initialized) return;
    // The object's first collider decides, which need not be the one that entered: an object whose
    // first collider is a trigger goes unnoticed.
    const engine::Collider* first = other.object().GetComponent<engine::Collider>();
    if (_collidedThisFrame || !first || first->isTrigger) return;
    const InventionPart* owner = _inventionPart.Get();
    // The owner's own colliders lie within its sense sphere's reach and must not draw its eyes.
    if (owner && first->transform().IsChildOf(owner->transform())) return;
    _collidedThisFrame = true;
    // Without a body there is nothing that could move, so the collider is not worth watching.
    if (first->AttachedRigidbody()) _collidersInProximity.emplace_back(&other);
}

void EyeHandler::EvaluateProximity() {
    const engine::SceneObject* center = _eyeCenterish.Get();
    // A part that comes near doesn't take the eyes off a target they already have.
    if (!_targetIPart && center) {
        InventionPart* nearest = nullptr;
        double nearestDistance = std::numeric_limits<double>::infinity();
        for (const engine::Ref<engine::Collider>& reported : _collidersInProximity) {
            engine::Collider* collider = reported.Get();
            // The collider may have gone since it was reported.
            if (!collider) continue;
            InventionPart* part = InventionController::GetInventionPart(collider->object().GetHandle());
            engine::Rigidbody* body = collider->AttachedRigidbody();
            // A sleeping body is at rest, so only parts still awake draw the eyes.
            if (!part || !body || body->IsSleeping()) continue;
            const double d = Distance2D(part->transform().Position(), center->transform().Position());
            if (d < nearestDistance) {
                nearest = part;
                nearestDistance = d;
            }
        }
        if (nearest) OnLookAt(nearest, EffectRandom::Range(WATCH_MIN, WATCH_MAX));
    }
    // Emptied even when a target is held, so that parts which came near during one look are not
    // picked up after it.
    _collidersInProximity.clear();
}

// ---- the mouth

void EyeHandler::SetMouth(MouthState state) {
    // UpdateMouth asks every frame; without this test the mouth's animation would start over each
    // time.
    if (state == _mouthState) return;
    _mouthState = state;
    if (ObjectAnimator* mouth = _mouthObjectAnimator.Get()) mouth->PlayAnimation(MouthAnimation(state));
}

void EyeHandler::UpdateMouth() {
    // While the animator is in another state, the mouth keeps what it shows.
    if (!IsAllowAnimation()) return;
    MouthState state = MouthState::Neutral;
    const InventionPart* target = _targetIPart.Get();
    if (target && _lookAtTrans && DistanceToTarget() < SENSE_RADIUS) {
        const InventionPartCapabilities* caps = target->GetInventionPartCapabilitys();
        // Tested before danger, so a hero that also counts as dangerous still gets a smile.
        if (caps && caps->isHero)
            state = MouthState::Smile;
        else if (caps && caps->isConsideredDangerous)
            state = MouthState::Surprised;
    }
    SetMouth(state);
}

// Tells whether the animator is in a state that leaves the eyes and mouth to this code; without an
// animator they are always free. The reset state counts only while the owner is not frozen.
bool EyeHandler::IsAllowAnimation() const {
    const engine::Animator* animator = _animator.Get();
    if (!animator) return true;
    const engine::AnimatorStateInfo state = animator->GetCurrentState(0);
    const uint32_t path = state.fullPathHash;
    if (path == awaitingIntructionStateHash || path == idleLoopStateHash || path == jumpUpStateHash ||
        path == jumpFallStateHash || path == frozenStateHash)
        return true;
    const InventionPart* part = _inventionPart.Get();
    return path == resetStateHash && !(part && part->IsFrozen());
}

// ---- frozen

void EyeHandler::OnFreeze(FreezeState state, InventionPart* part) {
    // The event can concern any part, so only the owner's own is acted on.
    if (!part || part != _inventionPart.Get()) return;
    ObjectAnimator* eyes = _eyesObjectAnimator.Get();
    ObjectAnimator* mouth = _mouthObjectAnimator.Get();
    if (state == FreezeState::freeze) {
        _isFrozen = true;
        if (eyes) eyes->listenToAnimationEvents = false;
        if (mouth) {
            // Turned off so that animation events can't replace the frozen face.
            mouth->listenToAnimationEvents = false;
            mouth->PlayAnimation("Surprised");
        }
    } else {
        if (eyes) eyes->PlayAnimation("Neutral");
        if (mouth) mouth->PlayAnimation("Neutral");
        // The freeze played the mouth without going through SetMouth, so the remembered state is
        // brought in line here. If it still said Surprised, the next surprise would count as no
        // change and never show.
        _mouthState = MouthState::Neutral;
        if (eyes) eyes->listenToAnimationEvents = true;
        if (mouth) mouth->listenToAnimationEvents = true;
        _isFrozen = false;
    }
}

// ---- routines

engine::Routine EyeHandler::BlinkRoutine() {
    while (_allowBlink) {
        co_await engine::Seconds(EffectRandom::Range(BLINK_MIN, BLINK_MAX));
        ObjectAnimator* eyes = _eyesObjectAnimator.Get();
        // Going back to the top leads to another wait, so a blink that isn't allowed is skipped
        // rather than retried at once.
        if (!eyes || !IsAllowAnimation()) continue;
        const float duration = eyes->PlayAnimation("Blink");
        co_await engine::Seconds(duration);
        // The animator may have changed state during the blink; the eyes are opened only once they
        // are free again, so its own animation is not overwritten.
        co_await engine::Until([this] { return IsAllowAnimation(); });
        if (ObjectAnimator* open = _eyesObjectAnimator.Get()) open->PlayAnimation("Neutral");
    }
}

engine::Routine EyeHandler::LookAboutRoutine() {
    while (_allowLookAbout) {
        // Only the pick depends on the test. The wait below runs in every round, so the loop also
        // pauses while a target holds the eyes.
        if (!_targetIPart && IsAllowAnimation()) PickRandomLookPoint();
        co_await engine::Seconds(EffectRandom::Range(LOOK_ABOUT_MIN, LOOK_ABOUT_MAX));
    }
}

} // namespace game
