#include "engine/render/camera_view.h"

namespace engine {

Mat4 CameraView::Rotation() const { return glm::mat4_cast(glm::inverse(rotation)); }

Mat4 CameraView::Projection() const {
    Mat4 p(0.0);
    const double range = farClip - nearClip;
    if (projection == ProjectionKind::Perspective) {
        const double f = 1.0 / std::tan(fieldOfView * math::DEG2RAD * 0.5);
        p[0][0] = f / Aspect();
        p[1][1] = f;
        p[2][2] = (farClip + nearClip) / range;
        p[3][2] = -2.0 * farClip * nearClip / range;
        p[2][3] = 1.0; // w is the depth: the camera looks along +z
    } else {
        p[0][0] = 1.0 / (orthographicSize * Aspect());
        p[1][1] = 1.0 / orthographicSize;
        p[2][2] = 2.0 / range;
        p[3][2] = -(farClip + nearClip) / range;
        p[3][3] = 1.0;
    }
    return p;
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
    return {x * 0.5 + 0.5, y * 0.5 + 0.5, depth};
}

Vec3 CameraView::ViewportToWorldPoint(const Vec3& viewport) const {
    const double depth = viewport.z;
    const double halfHeight = projection == ProjectionKind::Perspective
                                  ? std::tan(fieldOfView * math::DEG2RAD * 0.5) * depth
                                  : orthographicSize;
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
    if (projection == ProjectionKind::Orthographic) return {start, Forward()};
    const Vec3 further = ViewportToWorldPoint({viewport, nearClip + 1.0});
    return {start, glm::normalize(further - start)};
}

double CameraView::WorldUnitsPerPoint(double depth) const {
    const double halfHeight = projection == ProjectionKind::Perspective
                                  ? std::tan(fieldOfView * math::DEG2RAD * 0.5) * std::max(depth, nearClip)
                                  : orthographicSize;
    return 2 * halfHeight / std::max(pixelRect.height, 1.0);
}

} // namespace engine
