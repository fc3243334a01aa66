#pragma once
/// Vectors, rotations and colours shared by the whole engine.
///
/// Positions and rotations are doubles: interface pieces 0.0001 apart hang on a camera 985 units from the
/// origin, which single precision cannot tell apart. Axes are left-handed: x right, y up, z away from the
/// camera. Euler angles are in degrees and apply z, then x, then y.

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::dvec2;
using Vec3 = glm::dvec3;
using Vec4 = glm::dvec4;
using Quat = glm::dquat;
using Mat4 = glm::dmat4;

/// A colour with straight (not premultiplied) alpha, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    /// From 0xRRGGBB, as written in art.
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend constexpr bool operator==(const Color&, const Color&) = default;
    friend constexpr Color operator*(const Color& a, const Color& b) {
        return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
    }
    static Color Lerp(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};

/// A half-line: `origin` plus any non-negative multiple of the unit vector `direction`.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
    Vec3 At(double distance) const { return origin + direction * distance; }
};

/// An axis-aligned box in world space. Empty until something is added.
struct Bounds {
    Vec3 min{INFINITY};
    Vec3 max{-INFINITY};

    static Bounds FromCenterSize(const Vec3& center, const Vec3& size) {
        return {center - size * 0.5, center + size * 0.5};
    }
    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
    Vec3 Extents() const { return Size() * 0.5; }
    void Encapsulate(const Vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Encapsulate(const Bounds& other) {
        if (other.IsEmpty()) return;
        Encapsulate(other.min);
        Encapsulate(other.max);
    }
    /// Touching counts as intersecting.
    bool Intersects(const Bounds& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
               max.z >= o.min.z;
    }
    bool Contains(const Vec3& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
};

/// A rectangle in 2D, from its lower left corner.
struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
    bool Contains(const Vec2& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

namespace math {

inline constexpr double PI = 3.14159265358979323846;
inline constexpr double DEG2RAD = PI / 180.0;
inline constexpr double RAD2DEG = 180.0 / PI;

/// Rotation from Euler angles in degrees, applied z first, then x, then y.
Quat FromEuler(const Vec3& degrees);
/// The Euler angles of a rotation, each in [0, 360), such that FromEuler gives the rotation back.
Vec3 ToEuler(const Quat& rotation);
/// An angle brought into [0, 360).
double WrapDegrees(double degrees);
/// Rotation that turns +z toward `forward` and +y as near `up` as it can.
Quat LookRotation(const Vec3& forward, const Vec3& up = {0, 1, 0});

/// The sign as the game uses it: +1 for x >= 0, -1 otherwise.
inline double Sign(double x) { return x >= 0 ? 1.0 : -1.0; }
inline double Clamp01(double x) { return x < 0 ? 0 : (x > 1 ? 1 : x); }
inline double Lerp(double a, double b, double t) { return a + (b - a) * t; }
/// Moves `current` toward `target` by at most `maxDelta`.
inline double MoveTowards(double current, double target, double maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
/// Moves the point `current` along the straight line toward `target` by at most `maxDistance`.
inline Vec3 MoveTowards(const Vec3& current, const Vec3& target, double maxDistance) {
    const Vec3 toTarget = target - current;
    const double distance = glm::length(toTarget);
    if (distance <= maxDistance || distance == 0) return target;
    return current + toTarget * (maxDistance / distance);
}
/// Rounds half to even, in single precision, as stored values are rounded.
float RoundHalfEven(float x);

/// Translation, rotation and scale as one matrix.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

} // namespace math
} // namespace engine
