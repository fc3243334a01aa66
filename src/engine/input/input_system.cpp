/*
 * Turns a stream of raw events into state that holds still for one frame. NextFrame clears the
 * last frame's changes, queues what the source reports and feeds the queue to Apply until it is
 * empty or an event has to wait. The touch list is then rebuilt from the finger records, and the
 * queries read the results. Losing the focus releases held input through the same state, so the
 * game sees ordinary releases.
 */
#include "engine/input/input_system.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

// Guards the button arrays, since both events and queries may carry an id outside 0 to 2.
bool ValidButton(int button) { return button >= 0 && button < InputSystem::MOUSE_BUTTONS; }

} // namespace

InputSystem::InputSystem(std::unique_ptr<InputSource> source) : _source(std::move(source)) {}

InputSystem::~InputSystem() = default;

// Queued events from the old source are dropped first, so they cannot press anything again after
// the release. The new source has not been told about an open keyboard, so text entry is started
// on it here.
void InputSystem::SetSource(std::unique_ptr<InputSource> source) {
    _source = std::move(source);
    _pending.clear();
    ReleaseEverything();
    if (_keyboard.IsOpen()) _source->SetTextEntry(true);
}

std::string InputSystem::KeyId(std::string_view name) {
    std::string id(name);
    // The cast matters: tolower is undefined for negative values, which bytes above 0x7F can be
    // where char is signed.
    for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return id;
}

// Also finds fingers that ended this frame, which stay listed until the next NextFrame. The
// pointer is good only until `_fingers` changes size.
InputSystem::Finger* InputSystem::FindFinger(int id) {
    auto it = std::find_if(_fingers.begin(), _fingers.end(), [id](const Finger& f) { return f.id == id; });
    return it == _fingers.end() ? nullptr : &*it;
}

void InputSystem::NextFrame(double frameTime) {
    // What changed in the last frame is over; fingers that lifted are gone.
    std::erase_if(_fingers, [](const Finger& f) { return f.ended || f.canceled; });
    // Must run before new events are applied: `previous` is the base for this frame's movement.
    for (Finger& f : _fingers) {
        f.previous = f.position;
        f.began = false;
    }
    std::fill(std::begin(_buttonsDown), std::end(_buttonsDown), false);
    std::fill(std::begin(_buttonsUp), std::end(_buttonsUp), false);
    _keysDown.clear();
    _keysUp.clear();
    _wheel = Vec2(0);
    _typed.clear();

    _polled.clear();
    _source->Poll(_polled);
    // New events go behind those left waiting. One that Apply refuses stays at the front and holds
    // back the rest.
    _pending.insert(_pending.end(), _polled.begin(), _polled.end());
    while (!_pending.empty() && Apply(_pending.front())) _pending.pop_front();

    _touches.clear();
    for (const Finger& f : _fingers) {
        Touch touch;
        touch.fingerId = f.id;
        touch.position = f.position;
        // A finger that lands at (10, 10) and moves to (14, 10) in one frame is reported as begun
        // at (14, 10) with no movement.
        touch.deltaPosition = f.began ? Vec2(0) : f.position - f.previous;
        touch.deltaTime = frameTime;
        touch.tapCount = 1;
        // Cancelling comes first because a finger may land and lose the focus in the same frame.
        // Ended comes before Moved because a lift can also change the position.
        if (f.canceled)
            touch.phase = TouchPhase::Canceled;
        else if (f.began)
            touch.phase = TouchPhase::Began;
        else if (f.ended)
            touch.phase = TouchPhase::Ended;
        else if (f.position != f.previous)
            touch.phase = TouchPhase::Moved;
        else
            touch.phase = TouchPhase::Stationary;
        _touches.push_back(touch);
    }
}

