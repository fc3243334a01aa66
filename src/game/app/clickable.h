#pragma once
/// What a finger could press now: every collider that a touch handler hit-tests, where the main camera
/// shows it. Scripts (`drive play`'s `click NAME` and `state`) and tests that play like a child find
/// their targets here.

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

struct Clickable {
    std::string name;
    double x = 0, y = 0; ///< screen pixels from the TOP left, as a script writes them
    const engine::SceneObject* object = nullptr;

    /// The colliders of every active touch handler and of the objects below it (a popup's buttons, the
    /// tray's icons, which are hit by plain rectangles), once each, in creation order, whose centre the
    /// main camera shows on screen. Empty without a main camera.
    static std::vector<Clickable> OnScreen();
};

} // namespace game
