#pragma once
/// Exact ray and sphere tests against the primitive shapes, in world space and double precision.
///
/// These serve the queries, which must hit a zero-deep or tiny box exactly where it is drawn; the solver's
/// own tests keep a margin and a tolerance that would miss it. Directions are unit vectors.

#include "engine/core/math.h"

#include <optional>

namespace engine::exact {

/// A box in the world: centre, rotation and half the edge lengths (any may be 0).
struct Box {
    Vec3 center{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 half{0.5};
};

struct Capsule {
    Vec3 a{0}, b{0}; // the ends of the core segment
    double radius = 0;
};

struct Cast {
    double distance = 0;
    Vec3 normal{0}; // outward from the shape at the hit
    Vec3 point{0};  // on the shape's surface
    bool startInside = false;
};

std::optional<Cast> RayBox(const Vec3& origin, const Vec3& dir, const Box& box);
std::optional<Cast> RaySphere(const Vec3& origin, const Vec3& dir, const Vec3& center, double radius);
std::optional<Cast> RayCapsule(const Vec3& origin, const Vec3& dir, const Capsule& capsule);
/// Either face of the triangle.
std::optional<Cast> RayTriangle(const Vec3& origin, const Vec3& dir, const Vec3& p0, const Vec3& p1, const Vec3& p2);

/// A sphere of `radius` moved from `origin` along `dir`. Starting within `radius` of the shape is a hit at
/// distance 0.
std::optional<Cast> SphereBox(const Vec3& origin, const Vec3& dir, double radius, const Box& box);
std::optional<Cast> SphereSphere(const Vec3& origin, const Vec3& dir, double radius, const Vec3& center,
                                 double otherRadius);
std::optional<Cast> SphereCapsule(const Vec3& origin, const Vec3& dir, double radius, const Capsule& capsule);
std::optional<Cast> SphereTriangle(const Vec3& origin, const Vec3& dir, double radius, const Vec3& p0, const Vec3& p1,
                                   const Vec3& p2);

Vec3 ClosestOnBox(const Vec3& point, const Box& box);
Vec3 ClosestOnSegment(const Vec3& point, const Vec3& a, const Vec3& b);
Vec3 ClosestOnTriangle(const Vec3& point, const Vec3& p0, const Vec3& p1, const Vec3& p2);

} // namespace engine::exact
