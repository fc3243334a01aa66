#pragma once
/// Where a camera stands and what it sees, with the conversions between world, viewport and screen.
///
/// Screen points count from the bottom left of the camera's target (the logical screen is 1280 x 720
/// points), viewport points from (0, 0) at the bottom left of the camera's own area to (1, 1) at its top
/// right. The z of a screen or viewport point is the distance in front of the camera along its view
/// axis, in world units. The camera looks along its +z.

#include "engine/core/math.h"

namespace engine {

enum class ProjectionKind { Perspective, Orthographic };

struct CameraView {
    Vec3 position{0, 0, -10};
    Quat rotation{1, 0, 0, 0};
    ProjectionKind projection = ProjectionKind::Perspective;
    double fieldOfView = 60;     // degrees, top to bottom
    double orthographicSize = 5; // half the height seen, in world units
    double nearClip = 0.3;
    double farClip = 1000;
    /// The camera's area on its target, in screen points from the bottom left.
    Rect pixelRect{0, 0, 1280, 720};

    double Aspect() const { return pixelRect.height > 0 ? pixelRect.width / pixelRect.height : 1.0; }
    Vec3 Forward() const { return rotation * Vec3(0, 0, 1); }
    /// Distance in front of the camera along its view axis.
    double Depth(const Vec3& world) const { return glm::dot(world - position, Forward()); }

    /// World to camera space (x right, y up, z forward), with no translation: the render module draws
    /// positions relative to the camera, which keeps single precision exact far from the origin.
    Mat4 Rotation() const;
    /// Camera space to clip space; near maps to -1 and far to +1.
    Mat4 Projection() const;

    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    Vec3 ScreenToWorldPoint(const Vec3& screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
    Vec3 ScreenToViewportPoint(const Vec3& screen) const;
    Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
    /// The ray from the near plane through a viewport point.
    Ray ViewportPointToRay(const Vec2& viewport) const;
    Ray ScreenPointToRay(const Vec2& screen) const {
        return ViewportPointToRay(Vec2(ScreenToViewportPoint({screen, 0})));
    }
    /// World units per screen point at a depth in front of the camera.
    double WorldUnitsPerPoint(double depth) const;
    /// Whether any of a world box lies between the near and far planes and within the camera's area.
    /// An empty box is never seen.
    bool CanSee(const Bounds& world) const;
};

} // namespace engine
