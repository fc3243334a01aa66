/*
 * Follows up to two fingers from touch-down to release and judges each as it lifts. Screen
 * movements decide whether a finger kept to the asked direction; world points decide whether it
 * went far and straight enough. Each good finger clears a lock, and both locks cleared without a
 * failure report success to the gate on the same object. A failure is remembered in `unlockFailed`
 * and reported only when no finger is down, after which Reset must run before another challenge
 * can pass.
 */
#include "game/screens/parental_gate_unlock_action.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/app/base_components_settings.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/screens/localizations.h"
#include "game/screens/parental_gate.h"

#include <cmath>
#include <numbers>

namespace game {

REGISTER_COMPONENT(ParentalGateUnlockAction);

std::string_view ParentalGateUnlockAction::Name(UnlockActionType type) {
    switch (type) {
    case UnlockActionType::RightSwipe:
        return "RightSwipe";
    case UnlockActionType::LeftSwipe:
        return "LeftSwipe";
    case UnlockActionType::UpSwipe:
        return "UpSwipe";
    case UnlockActionType::DownSwipe:
        return "DownSwipe";
    }
    // Reached only by a value outside the enum.
    return "RightSwipe";
}

std::string ParentalGateUnlockAction::GetInstruction() const {
    switch (actionType) {
    case UnlockActionType::RightSwipe:
        return Localizations::GetSwipeInstructionRight();
    case UnlockActionType::LeftSwipe:
        return Localizations::GetSwipeInstructionLeft();
    case UnlockActionType::UpSwipe:
        return Localizations::GetSwipeInstructionUp();
    case UnlockActionType::DownSwipe:
        return Localizations::GetSwipeInstructionDown();
    }
    return Localizations::GetSwipeInstructionRight();
}

// Leaves `actionType` and `startDetection` as they are; the gate sets those itself.
void ParentalGateUnlockAction::Reset() {
    first = {};
    second = {};
    unlockFailed = firstLockCleared = secondLockCleared = hadSuccess = false;
}

// Sums movement with and against the asked direction on one axis and ignores the other axis. For a
// right swipe, x moves of 50, -2 and 48 give 98 along and 2 against, about 0.02, which passes; -6
// in place of -2 gives about 0.06 and fails. No moves at all fail too.
bool ParentalGateUnlockAction::EvaluateDirection(UnlockActionType type, const std::vector<engine::Vec3>& moves) {
    if (moves.empty()) return false;
    double along = 0, against = 0;
    for (const engine::Vec3& move : moves) {
        const bool sideways = type == UnlockActionType::RightSwipe || type == UnlockActionType::LeftSwipe;
        const double amount = sideways ? move.x : move.y;
        const bool forward =
            type == UnlockActionType::RightSwipe || type == UnlockActionType::UpSwipe ? amount >= 0 : amount <= 0;
        (forward ? along : against) += std::abs(amount);
    }
    // When backward movement equals or exceeds forward movement the result is 1, a sure failure,
    // which also avoids dividing by zero.
    const double failure = along > against ? against / along : 1;
    std::string deltas;
    for (const engine::Vec3& move : moves)
        deltas += " (" + std::to_string(move.x) + ", " + std::to_string(move.y) + ")";
    engine::Log::Debug("{} Nrof touches: {}{}", Name(type), moves.size(), deltas);
    engine::Log::Debug("CorrectSwipeLength: {}  FailedSwipeLength: {}", along, against);
    engine::Log::Debug("Swipe failure percentage: {}", failure);
    return failure < MAX_BACKWARD_SHARE;
}

bool ParentalGateUnlockAction::SwipeIsCompleted(UnlockActionType type, const engine::Vec3& displacement, double seconds,
                                                double orthographicSize) {
    const double length = std::hypot(displacement.x, displacement.y);
    // With a half height of 384 the swipe must be longer than 96 units.
    if (!(length > MIN_SWIPE_SHARE * orthographicSize) || !EvaluateTime(seconds)) return false;
    // Absolute values fold all directions into 0 to 90 degrees, so left and right look alike here;
    // EvaluateDirection tells them apart. A displacement of (200, 40) lies at about 11 degrees and
    // passes as sideways, (200, 100) at about 27 does not.
    const double angle = std::atan2(std::abs(displacement.y), std::abs(displacement.x)) * 180 / std::numbers::pi;
    const bool sideways = type == UnlockActionType::RightSwipe || type == UnlockActionType::LeftSwipe;
    return sideways ? angle < MAX_SWIPE_ANGLE : angle > 90 - MAX_SWIPE_ANGLE;
}

engine::Vec3 ParentalGateUnlockAction::WorldPoint(const GenericTouch& touch) {
    engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0}) : touch.position;
}

