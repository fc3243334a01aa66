#pragma once
/// One touch as every touch handler sees it: a finger of the device, the mouse pretending to be one,
/// or the developer's test touch. A small value, copied wherever it goes.

#include "engine/core/math.h"

namespace game {

/// What the touch did since the previous frame. The numbers are part of the interface: keep them.
enum class GenericTouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct GenericTouch {
    /// The mouse, when no finger is down.
    static constexpr int MOUSE_FINGER_ID = -666;
    /// The developer's test touch.
    static constexpr int DEBUG_FINGER_ID = 1337;

    int fingerId = 0;
    /// Screen pixels from the bottom left; z is always 0.
    engine::Vec3 position{0};
    /// Pixels moved since the previous sample; z is always 0.
    engine::Vec3 deltaPosition{0};
    /// Seconds since the previous sample.
    float deltaTime = 0;
    int tapCount = 0;
    GenericTouchPhase phase = GenericTouchPhase::Began;
};

} // namespace game
