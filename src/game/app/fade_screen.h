#pragma once
/// The one shared full-screen fade plane of the menus: the side menu and the parental gate dim the screen
/// with it, and its collider stops the touch rays of everything behind it while it shows.
///
///     FadeScreen::Fade(0, 0.65f, 0.5f, 100);   // dim, 100 units in front of the camera
///     FadeScreen::Fade(0.65f, 0, 0.5f, 100);   // and back; at alpha 0 the plane hides itself
///
/// The plane belongs to the scene it was made in; the next fade after a scene change makes a new one.
/// The scene flow makes it transparent and hides it after every scene load. Offsets are along the world's
/// z axis, away from the camera.

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
}

namespace game {

class FadeScreen {
public:
    /// Where `UpdatePosition()` puts the plane in front of the camera, in world units.
    static constexpr double DEFAULT_CAMERA_OFFSET = 5;

    /// A plane "FadePlane" covering the main camera's view, centred on it at z `zPosition`, with a
    /// collider that catches touch rays.
    static engine::SceneObject& CreateFadePlane(const engine::Color& color, double zPosition);

    /// Fades in black.
    static void Fade(float fromAlpha, float toAlpha, float time, double cameraZOffset);
    /// Shows the plane `cameraZOffset` in front of the main camera in `color` at `fromAlpha` and tweens
    /// it to `toAlpha` over `time` seconds; a fade to 0 hides the plane when it ends.
    static void Fade(const engine::Color& color, float fromAlpha, float toAlpha, float time, double cameraZOffset);
    /// The same, from whatever colour the plane has now (transparent black for a new one).
    static void FadeFromCurrentAlphaAndColor(float toAlpha, float time, double cameraZOffset);

    /// Moves the plane to `DEFAULT_CAMERA_OFFSET` in front of the main camera.
    static void UpdatePosition();
    /// Moves the plane to `cameraZOffset` in front of the main camera, remembering where it was.
    static void UpdatePosition(double cameraZOffset);
    /// Puts the plane back where the last `UpdatePosition(cameraZOffset)` found it.
    static void ReturnToPreviousPosition();

    static bool FadePlaneIsActive();
    /// Makes a showing plane transparent, keeping its colour, and hides it.
    static void SetToTransparentAndDeactivate();

    /// The plane, or null when there is none (also once its scene has gone).
    static engine::SceneObject* Plane() { return _fadePlane.Get(); }

private:
    static engine::Color ColorOf(engine::SceneObject& plane);
    static void SetColor(engine::SceneObject& plane, const engine::Color& color);
    static void MoveInFrontOfCamera(engine::SceneObject& plane, double cameraZOffset);
    static void TweenTo(engine::SceneObject& plane, const engine::Color& to, float time);

    static inline engine::Ref<engine::SceneObject> _fadePlane;
    static inline engine::Vec3 previousPosition{0};
};

} // namespace game