bool ParentalGateUnlockAction::SwipeIsGood(const Finger& finger) const {
    const engine::Camera* camera = engine::Camera::Main();
    // The time runs from touch-down until now, so resting the finger before lifting it counts as
    // well.
    return EvaluateDirection(actionType, finger.moves) &&
           SwipeIsCompleted(actionType, finger.lastPoint - finger.startPoint, engine::Time::Now() - finger.startTime,
                            camera ? camera->orthographicSize : 0);
}

// A second finger that never came down counts as released, but the first must have come down.
bool ParentalGateUnlockAction::BothFingersReleased() const {
    return first.cameDown && !first.Held() && !(second.cameDown && second.Held());
}

void ParentalGateUnlockAction::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    if (!startDetection) return;
    // `cameDown` stays set after a release, so a third touch, or a finger put down again, is
    // ignored until Reset.
    Finger* finger = !first.cameDown ? &first : !second.cameDown ? &second : nullptr;
    if (!finger) return;
    finger->id = fingerId;
    finger->cameDown = true;
    finger->moves.clear();
    finger->startPoint = finger->lastPoint = WorldPoint(touch);
    finger->startTime = engine::Time::Now();
    // With the first finger down at 10.00 s, a second at 10.08 is in time and one at 10.15 fails
    // the challenge. The failure is reported later, at release.
    if (finger == &second && second.startTime - first.startTime > SECOND_FINGER_DELAY) unlockFailed = true;
}

void ParentalGateUnlockAction::OnMovedTouch(const GenericTouch& touch, int fingerId) {
    if (!startDetection) return;
    for (Finger* finger : {&first, &second})
        if (finger->Held() && finger->id == fingerId) {
            finger->moves.push_back(touch.deltaPosition);
            finger->lastPoint = WorldPoint(touch);
            return;
        }
}

void ParentalGateUnlockAction::OnEndedTouch(const GenericTouch& touch, int fingerId) {
    if (!startDetection) return;
    const bool isFirst = first.Held() && first.id == fingerId;
    const bool isSecond = !isFirst && second.Held() && second.id == fingerId;
    if (!isFirst && !isSecond) return;
    // Without a touch screen a grown-up has one pointer, so one drag has to do.
    const bool oneFingerSuffices = !BaseComponentsSettings::touchEnabled;
    Finger& finger = isFirst ? first : second;
    finger.lastPoint = WorldPoint(touch);
    if (isFirst) {
        if (!unlockFailed && SwipeIsGood(first)) {
            firstLockCleared = true;
            if (oneFingerSuffices) secondLockCleared = true;
        }
    } else if (oneFingerSuffices) {
        // With one pointer sufficing, a second touch is not judged; success still needs the first
        // finger's lock.
        secondLockCleared = true;
    } else if (!unlockFailed && SwipeIsGood(second)) {
        secondLockCleared = true;
    }

    ParentalGate* gate = object().GetComponent<ParentalGate>();
    // On a touch screen the first good finger clears only its own lock, so success comes with the
    // release of the second. `hadSuccess` keeps it to one report per challenge.
    if (!hadSuccess && !unlockFailed && firstLockCleared && secondLockCleared) {
        hadSuccess = true;
        if (gate) gate->OnEntryAttemptSucceeded();
    }

    if (isFirst ? !(firstLockCleared && !unlockFailed) : !secondLockCleared) unlockFailed = true;
    // Must be cleared before the check below, which would otherwise still see this finger as held.
    finger.id = -1;
    // Waiting for both fingers to lift keeps a finger still down from running into the next
    // challenge.
    if (unlockFailed && BothFingersReleased()) {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SFX::fail);
        if (gate) gate->OnEntryAttemptFailed();
    }
}

} // namespace game
