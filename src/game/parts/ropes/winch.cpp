/*
 * Changes the reach of a rope's spring from a cog's spin and scales the drum to match. Start
 * subscribes to the game's events: an attach event leads to Init, which takes hold of the rope,
 * and a detach event resets the winding state. In a run Update compares the spring's reach with
 * the rope's measured length, then winds or pauses. _isEnabled and _currentRetryTime carry that
 * pause from frame to frame.
 */
#include "game/parts/ropes/winch.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/spring_joint.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/parts/ropes/attach_point.h"
#include "game/parts/ropes/rope.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

REGISTER_COMPONENT(Winch);

namespace {
/// A body on the winch sleeps only when all but still, so a slowly turning cog keeps winding.
constexpr double WINCH_SLEEP_THRESHOLD = 0.01;
/// Below this the cog stands still, rad/s: eight of the smallest float, as close to zero as a float goes.
const float STILL = 8 * std::numeric_limits<float>::denorm_min();
} // namespace

void Winch::Describe(engine::Fields& fields) {
    fields("cogRigidbody", cogRigidbody)("_minDistance", _minDistance)("_maxDistance", _maxDistance)(
        "_winchSpeed", _winchSpeed)("_retryInterval", _retryInterval);
}

void Winch::Start() {
    _transform = &transform();
    if (engine::Transform* drum = _transform->Find("Body/Graphics/Rope")) _windedRopeGraphics = &drum->object();
    if (engine::Transform* free = _transform->Find("AttachPoint/DetachedGraphics")) _detachedGraphics = &free->object();
    GameEventManager::startInventionEvent.Subscribe(this, &Winch::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &Winch::OnStopInventionEvent);
    // Two events share this handler; whichever comes first does the work, and _initialized turns
    // the second away in Init.
    GameEventManager::attachingRopeEvent.Subscribe(this, &Winch::OnAttachedRopeEvent);
    GameEventManager::addedRopePhysicsEvent.Subscribe(this, &Winch::OnAttachedRopeEvent);
    GameEventManager::detachingRopeEvent.Subscribe(this, &Winch::OnDetachedRopeEvent);
    GameEventManager::removedRopePhysicsEvent.Subscribe(this, &Winch::OnDetachedRopeEvent);
    if (engine::Rigidbody* body = object().GetComponentInChildren<engine::Rigidbody>())
        body->sleepThreshold = WINCH_SLEEP_THRESHOLD;
}

void Winch::OnDestroy() { ClearAttachment(); }

Rope* Winch::AttachedRope() const { return _attachedRope.Get(); }

// Null when no rope is held or the rope has no spring, so callers check before use.
engine::SpringJoint* Winch::Spring() const {
    const Rope* rope = _attachedRope.Get();
    return rope ? rope->ropeSpring.Get() : nullptr;
}

void Winch::OnStartInventionEvent() {
    if (_attachedRope && _detachedGraphics) _detachedGraphics->SetActive(false);
}

void Winch::OnStopInventionEvent() {
    if (_attachedRope) return;
    if (_detachedGraphics) _detachedGraphics->SetActive(true);
    _isEnabled = true;
}

bool Winch::LiesUnder(const AttachPoint* point) const {
    return point && _transform && point->transform().IsChildOf(*_transform);
}

void Winch::OnAttachedRopeEvent(Rope* rope, AttachPoint* startPoint, AttachPoint* endPoint) {
    if (LiesUnder(startPoint))
        _myAttachPoint = startPoint;
    else if (LiesUnder(endPoint))
        _myAttachPoint = endPoint;
    // A rope tied elsewhere leaves _myAttachPoint as it was. If this winch already has a rope,
    // Init returns at once and the first rope stays.
    if (_myAttachPoint) Init(rope);
}

void Winch::Init(Rope* rope) {
    if (_initialized) return;
    if (cogRigidbody)
        _attachedRope = rope;
    else
        engine::Log::Error("Quillomar: A Winch is missing a proper cogRigidbody! ");
    // Set even without a cog, so the error is logged once per attachment and not again for the
    // second event.
    _initialized = true;
}

void Winch::OnDetachedRopeEvent(Rope*, AttachPoint* startPoint, AttachPoint* endPoint) {
    if (!LiesUnder(startPoint) && !LiesUnder(endPoint)) return;
    AdjustWindingRopeGraphicsScaleToRopeLength();
    ClearAttachment();
}

void Winch::ClearAttachment() {
    _isEnabled = true;
    _myAttachPoint = nullptr;
    _isReverseWinding = false;
    _initialized = false;
    // A negative time means no pause is running; Update tests for it before starting one.
    _currentRetryTime = -1;
}

