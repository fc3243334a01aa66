#pragma once
/// The swipe that opens the parental gate: on a touch screen two fingers that come down together and
/// move straight, far and fast enough in the asked direction; without one, a drag of the mouse.
///
/// The gate adds it to its own object for an attempt and sets `startDetection` once its box is up; a
/// passed or a failed challenge is reported to that gate.

#include "engine/core/math.h"
#include "game/app/touch_handler.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The numbers are the order of the swipes' texts; keep them.
enum class UnlockActionType { RightSwipe = 0, LeftSwipe = 1, UpSwipe = 2, DownSwipe = 3 };

class ParentalGateUnlockAction : public TouchHandler {
public:
    /// The second finger must come down within this long of the first, s.
    static constexpr double SECOND_FINGER_DELAY = 0.1;
    /// A swipe must be over within this long, s.
    static constexpr double MAX_SWIPE_TIME = 2;
    /// A swipe must reach this share of the camera's half height.
    static constexpr double MIN_SWIPE_SHARE = 0.25;
    /// Sideways swipes lie below this angle from the horizontal, upright ones above 90 minus it, degrees.
    static constexpr double MAX_SWIPE_ANGLE = 20;
    /// The share of movement against the asked direction at which a swipe fails.
    static constexpr double MAX_BACKWARD_SHARE = 0.05;

    UnlockActionType actionType = UnlockActionType::RightSwipe;
    /// Touches are judged only while this holds.
    bool startDetection = false;

    /// The instruction for the asked direction, in the words for a touch screen or a mouse.
    std::string GetInstruction() const;
    /// Forgets both fingers and every lock, for the next challenge.
    void Reset();

    /// Whether `moves` (screen movements) run in the direction of `type`, with less than 5 % of their
    /// length against it.
    static bool EvaluateDirection(UnlockActionType type, const std::vector<engine::Vec3>& moves);
    /// Whether a swipe that moved `displacement` world units in `seconds` is long, straight and fast
    /// enough for `type`, with the camera showing `orthographicSize` units above its middle.
    static bool SwipeIsCompleted(UnlockActionType type, const engine::Vec3& displacement, double seconds,
                                 double orthographicSize);
    static std::string_view Name(UnlockActionType type);
    /// Whether a swipe that took `timeSpan` seconds was quick enough.
    static bool EvaluateTime(double timeSpan) { return timeSpan < MAX_SWIPE_TIME; }
    /// Whether the screen holds as many touches as fingers of this swipe came down.
    bool EvaluateTouchCount(size_t touchesOnScreen) const {
        return touchesOnScreen == size_t(first.cameDown) + size_t(second.cameDown);
    }

protected:
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
    void OnMovedTouch(const GenericTouch& touch, int fingerId) override;
    void OnEndedTouch(const GenericTouch& touch, int fingerId) override;
    void OnCanceledTouch(const GenericTouch& touch, int fingerId) override { OnEndedTouch(touch, fingerId); }

private:
    /// One finger of the swipe, from its touch-down.
    struct Finger {
        int id = -1;
        bool cameDown = false;
        std::vector<engine::Vec3> moves;
        engine::Vec3 startPoint{0}, lastPoint{0};
        double startTime = 0;
        bool Held() const { return id != -1; }
    };
    bool SwipeIsGood(const Finger& finger) const;
    /// Every finger that came down is up again.
    bool BothFingersReleased() const;
    static engine::Vec3 WorldPoint(const GenericTouch& touch);

    Finger first, second;
    bool unlockFailed = false;
    bool firstLockCleared = false;
    bool secondLockCleared = false;
    bool hadSuccess = false;
};

} // namespace game
