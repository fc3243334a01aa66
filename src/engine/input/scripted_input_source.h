#pragma once
/// Input from a script: `drive` and tests press, move and type through it, and the game reads it exactly
/// as it reads the platform's.
///
/// Positions are pixels of the logical screen counted from the TOP left, as a script writes them; the
/// game sees them from the bottom left. The pointer is the mouse's primary button. Everything queued
/// arrives at the next frame; a press and release queued together are still seen in two frames.

#include "engine/input/input_source.h"

#include <string>
#include <string_view>

namespace engine {

class ScriptedInputSource : public InputSource {
public:
    /// `screenHeight`: pixels of the logical screen, to turn the script's rows into the game's.
    explicit ScriptedInputSource(double screenHeight = 720) : _height(screenHeight) {}

    void PointerDown(double x, double y);
    void PointerMove(double x, double y);
    void PointerUp(double x, double y);
    /// A finger of a touch screen (any id of 0 or more), alone or beside others and the pointer.
    void FingerDown(int finger, double x, double y);
    void FingerMove(int finger, double x, double y);
    void FingerUp(int finger, double x, double y);
    void Wheel(double notches);
    void KeyDown(std::string_view name);
    void KeyUp(std::string_view name);
    /// Presses and releases a key.
    void Key(std::string_view name);
    void Type(std::string_view text);
    void Focus(bool focused);

    void Poll(std::vector<InputEvent>& events) override;

private:
    Vec2 Screen(double x, double y) const { return {x, _height - y}; }

    double _height;
    std::vector<InputEvent> _queued;
};

} // namespace engine
