/*
 * Casts rays and moving spheres against boxes, spheres, capsules and triangles, giving the first
 * touch or nothing. Apart from RayTriangle, a cast that starts in contact reports distance 0
 * through Inside. A moving sphere is treated as a ray against the shape grown by the sphere's
 * radius, and the contact point is then found by going back to the original shape. Distances are
 * counted along dir, so dir must have length 1. No state is kept between calls.
 */
#include "engine/physics/exact_cast.h"

#include <array>
#include <limits>

namespace engine::exact {

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();
// A direction component below this is parallel to a face for the slab test.
constexpr double PARALLEL = 1e-300;

// The fallback covers a zero vector, which has no direction and would divide to NaN; the casts
// pass -dir.
Vec3 SafeNormalize(const Vec3& v, const Vec3& fallback) {
    const double length = glm::length(v);
    return length > 0 ? v / length : fallback;
}

// A start in contact has no entry face, so the normal simply points back against the motion.
Cast Inside(const Vec3& origin, const Vec3& dir, const Vec3& surfacePoint) { return {0, -dir, surfacePoint, true}; }

// Nearest t >= 0 where the ray enters a sphere, for an origin outside it.
std::optional<double> EnterSphere(const Vec3& origin, const Vec3& dir, const Vec3& center, double radius) {
    // Solves t^2 + 2bt + c = 0 for the smaller root. From 5 units away, straight at a sphere of
    // radius 1: b = -5, c = 24, disc = 1, so t = 4.
    const Vec3 m = origin - center;
    const double b = glm::dot(m, dir);
    const double c = glm::dot(m, m) - radius * radius;
    // Outside the sphere and heading away from its centre: both roots lie behind the origin.
    if (c > 0 && b > 0) return std::nullopt;
    const double disc = b * b - c;
    if (disc < 0) return std::nullopt;
    // An origin that rounding puts just within the sphere gives a slightly negative root, which
    // becomes 0.
    return std::max(0.0, -b - std::sqrt(disc));
}

// Nearest t >= 0 where the ray enters a capsule, for an origin outside it.
std::optional<double> EnterCapsule(const Vec3& origin, const Vec3& dir, const Vec3& pa, const Vec3& pb, double r) {
    const Vec3 ba = pb - pa;
    const Vec3 oa = origin - pa;
    const double baba = glm::dot(ba, ba);
    // Both ends in one point make a sphere. The edges of a flat box along its zero axis arrive
    // here this way.
    if (baba <= 0) return EnterSphere(origin, dir, pa, r);
    const double bard = glm::dot(ba, dir);
    const double baoa = glm::dot(ba, oa);
    const double rdoa = glm::dot(dir, oa);
    const double oaoa = glm::dot(oa, oa);
    // The quadratic for the side is scaled by baba, which avoids normalizing the axis. For a core
    // from (0,0,0) to (0,2,0), r = 0.5 and a ray from (-3,1,0) along +x: a = 4, b = -12, c = 35, h
    // = 4, so t = 2.5.
    const double a = baba - bard * bard;
    std::optional<double> best;
    // As dir nears the axis, a tends to 0 and the division below would blow up. Such a ray can
    // only come in through an end, so the side is skipped.
    if (a > 1e-12 * baba) {
        const double b = baba * rdoa - baoa * bard;
        const double c = baba * oaoa - baoa * baoa - r * r * baba;
        const double h = b * b - a * c;
        if (h < 0) return std::nullopt; // misses the infinite cylinder, so the caps too
        const double t = (-b - std::sqrt(h)) / a;
        // Position of the hit along the core, scaled so that 0 is pa and baba is pb. Outside that
        // range the ray met the infinite cylinder beyond the capsule's side.
        const double y = baoa + t * bard;
        if (y > 0 && y < baba && t >= 0) return t;
    }
    // The side gave no entry, so the spheres at the two ends decide, the nearer one winning.
    for (const Vec3& end : {pa, pb}) {
        if (auto t = EnterSphere(origin, dir, end, r)) {
            if (!best || *t < *best) best = t;
        }
    }
    return best;
}

// Slab test in the box's frame. Returns the entry distance (may be negative when inside) and face normal.
std::optional<std::pair<double, Vec3>> Slabs(const Vec3& origin, const Vec3& dir, const Box& box) {
    // The conjugate undoes a rotation only for a unit quaternion, so box.rotation must be
    // normalized.
    const Quat inv = glm::conjugate(box.rotation);
    const Vec3 o = inv * (origin - box.center);
    const Vec3 d = inv * dir;
    double tmin = -INF, tmax = INF;
    Vec3 normal{0};
    for (int i = 0; i < 3; ++i) {
        const double h = box.half[i];
        // Dividing by such a component could give 0/0 for an origin on a face. The ray stays at
        // o[i] on this axis, so it misses unless that lies between the faces; the bounds are
        // inclusive, so a ray within the plane of a flat box still counts.
        if (std::abs(d[i]) < PARALLEL) {
            if (o[i] < -h || o[i] > h) return std::nullopt;
            continue;
        }
        double t1 = (-h - o[i]) / d[i];
        double t2 = (h - o[i]) / d[i];
        double sign = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        // The ray is in the box only once it has entered all three slabs, so the latest entry
        // counts and its axis gives the normal. On a tie the earlier axis keeps it.
        if (t1 > tmin) {
            tmin = t1;
            normal = Vec3(0);
            normal[i] = sign;
        }
        tmax = std::min(tmax, t2);
        // Either one slab is left before another is entered, or the whole box lies behind the
        // origin.
        if (tmin > tmax || tmax < 0) return std::nullopt;
    }
    return std::make_pair(tmin, box.rotation * normal);
}

// Bits 0, 1 and 2 of a corner's index choose the positive side on x, y and z. SphereBox relies on
// this numbering to find the edges.
std::array<Vec3, 8> Corners(const Box& box) {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const Vec3 local((i & 1) ? box.half.x : -box.half.x, (i & 2) ? box.half.y : -box.half.y,
                         (i & 4) ? box.half.z : -box.half.z);
        corners[i] = box.center + box.rotation * local;
    }
    return corners;
}