bool Winch::IsWinching() const {
    return _attachedRope && cogRigidbody && std::abs(float(cogRigidbody->AngularVelocity().z)) >= STILL;
}

float Winch::DrumScale(float length) const {
    // With the default scales, 0 units out gives 1.25, 6 gives 0.975 and 12 gives 0.7; 15 would
    // give 0.5625 and is clamped to 0.7. The clamp needs _minDistance to be no larger than
    // _maxDistance.
    const float s = _minDistance + (1 - length / WINCH_ROPE_MAX_LENGTH) * (_maxDistance - _minDistance);
    return std::clamp(s, _minDistance, _maxDistance);
}

void Winch::SetDrumScale(float scale) {
    if (!_windedRopeGraphics) return;
    engine::Transform& drum = _windedRopeGraphics->transform();
    drum.SetLocalScale({scale, scale, drum.LocalScale().z});
}

void Winch::AdjustWindingRopeGraphicsScaleToRopeLength() {
    if (const engine::SpringJoint* spring = Spring()) SetDrumScale(DrumScale(float(spring->maxDistance)));
}

void Winch::AdjustWindingRopeLengthDependingOnCogRotation() {
    engine::SpringJoint* spring = Spring();
    if (!spring || !cogRigidbody) return;
    // Sleeping bodies are not simulated, so both ends are woken to let the new reach move them.
    if (engine::Rigidbody* body = _attachedRope->ropeSpringRigidBody.Get(); body && body->IsSleeping()) body->WakeUp();
    if (engine::Rigidbody* other = spring->connectedBody.Get()) other->WakeUp();

    const float omega = float(cogRigidbody->AngularVelocity().z);
    // At 10 rad/s, a 0.02 s frame and a speed of 0.085, the change is 0.017 units. Positive spin
    // pays out until _isReverseWinding swaps the sign.
    _windingChange = omega * float(engine::Time::Delta()) * _winchSpeed;
    const float reach = float(spring->maxDistance);
    // Worked out before the reversal test, so the frame that sets the flag still pays out and the
    // next one hauls in.
    float target = _isReverseWinding ? reach - _windingChange : reach + _windingChange;
    // Paid out past its full length while the rope hangs slack: from now on the same turn hauls it in.
    if (omega >= 0 && target > WINCH_ROPE_MAX_LENGTH && !_isReverseWinding && target > _lastRopeLength)
        _isReverseWinding = true;
    target = std::max(target, 0.0f);
    const float step = MAX_REACH_RATE * float(engine::Time::Delta());
    // A 0.02 s frame allows a step of 0.06 units: a change of 0.017 is taken whole, one of 0.1 is
    // cut to 0.06 in the same direction. At the default speed the cap takes hold above about 35
    // rad/s.
    spring->SetMaxDistance(std::abs(target - reach) <= step ? target : reach + std::copysign(step, target - reach));
}

void Winch::Update() {
    Rope* rope = _attachedRope.Get();
    if (!InventionController::isInventionRunning) {
        SetDrumScale(rope ? DrumScale(rope->CalculateRopeLength()) : 1);
        return;
    }
    engine::SpringJoint* spring = Spring();
    if (!rope || !spring) return;
    const float length = rope->CalculateRopeLength();
    // The retry check sits in here too, so a pause ends only in a frame where the cog turns.
    if (IsWinching()) {
        const float reach = float(spring->maxDistance);
        // A reach of 5 against a length of 4.3 is 0.7 apart, over the 0.5 allowed, so the reach
        // becomes 4.3 and winding stops for _retryInterval.
        if (_isEnabled && std::abs(reach - length) > MAX_SLACK && _currentRetryTime < 0) {
            // The load swung or caught on something: take up the rope as it lies, and wait a moment.
            _isEnabled = false;
            spring->SetMaxDistance(length);
            _currentRetryTime = engine::Time::Now() + _retryInterval;
        }
        if (_isEnabled) {
            AdjustWindingRopeLengthDependingOnCogRotation();
            AdjustWindingRopeGraphicsScaleToRopeLength();
        } else if (_currentRetryTime < engine::Time::Now()) {
            // Winding itself resumes in the next frame, after the slack has been tested again.
            _isEnabled = true;
            _currentRetryTime = -1;
        }
    }
    // Stored last, so the reversal test above compares its target with the length from an earlier
    // frame.
    _lastRopeLength = length;
}

} // namespace game
