#pragma once
/// One raw happening from an input source, before the frame sorts it into state.

#include "engine/core/math.h"

#include <string>

namespace engine {

struct InputEvent {
    enum class Type {
        PointerMove,   ///< the mouse moved to `position`
        PointerButton, ///< mouse button `id` (0 primary, 1 middle, 2 secondary) went `down` or up at `position`
        Wheel,         ///< the wheel turned by `position` notches (y > 0 away from the user)
        Finger,        ///< finger `id` went `down`, or up, at `position`
        FingerMove,    ///< finger `id` moved to `position`
        Key,           ///< the key named `text` went `down` or up (repeats are not sent)
        Text,          ///< `text` (UTF-8) was typed
        Focus,         ///< the window gained (`down`) or lost the focus
    };

    Type type = Type::PointerMove;
    Vec2 position{0}; ///< logical screen pixels, origin bottom left (a wheel: notches)
    int id = 0;
    bool down = false;
    std::string text;

    static InputEvent PointerMove(Vec2 at) { return Make(Type::PointerMove, at); }
    static InputEvent PointerButton(int button, bool down, Vec2 at) {
        return Make(Type::PointerButton, at, button, down);
    }
    static InputEvent Wheel(Vec2 notches) { return Make(Type::Wheel, notches); }
    static InputEvent Finger(int finger, bool down, Vec2 at) { return Make(Type::Finger, at, finger, down); }
    static InputEvent FingerMove(int finger, Vec2 at) { return Make(Type::FingerMove, at, finger); }
    static InputEvent Key(std::string name, bool down) { return Make(Type::Key, Vec2(0), 0, down, std::move(name)); }
    static InputEvent Text(std::string text) { return Make(Type::Text, Vec2(0), 0, false, std::move(text)); }
    static InputEvent Focus(bool gained) { return Make(Type::Focus, Vec2(0), 0, gained); }

private:
    static InputEvent Make(Type type, Vec2 position, int id = 0, bool down = false, std::string text = {}) {
        InputEvent e;
        e.type = type;
        e.position = position;
        e.id = id;
        e.down = down;
        e.text = std::move(text);
        return e;
    }
};

} // namespace engine
