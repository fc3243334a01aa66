#pragma once
/// Lets one finger (or the mouse) drag its object within limits, and lets it glide on after the finger
/// lifts, slowing by a twentieth a frame. A touch that is cancelled (the mouse let go outside the window)
/// ends the drag as a lift does.

#include "engine/core/math.h"
#include "game/app/touch_handler.h"

namespace game {

class ViewPan : public TouchHandler {
public:
    void Describe(engine::Fields& fields) override;

    /// The glide keeps this share of its speed each frame.
    static constexpr double GLIDE_DAMPING = 0.95;
    /// The glide ends once both components of its speed are below this, units a frame.
    static constexpr double GLIDE_STOP_SPEED = 1;

    void SetLimits(const engine::Vec2& max, const engine::Vec2& min) {
        maxLimits = max;
        minLimits = min;
    }
    void EnableScroll(bool enable) {
        scrollEnabled = enable;
        scrolling = false;
    }
    /// Panning is off, or the glide has all but stopped.
    bool ScrollSlowed() const;
    /// `position` with x and y inside the limits, z kept.
    engine::Vec3 GetPositionWithinLimits(const engine::Vec3& position) const;
    bool IsScrolling() const { return scrolling; }

    bool scrollEnabled = true;
    engine::Vec2 maxLimits{0}, minLimits{0};

protected:
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
    void OnMovedTouch(const GenericTouch& touch, int fingerId) override;
    void OnEndedTouch(const GenericTouch& touch, int fingerId) override;
    void OnCanceledTouch(const GenericTouch& touch, int fingerId) override { OnEndedTouch(touch, fingerId); }

private:
    void Scroll();
    engine::Routine Glide();
    static engine::Vec3 WorldPoint(const GenericTouch& touch);

    int finger = 0;
    bool scrolling = false;
    engine::Vec3 lastPos{0};
    engine::Vec2 scrollSpeed{0};
};

} // namespace game