// Lowers best to t when t holds a nearer distance; an empty t changes nothing.
void Keep(std::optional<double>& best, std::optional<double> t) {
    if (t && (!best || *t < *best)) best = t;
}

} // namespace

// Clamps in the box's own frame and turns the result back. A point within the box comes back as
// itself, up to rounding, so its distance is about 0.
Vec3 ClosestOnBox(const Vec3& point, const Box& box) {
    const Vec3 local = glm::conjugate(box.rotation) * (point - box.center);
    return box.center + box.rotation * glm::clamp(local, -box.half, box.half);
}

Vec3 ClosestOnSegment(const Vec3& point, const Vec3& a, const Vec3& b) {
    const Vec3 ab = b - a;
    const double length2 = glm::dot(ab, ab);
    if (length2 <= 0) return a;
    // The clamp keeps the projection between the ends; without it the result could lie on the line
    // beyond a or b.
    return a + ab * std::clamp(glm::dot(point - a, ab) / length2, 0.0, 1.0);
}

// Tests the corner and edge regions in turn, and only a point in none of them is projected onto
// the face. The order matters, since each later test relies on the earlier ones having failed.
Vec3 ClosestOnTriangle(const Vec3& p, const Vec3& a, const Vec3& b, const Vec3& c) {
    // Voronoi regions of the triangle, after Ericson.
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const double d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vec3 bp = p - b;
    const double d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const double vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const double d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const double sum = va + vb + vc;
    if (sum == 0) return a; // degenerate: all three corners in one point
    return a + ab * (vb / sum) + ac * (vc / sum);
}

