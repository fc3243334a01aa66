#pragma once
/// One finger on the screen, as seen in one frame.

#include "engine/core/math.h"

namespace engine {

/// What a finger did since the previous frame. The values are stored in saved replays: keep them.
enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

/// A finger in screen pixels, origin at the bottom left of the logical 1280x720 screen.
struct Touch {
    int fingerId = 0;      ///< small and stable while the finger stays down; the lowest free number when it lands
    Vec2 position{0};      ///< pixels
    Vec2 deltaPosition{0}; ///< pixels moved since the previous frame; zero when it began
    double deltaTime = 0;  ///< seconds since the previous frame
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

} // namespace engine
