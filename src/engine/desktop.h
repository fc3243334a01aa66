#pragma once
/// Runs a game in a real window on the desktop: the wall clock paces 60 frames a second, the window's
/// mouse, touches and keys drive the input, and closing the window quits.

#include <functional>

namespace engine {

class Engine;

/// Opens the window, calls `start` once, then runs frames until the game quits. Returns the exit code.
int RunDesktop(const std::function<void(Engine&)>& start);

} // namespace engine