// A refused event is applied again next frame, so every `return false` comes before any change to
// the state.
bool InputSystem::Apply(const InputEvent& event) {
    using Type = InputEvent::Type;
    switch (event.type) {
    case Type::PointerMove:
        _mouse = event.position;
        return true;
    case Type::PointerButton: {
        const int b = event.id;
        // With a press and release in one frame, the press sets `_buttonsDown` and the release
        // waits here. Next frame the flag is cleared and the release goes through.
        if (ValidButton(b) && event.down != _buttons[b] && (_buttonsDown[b] || _buttonsUp[b]))
            return false; // it already changed this frame
        _mouse = event.position;
        // Other buttons and repeated states still move the mouse but change no button.
        if (!ValidButton(b) || event.down == _buttons[b]) return true;
        _buttons[b] = event.down;
        (event.down ? _buttonsDown : _buttonsUp)[b] = true;
        return true;
    }
    case Type::Wheel:
        _wheel += event.position;
        return true;
    case Type::Finger: {
        Finger* finger = FindFinger(event.id);
        if (event.down) {
            if (finger && !finger->ended && !finger->canceled) return true; // already down
            if (finger) return false;                                       // lifted this frame: land again next frame
            _fingers.push_back({event.id, event.position, event.position, true});
            return true;
        }
        if (!finger || finger->ended || finger->canceled) return true;
        if (finger->began) return false; // landed this frame: lift next frame
        finger->position = event.position;
        finger->ended = true;
        return true;
    }
    case Type::FingerMove:
        if (Finger* finger = FindFinger(event.id); finger && !finger->ended && !finger->canceled)
            finger->position = event.position;
        return true;
    case Type::Key: {
        std::string id = KeyId(event.text);
        if (!event.down && _swallowed.erase(id)) return true;
        // Also drops the real release of a key that was already let go when the focus was lost.
        if (event.down == _keys.contains(id)) return true;
        if (_keysDown.contains(id) || _keysUp.contains(id)) return false;
        if (event.down) {
            // Backspace and Enter edit or finish the text and still count as keys below; Escape
            // returns before it is recorded.
            if (_keyboard.IsTyping()) {
                if (id == "backspace") _keyboard.Erase();
                if (id == "return" || id == "keypad enter") _keyboard.Finish();
                if (id == "escape") {
                    _keyboard.Cancel();
                    _swallowed.insert(std::move(id));
                    return true; // backs out of typing, not out of the screen
                }
            }
            _keysDown.insert(id);
            _keys.insert(std::move(id));
        } else {
            _keys.erase(id);
            _keysUp.insert(std::move(id));
        }
        return true;
    }
    case Type::Text:
        _typed += event.text;
        _keyboard.Type(event.text);
        return true;
    case Type::Focus:
        SetFocus(event.down);
        return true;
    }
    return true;
}

void InputSystem::SetFocus(bool focused) {
    // A repeated focus event neither releases input nor raises the event again.
    if (_paused == !focused) return;
    _paused = !focused;
    // Released before raising, so listeners already find nothing held.
    if (_paused) ReleaseEverything();
    applicationPaused.Raise(_paused);
}

// Buttons and keys that were held are reported as up. A finger that already lifted this frame
// keeps its Ended phase; the others become Canceled.
void InputSystem::ReleaseEverything() {
    for (int b = 0; b < MOUSE_BUTTONS; ++b) {
        if (_buttons[b]) _buttonsUp[b] = true;
        _buttons[b] = false;
    }
    for (const std::string& key : _keys) _keysUp.insert(key);
    _keys.clear();
    for (Finger& f : _fingers) {
        if (!f.ended) f.canceled = true;
    }
}

bool InputSystem::MouseButton(int button) const { return ValidButton(button) && _buttons[button]; }
bool InputSystem::MouseButtonDown(int button) const { return ValidButton(button) && _buttonsDown[button]; }
bool InputSystem::MouseButtonUp(int button) const { return ValidButton(button) && _buttonsUp[button]; }

bool InputSystem::Key(std::string_view name) const { return _keys.contains(KeyId(name)); }
bool InputSystem::KeyDown(std::string_view name) const { return _keysDown.contains(KeyId(name)); }
bool InputSystem::KeyUp(std::string_view name) const { return _keysUp.contains(KeyId(name)); }

void InputSystem::OpenKeyboard(std::string text) {
    _keyboard.Open(std::move(text));
    _source->SetTextEntry(true);
}

void InputSystem::CloseKeyboard() {
    // Closing twice is harmless: text entry is stopped only if the keyboard was open.
    if (!_keyboard.IsOpen()) return;
    _keyboard.Close();
    _source->SetTextEntry(false);
}

} // namespace engine
