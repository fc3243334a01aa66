#pragma once
/// The input of one frame: fingers, mouse, wheel, keys and typed text, read from an `InputSource`.
///
/// The game polls: `NextFrame` gathers everything the source saw since the last frame, and the queries
/// answer for the whole frame. Nothing that happens between two frames is lost: a click shorter than a
/// frame is held for one frame and released in the next, so a poll sees both its press and its release.
/// The same holds for keys and fingers: a change that would undo one made earlier in the same frame
/// waits for the next frame, and so does everything after it, so order is kept. Positions are logical
/// screen pixels, origin bottom left.
///
///     if (input.MouseButtonDown(0)) Grab(input.MousePosition());
///     for (const Touch& touch : input.Touches()) ...

#include "engine/core/event.h"
#include "engine/input/input_source.h"
#include "engine/input/screen_keyboard.h"
#include "engine/input/touch.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine {

class InputSystem {
public:
    static constexpr int MOUSE_BUTTONS = 3; // primary, middle, secondary

    /// `source` must not be null.
    explicit InputSystem(std::unique_ptr<InputSource> source);
    ~InputSystem();

    /// Replaces the source; what the old one held is dropped, and held buttons and keys are released.
    void SetSource(std::unique_ptr<InputSource> source);
    InputSource& Source() { return *_source; }

    /// Moves on to the next frame, `frameTime` seconds after the last.
    void NextFrame(double frameTime);

    /// The fingers on the screen this frame, in the order they landed. A finger that lifted is listed
    /// once more with the phase `Ended`; losing the focus lists every finger as `Canceled`.
    const std::vector<Touch>& Touches() const { return _touches; }
    bool HasTouchScreen() const { return _source->HasTouchScreen(); }

    /// Where the mouse is; on a touch screen it follows the first finger.
    Vec2 MousePosition() const { return _mouse; }
    /// Button `button` is held this frame (also when it was clicked and released within the frame).
    bool MouseButton(int button) const;
    bool MouseButtonDown(int button) const;
    bool MouseButtonUp(int button) const;
    /// Wheel notches turned this frame; y > 0 is away from the user.
    Vec2 Wheel() const { return _wheel; }

    /// Keys by name, in any case: "Escape" (also the back key of a phone), "F12", "Return", "A", "Space".
    bool Key(std::string_view name) const;
    bool KeyDown(std::string_view name) const;
    bool KeyUp(std::string_view name) const;
    /// Text typed this frame, UTF-8.
    const std::string& TypedText() const { return _typed; }

    /// Device motion in g and rad/s; the desktop has no sensors and reads zero.
    Vec3 Acceleration() const { return Vec3(0); }
    Vec3 RotationRate() const { return Vec3(0); }

    /// Opens the on-screen keyboard with `text` in its field; typing goes to it until it is closed.
    /// While it takes typing, Escape cancels it and is not seen as a key.
    void OpenKeyboard(std::string text);
    void CloseKeyboard();
    ScreenKeyboard& Keyboard() { return _keyboard; }
    const ScreenKeyboard& Keyboard() const { return _keyboard; }

    /// True while the window does not have the focus.
    bool IsPaused() const { return _paused; }
    /// Raised with true when the game loses the focus and with false when it gets it back.
    Event<bool> applicationPaused;

    /// The name a key is known by: lower case.
    static std::string KeyId(std::string_view name);

private:
    struct Finger {
        int id;
        Vec2 position;
        Vec2 previous;
        bool began = false;
        bool ended = false;
        bool canceled = false;
    };

    /// Applies one event; false when it must wait for the next frame so that this frame's change stays seen.
    bool Apply(const InputEvent& event);
    void SetFocus(bool focused);
    void ReleaseEverything();
    Finger* FindFinger(int id);

    std::unique_ptr<InputSource> _source;
    std::deque<InputEvent> _pending;
    std::vector<InputEvent> _polled;

    std::vector<Finger> _fingers;
    std::vector<Touch> _touches;

    Vec2 _mouse{0};
    bool _buttons[MOUSE_BUTTONS] = {};
    bool _buttonsDown[MOUSE_BUTTONS] = {};
    bool _buttonsUp[MOUSE_BUTTONS] = {};
    Vec2 _wheel{0};

    std::unordered_set<std::string> _keys, _keysDown, _keysUp;
    std::unordered_set<std::string> _swallowed; // went down for the keyboard: the release is its too
    std::string _typed;
    ScreenKeyboard _keyboard;
    bool _paused = false;
};

} // namespace engine