std::optional<Cast> RayBox(const Vec3& origin, const Vec3& dir, const Box& box) {
    const auto slabs = Slabs(origin, dir, box);
    if (!slabs) return std::nullopt;
    // A negative entry with an exit still ahead means that the origin is in the box. An entry at
    // exactly 0 is an ordinary hit with a face normal.
    if (slabs->first < 0) return Inside(origin, dir, origin);
    return Cast{slabs->first, slabs->second, origin + dir * slabs->first, false};
}

std::optional<Cast> RaySphere(const Vec3& origin, const Vec3& dir, const Vec3& center, double radius) {
    const Vec3 m = origin - center;
    if (glm::dot(m, m) <= radius * radius) return Inside(origin, dir, origin);
    const auto t = EnterSphere(origin, dir, center, radius);
    if (!t) return std::nullopt;
    const Vec3 point = origin + dir * *t;
    return Cast{*t, SafeNormalize(point - center, -dir), point, false};
}

std::optional<Cast> RayCapsule(const Vec3& origin, const Vec3& dir, const Capsule& capsule) {
    const Vec3 core = ClosestOnSegment(origin, capsule.a, capsule.b);
    // Measured to the core segment, so the test covers the side and both round ends at once.
    if (glm::distance(origin, core) <= capsule.radius) return Inside(origin, dir, origin);
    const auto t = EnterCapsule(origin, dir, capsule.a, capsule.b, capsule.radius);
    if (!t) return std::nullopt;
    const Vec3 point = origin + dir * *t;
    const Vec3 axis = ClosestOnSegment(point, capsule.a, capsule.b);
    return Cast{*t, SafeNormalize(point - axis, -dir), point, false};
}

// Solves for the distance t and the barycentric weights u and v together (Möller-Trumbore). For
// corners (0,0,0), (1,0,0), (0,1,0) and a ray from (0.25,0.25,1) along -z: det = 1, u = v = 0.25,
// t = 1.
std::optional<Cast> RayTriangle(const Vec3& origin, const Vec3& dir, const Vec3& p0, const Vec3& p1, const Vec3& p2) {
    const Vec3 e1 = p1 - p0, e2 = p2 - p0;
    const Vec3 p = glm::cross(dir, e2);
    const double det = glm::dot(e1, p);
    // A determinant of 0 means the ray runs parallel to the plane or the triangle has no area.
    if (std::abs(det) < 1e-300) return std::nullopt;
    const double inv = 1 / det;
    const Vec3 s = origin - p0;
    const double u = glm::dot(s, p) * inv;
    if (u < 0 || u > 1) return std::nullopt;
    const Vec3 q = glm::cross(s, e1);
    const double v = glm::dot(dir, q) * inv;
    if (v < 0 || u + v > 1) return std::nullopt;
    const double t = glm::dot(e2, q) * inv;
    if (t < 0) return std::nullopt;
    Vec3 normal = SafeNormalize(glm::cross(e1, e2), -dir);
    // The cross product's side depends on the winding of the corners, so it is flipped to face the
    // ray.
    if (glm::dot(normal, dir) > 0) normal = -normal;
    return Cast{t, normal, origin + dir * t, false};
}

std::optional<Cast> SphereBox(const Vec3& origin, const Vec3& dir, double radius, const Box& box) {
    const Vec3 nearest = ClosestOnBox(origin, box);
    if (glm::distance(origin, nearest) <= radius) return Inside(origin, dir, nearest);
    // The box grown by the sphere is the union of the box grown along each axis and a capsule on each edge.
    std::optional<double> best;
    for (int axis = 0; axis < 3; ++axis) {
        Box grown = box;
        grown.half[axis] += radius;
        if (auto slabs = Slabs(origin, dir, grown)) Keep(best, std::max(0.0, slabs->first));
    }
    const auto corners = Corners(box);
    for (int i = 0; i < 8; ++i) {
        for (int bit = 1; bit < 8; bit <<= 1) {
            // Corners i and i|bit differ on one axis only. Skipping a set bit visits each of the
            // 12 edges once: corner 1 pairs with 3 and 5, not with itself.
            if (i & bit) continue;
            Keep(best, EnterCapsule(origin, dir, corners[i], corners[i | bit], radius));
        }
    }
    if (!best) return std::nullopt;
    const Vec3 center = origin + dir * *best;
    // best places the sphere's centre, not the contact; the nearest point of the real box is where
    // they touch.
    const Vec3 point = ClosestOnBox(center, box);
    return Cast{*best, SafeNormalize(center - point, -dir), point, false};
}

