#pragma once
/// Reads the device's touches once a frame and broadcasts them through the `TouchManager`. With no
/// finger down it makes one touch of the mouse, every frame, button or not: a handler then sees the mouse
/// as finger -666, `Stationary` while it only hovers.
///
/// The app root carries one for the whole game; the logo scene, which comes before the root, carries its own.

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/app/generic_touch.h"

#include <vector>

namespace game {

class TouchListener : public engine::Component {
public:
    /// Touches beyond this many in one frame are left out.
    static constexpr int FINGERS_SUPPORTED = 10;

    void Describe(engine::Fields& fields) override {
        fields("enableDebuggingOfMultitouch", _enableDebuggingOfMultitouch);
    }

    /// Reads the device's touches again and sends them out once more, at once.
    void ReHandleTOuches();

    /// Raises at most one phase event (began, else ended, else moved, else cancelled) and then the
    /// general event. An empty array sends nothing.
    static void SendOut(const std::vector<GenericTouch>& touches);

protected:
    void Update() override;

private:
    /// The device's fingers of this frame, at most `FINGERS_SUPPORTED`.
    std::vector<GenericTouch> ReadDeviceTouches();
    void SimulateMouseTouch();
    void RunDebugTouch();

    static constexpr int mouseFinderId = GenericTouch::MOUSE_FINGER_ID;
    /// A previous mouse position closer to the origin than this (squared pixels) counts as none yet.
    static constexpr double NO_PREVIOUS_POSITION_SQUARED = 9.99999944e-11;

    GenericTouch _simulatedTouch;
    bool _mouseDownPreviousFrame = false;
    engine::Vec3 _previousPosition{0};
    std::vector<GenericTouch> _touches;
    bool _enableDebuggingOfMultitouch = false; // the F8 key then presses a touch at "DebugTouch"
    engine::Ref<engine::SceneObject> _debugTouchObject;
    bool _isDebugInitialized = false;
    GenericTouch _debugTouch;
};

} // namespace game
