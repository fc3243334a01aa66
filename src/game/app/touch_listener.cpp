/*
 * Each frame builds a list of touches from the device's fingers, or a list of one from the mouse,
 * and hands it to a common sender that raises the manager's events. Finger touches are copied as
 * the device reports them, while the mouse's phase is worked out from the button and position
 * remembered from the last simulated frame. An optional debug touch goes out first, in a broadcast
 * of its own.
 */
#include "game/app/touch_listener.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_object.h"
#include "game/app/touch_manager.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(TouchListener);

namespace {

GenericTouchPhase PhaseOf(engine::TouchPhase phase) {
    switch (phase) {
    case engine::TouchPhase::Began:
        return GenericTouchPhase::Began;
    case engine::TouchPhase::Moved:
        return GenericTouchPhase::Moved;
    case engine::TouchPhase::Stationary:
        return GenericTouchPhase::Stationary;
    case engine::TouchPhase::Ended:
        return GenericTouchPhase::Ended;
    case engine::TouchPhase::Canceled:
        return GenericTouchPhase::Canceled;
    }
    // Reached only by a value outside the listed phases; such a touch counts as cancelled.
    return GenericTouchPhase::Canceled;
}

} // namespace

void TouchListener::Update() {
    if (_enableDebuggingOfMultitouch) RunDebugTouch();
    _touches = ReadDeviceTouches();
    if (_touches.empty()) {
        // Reached only with no finger on the device, so fingers and the simulated mouse are not
        // sent in the same update.
        SimulateMouseTouch();
        return;
    }
    SendOut(_touches);
}

// Unlike Update, this does not fall back to the mouse: with no finger down nothing is sent.
void TouchListener::ReHandleTOuches() {
    _touches = ReadDeviceTouches();
    SendOut(_touches);
}

std::vector<GenericTouch> TouchListener::ReadDeviceTouches() {
    const std::vector<engine::Touch>& device = engine::Input::Touches();
    // Keeps the first fingers in the device's order; with 12 reported, the last two are dropped.
    const size_t count = std::min(device.size(), size_t(FINGERS_SUPPORTED));
    std::vector<GenericTouch> touches;
    touches.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const engine::Touch& finger = device[i];
        GenericTouch touch;
        touch.fingerId = finger.fingerId;
        touch.position = engine::Vec3(finger.position, 0);
        touch.deltaPosition = engine::Vec3(finger.deltaPosition, 0);
        touch.deltaTime = float(finger.deltaTime);
        touch.tapCount = finger.tapCount;
        touch.phase = PhaseOf(finger.phase);
        touches.push_back(touch);
    }
    return touches;
}

// The phase event carries the whole list, not just the touches of that phase. With one finger
// Began and one Ended, only the began event is raised, with both touches in it; the general event
// then brings both to the handlers, which sort them singly.
void TouchListener::SendOut(const std::vector<GenericTouch>& touches) {
    if (touches.empty()) return;
    bool began = false, moved = false, ended = false, canceled = false;
    for (const GenericTouch& touch : touches) {
        began |= touch.phase == GenericTouchPhase::Began;
        moved |= touch.phase == GenericTouchPhase::Moved;
        ended |= touch.phase == GenericTouchPhase::Ended;
        canceled |= touch.phase == GenericTouchPhase::Canceled;
    }
    TouchManager& manager = TouchManager::Instance();
    if (began)
        manager.ThrowBeganTouchEvent(touches);
    else if (ended)
        manager.ThrowEndedTouchEvent(touches);
    else if (moved)
        manager.ThrowMovedTouchEvent(touches);
    else if (canceled)
        manager.ThrowCanceledTouchEvent(touches);
    TouchManager::Instance().ThrowGeneralTouchEvent(touches);
}

void TouchListener::SimulateMouseTouch() {
    _simulatedTouch = GenericTouch{};
    _simulatedTouch.position = engine::Vec3(engine::Input::MousePosition(), 0);
    // The movement since the last simulated frame; the stored position is replaced only after
    // sending, at the end of this method.
    _simulatedTouch.deltaPosition = _simulatedTouch.position - _previousPosition;
    _simulatedTouch.tapCount = 1;
    _simulatedTouch.fingerId = mouseFinderId;
    _simulatedTouch.deltaTime = float(engine::Time::Delta());
    _simulatedTouch.phase = GenericTouchPhase::Stationary;

    const bool down = engine::Input::MouseButton(0);
    const engine::Vec2 screen = engine::RenderSystem::ScreenSize();
    const engine::Vec3& at = _simulatedTouch.position;
    // The edges are excluded: on a screen 800 wide, x must lie strictly between 0 and 800.
    const bool onScreen = 0 < at.x && at.x < screen.x && 0 < at.y && at.y < screen.y;

    // With the button up last frame, a press is Began wherever the mouse is, and no press is
    // Stationary. With it down last frame, the position counts too: still held on screen gives
    // Moved or Stationary, released on screen gives Ended, and off screen gives Canceled.
    if (!_mouseDownPreviousFrame) {
        _simulatedTouch.phase = down ? GenericTouchPhase::Began : GenericTouchPhase::Stationary;
    } else if (down && onScreen) {
        // The stored position starts at the origin, which stands for no position yet, so a jump
        // away from it is not reported as Moved.
        const bool hadPrevious = glm::dot(_previousPosition, _previousPosition) >= NO_PREVIOUS_POSITION_SQUARED;
        const bool moved = glm::distance(_previousPosition, at) != 0;
        _simulatedTouch.phase = hadPrevious && moved ? GenericTouchPhase::Moved : GenericTouchPhase::Stationary;
    } else {
        _simulatedTouch.phase = onScreen ? GenericTouchPhase::Ended : GenericTouchPhase::Canceled;
    }

    SendOut({_simulatedTouch});
    // Remembered for the next call, which tells a press from a hold by comparing the button with
    // this value.
    _mouseDownPreviousFrame = down;
    _previousPosition = _simulatedTouch.position;
}

void TouchListener::RunDebugTouch() {
    // The marker object is made once; the flag stays set, so it is not made again if it goes away
    // later.
    if (!_isDebugInitialized) {
        _debugTouchObject = &engine::SceneObject::Create("DebugTouch");
        _isDebugInitialized = true;
    }
    GenericTouchPhase phase;
    if (engine::Input::KeyDown("F8"))
        phase = GenericTouchPhase::Began;
    else if (engine::Input::KeyUp("F8"))
        phase = GenericTouchPhase::Ended;
    else
        return;
    engine::Camera* camera = engine::Camera::Main();
    if (!_debugTouchObject || !camera) return;
    // The touch lands where the marker object appears on screen, so moving that object moves the
    // touch. The depth is then dropped, as touches here have z 0.
    engine::Vec3 screen = camera->WorldToScreenPoint(_debugTouchObject->transform().Position());
    screen.z = 0;
    _debugTouch = GenericTouch{};
    _debugTouch.fingerId = GenericTouch::DEBUG_FINGER_ID;
    _debugTouch.position = screen;
    _debugTouch.deltaPosition = screen;
    _debugTouch.tapCount = 1;
    _debugTouch.deltaTime = float(engine::Time::Delta());
    _debugTouch.phase = phase;
    SendOut({_debugTouch});
}

} // namespace game
