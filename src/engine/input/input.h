#pragma once
/// This frame's input, for components: the engine's `InputSystem`, reached from anywhere.
///
///     void Update() override {
///         if (Input::KeyDown("Escape")) GoBack();
///         for (const Touch& touch : Input::Touches()) ...
///     }
///
/// Everything reads the state the engine gathered at the start of this frame's update; see
/// `InputSystem` for what each query means.

#include "engine/input/input_system.h"

#include <string_view>
#include <vector>

namespace engine {

class Input {
public:
    /// The current engine's input.
    static InputSystem& System();

    static const std::vector<Touch>& Touches() { return System().Touches(); }
    static int TouchCount() { return static_cast<int>(System().Touches().size()); }
    static bool HasTouchScreen() { return System().HasTouchScreen(); }

    static Vec2 MousePosition() { return System().MousePosition(); }
    static bool MouseButton(int button) { return System().MouseButton(button); }
    static bool MouseButtonDown(int button) { return System().MouseButtonDown(button); }
    static bool MouseButtonUp(int button) { return System().MouseButtonUp(button); }
    static Vec2 Wheel() { return System().Wheel(); }

    static bool Key(std::string_view name) { return System().Key(name); }
    static bool KeyDown(std::string_view name) { return System().KeyDown(name); }
    static bool KeyUp(std::string_view name) { return System().KeyUp(name); }
    static const std::string& TypedText() { return System().TypedText(); }

    static Vec3 Acceleration() { return System().Acceleration(); }
    static Vec3 RotationRate() { return System().RotationRate(); }
    static ScreenKeyboard& Keyboard() { return System().Keyboard(); }
    static bool IsPaused() { return System().IsPaused(); }
};

} // namespace engine
