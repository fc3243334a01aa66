/*
 * Builds the matrices for drawing and converts points between world, viewport and screen. Points
 * pass through camera space, where half the height seen sets the scale: it grows with depth in
 * perspective and is constant in orthographic projection. The matrices and the point conversions
 * work this out separately, so a change to one must be matched in the other.
 */
#include "engine/render/camera_view.h"

#include <algorithm>
#include <iterator>

namespace engine {

// `rotation` turns camera space into world space, hence the inverse. Callers subtract the camera's
// position first, as `CanSee` does.
Mat4 CameraView::Rotation() const { return glm::mat4_cast(glm::inverse(rotation)); }

Mat4 CameraView::Projection() const {
    Mat4 p(0.0);
    const double range = farClip - nearClip;
    if (projection == ProjectionKind::Perspective) {
        const double f = 1.0 / std::tan(fieldOfView * math::DEG2RAD * 0.5);
        p[0][0] = f / Aspect();
        p[1][1] = f;
        // Indices are column, then row. With near 1 and far 3 these two are 2 and -3: depth 1
        // gives -1 / 1 = -1, and depth 3 gives 3 / 3 = 1.
        p[2][2] = (farClip + nearClip) / range;
        p[3][2] = -2.0 * farClip * nearClip / range;
        p[2][3] = 1.0; // w is the depth: the camera looks along +z
    } else {
        p[0][0] = 1.0 / (orthographicSize * Aspect());
        p[1][1] = 1.0 / orthographicSize;
        // With near 1 and far 3 these are 1 and -2, so depth 1 gives -1 and depth 3 gives 1, with
        // w staying 1.
        p[2][2] = 2.0 / range;
        p[3][2] = -(farClip + nearClip) / range;
        p[3][3] = 1.0;
    }
    return p;
}

bool CameraView::CanSee(const Bounds& world) const {
    if (world.IsEmpty()) return false;
    // In clip space the seen volume is -w <= x, y, z <= w. The box is out of sight only when all eight
    // corners lie beyond one and the same of those six planes; each is a half-space of the world, so the
    // test holds for corners behind a perspective camera too.
    const Mat4 toClip = Projection() * Rotation();
    int beyond[6] = {};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 p{corner & 1 ? world.max.x : world.min.x, corner & 2 ? world.max.y : world.min.y,
                     corner & 4 ? world.max.z : world.min.z};
        const Vec4 c = toClip * Vec4(p - position, 1);
        // Each comparison adds 0 or 1. A corner exactly on a plane does not count as beyond it.
        beyond[0] += c.x < -c.w;
        beyond[1] += c.x > c.w;
        beyond[2] += c.y < -c.w;
        beyond[3] += c.y > c.w;
        beyond[4] += c.z < -c.w;
        beyond[5] += c.z > c.w;
    }
    return std::none_of(std::begin(beyond), std::end(beyond), [](int count) { return count == 8; });
}

Vec3 CameraView::WorldToViewportPoint(const Vec3& world) const {
    const Vec3 local = glm::inverse(rotation) * (world - position);
    const double depth = local.z;
    double x, y;
    if (projection == ProjectionKind::Perspective) {
        const double halfHeight = std::tan(fieldOfView * math::DEG2RAD * 0.5) * depth;
        x = local.x / (halfHeight * Aspect());
        y = local.y / halfHeight;
    } else {
        x = local.x / (orthographicSize * Aspect());
        y = local.y / orthographicSize;
    }
    // Moves -1..1 across the area to 0..1: 0.5 becomes 0.75. The depth stays in world units, which
    // `ViewportToWorldPoint` needs to find the way back.
    return {x * 0.5 + 0.5, y * 0.5 + 0.5, depth};
}

Vec3 CameraView::ViewportToWorldPoint(const Vec3& viewport) const {
    const double depth = viewport.z;
    const double halfHeight = projection == ProjectionKind::Perspective
                                  ? std::tan(fieldOfView * math::DEG2RAD * 0.5) * depth
                                  : orthographicSize;
    // Undoes `WorldToViewportPoint`: 0.75 becomes 0.5 again, then is scaled to world units at this
    // depth.
    const Vec3 local{(viewport.x * 2 - 1) * halfHeight * Aspect(), (viewport.y * 2 - 1) * halfHeight, depth};
    return position + rotation * local;
}

Vec3 CameraView::ScreenToViewportPoint(const Vec3& screen) const {
    return {(screen.x - pixelRect.x) / pixelRect.width, (screen.y - pixelRect.y) / pixelRect.height, screen.z};
}

Vec3 CameraView::ViewportToScreenPoint(const Vec3& viewport) const {
    return {pixelRect.x + viewport.x * pixelRect.width, pixelRect.y + viewport.y * pixelRect.height, viewport.z};
}

Ray CameraView::ViewportPointToRay(const Vec2& viewport) const {
    const Vec3 start = ViewportToWorldPoint({viewport, nearClip});
    // Orthographic rays all run parallel to the view axis, so no second point is needed.
    if (projection == ProjectionKind::Orthographic) return {start, Forward()};
    // Any deeper point on the same line of sight gives the direction; one unit beyond the near
    // plane will do.
    const Vec3 further = ViewportToWorldPoint({viewport, nearClip + 1.0});
    return {start, glm::normalize(further - start)};
}

double CameraView::WorldUnitsPerPoint(double depth) const {
    // A depth before the near plane counts as the near plane, so a point at or behind the camera
    // does not give a zero or negative size.
    const double halfHeight = projection == ProjectionKind::Perspective
                                  ? std::tan(fieldOfView * math::DEG2RAD * 0.5) * std::max(depth, nearClip)
                                  : orthographicSize;
    // An orthographic size of 5 on 720 points gives 10 / 720, about 0.014 units a point. The floor
    // of 1 avoids dividing by zero.
    return 2 * halfHeight / std::max(pixelRect.height, 1.0);
}

} // namespace engine
