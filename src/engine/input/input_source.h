#pragma once
/// Where input comes from: the platform's event queue, or a script that `drive` and tests feed.

#include "engine/input/input_event.h"

#include <vector>

namespace engine {

class InputSource {
public:
    virtual ~InputSource() = default;

    /// Appends everything that happened since the last call, oldest first. Called once a frame.
    virtual void Poll(std::vector<InputEvent>& events) = 0;

    /// A touch screen is present: the fingers are the pointer, and the mouse only follows the first one.
    virtual bool HasTouchScreen() const { return false; }

    /// Starts or stops the platform's text entry (the on-screen keyboard where there is one).
    virtual void SetTextEntry(bool on) {}
};

} // namespace engine