std::optional<Cast> SphereSphere(const Vec3& origin, const Vec3& dir, double radius, const Vec3& center,
                                 double otherRadius) {
    // Two spheres touch when their centres are the sum of the radii apart. With radius 0.5 moving
    // along +x from (-5,0,0) at a sphere of radius 1 in the origin, t = 3.5 and the point is
    // (-1,0,0).
    const double sum = radius + otherRadius;
    const Vec3 toOrigin = origin - center;
    if (glm::dot(toOrigin, toOrigin) <= sum * sum)
        return Inside(origin, dir, center + SafeNormalize(toOrigin, -dir) * otherRadius);
    const auto t = EnterSphere(origin, dir, center, sum);
    if (!t) return std::nullopt;
    const Vec3 normal = SafeNormalize(origin + dir * *t - center, -dir);
    return Cast{*t, normal, center + normal * otherRadius, false};
}

std::optional<Cast> SphereCapsule(const Vec3& origin, const Vec3& dir, double radius, const Capsule& capsule) {
    const double sum = radius + capsule.radius;
    const Vec3 core = ClosestOnSegment(origin, capsule.a, capsule.b);
    if (glm::distance(origin, core) <= sum)
        return Inside(origin, dir, core + SafeNormalize(origin - core, -dir) * capsule.radius);
    const auto t = EnterCapsule(origin, dir, capsule.a, capsule.b, sum);
    if (!t) return std::nullopt;
    const Vec3 center = origin + dir * *t;
    const Vec3 axis = ClosestOnSegment(center, capsule.a, capsule.b);
    const Vec3 normal = SafeNormalize(center - axis, -dir);
    // The cast used the summed radius, so the contact lies only the capsule's own radius out from
    // its core.
    return Cast{*t, normal, axis + normal * capsule.radius, false};
}

std::optional<Cast> SphereTriangle(const Vec3& origin, const Vec3& dir, double radius, const Vec3& p0, const Vec3& p1,
                                   const Vec3& p2) {
    const Vec3 nearest = ClosestOnTriangle(origin, p0, p1, p2);
    if (glm::distance(origin, nearest) <= radius) return Inside(origin, dir, nearest);
    // The triangle grown by the sphere is bounded by its two faces pushed out and a capsule on each edge.
    std::optional<double> best;
    const Vec3 cross = glm::cross(p1 - p0, p2 - p0);
    const double area2 = glm::length(cross);
    // Without area there is no normal to push the faces along, and the division would give NaN.
    if (area2 > 0) {
        const Vec3 offset = cross / area2 * radius;
        for (const double side : {1.0, -1.0}) {
            if (auto hit = RayTriangle(origin, dir, p0 + offset * side, p1 + offset * side, p2 + offset * side))
                Keep(best, hit->distance);
        }
    }
    Keep(best, EnterCapsule(origin, dir, p0, p1, radius));
    Keep(best, EnterCapsule(origin, dir, p1, p2, radius));
    Keep(best, EnterCapsule(origin, dir, p2, p0, radius));
    if (!best) return std::nullopt;
    const Vec3 center = origin + dir * *best;
    const Vec3 point = ClosestOnTriangle(center, p0, p1, p2);
    return Cast{*best, SafeNormalize(center - point, -dir), point, false};
}

} // namespace engine::exact
