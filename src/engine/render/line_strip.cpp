/*
 * Builds a ribbon in passes: drop repeated points, measure the length along the line, then add two
 * vertices per point, set apart across both the line and the view. Each point after the first also
 * adds two triangles back to the previous pair.
 */
#include "engine/render/line_strip.h"

#include "engine/render/draw_list.h"

namespace engine {

namespace {
constexpr double MAX_MITRE = 3; // times half the width; sharper turns get a blunter join
} // namespace

void DrawLineStrip(DrawList& list, const std::vector<Vec3>& input, const LineStyle& style, const Material& material,
                   int sortingOrder) {
    std::vector<Vec3> points;
    // Neighbours within 1e-9 are merged, as normalizing a zero step between them would give NaN.
    for (const Vec3& p : input)
        if (points.empty() || glm::distance(points.back(), p) > 1e-9) points.push_back(p);
    // A loop given its first point again at the end would close twice, so the repeat goes.
    if (style.loop && points.size() > 2 && glm::distance(points.front(), points.back()) <= 1e-9) points.pop_back();
    const size_t n = points.size();
    if (n < 2) return;

    Vec3 pivot{0};
    for (const Vec3& p : points) pivot += p;
    pivot /= double(n);
    list.BeginShape(material, sortingOrder, pivot);

    const Vec3 camera = list.View().position;
    const bool ortho = list.View().projection == ProjectionKind::Orthographic;
    const size_t count = style.loop ? n + 1 : n; // a loop repeats its first point at the end
    double total = 0;
    std::vector<double> along(count, 0);
    for (size_t i = 1; i < count; ++i) along[i] = total += glm::distance(points[(i - 1) % n], points[i % n]);

    auto side = [&](const Vec3& direction, const Vec3& at) {
        const Vec3 view = ortho ? list.View().Forward() : at - camera;
        Vec3 s = glm::cross(view, direction);
        const double length = glm::length(s);
        // Looking straight along the line leaves no sideways direction, so +y stands in.
        return length > 1e-12 ? s / length : Vec3(0, 1, 0);
    };
    for (size_t i = 0; i < count; ++i) {
        const Vec3& p = points[i % n];
        const bool hasPrev = style.loop || i > 0;
        const bool hasNext = style.loop || i + 1 < count;
        const Vec3 prev = points[(i + n - 1) % n], next = points[(i + 1) % n];
        const Vec3 in = hasPrev ? glm::normalize(p - prev) : glm::normalize(next - p);
        const Vec3 out = hasNext ? glm::normalize(next - p) : in;
        const Vec3 sideIn = side(in, p), sideOut = side(out, p);
        Vec3 mitre = sideIn + sideOut;
        const double mitreLength = glm::length(mitre);
        // A full reversal can cancel the two sides; the incoming side then serves alone.
        mitre = mitreLength > 1e-9 ? mitre / mitreLength : sideIn;
        const double cosine = glm::dot(mitre, sideIn);
        // The mitre lengthens by 1/cosine to keep the ribbon's width through the bend: a
        // right-angle turn seen face on gives 1/0.707, about 1.41.
        const double stretch = std::min(1.0 / std::max(cosine, 1e-6), MAX_MITRE);
        const double t = total > 0 ? along[i] / total : 0;
        const double half = math::Lerp(style.startWidth, style.endWidth, t) * 0.5 * stretch;
        const Color color = Color::Lerp(style.startColor, style.endColor, float(t));
        list.AddVertex(p - mitre * half, {t, 0}, color);
        list.AddVertex(p + mitre * half, {t, 1}, color);
        if (i > 0) {
            // Indices count from this shape's first vertex: at i = 2, a is 2, joining vertices 2
            // and 3 to 4 and 5.
            const uint32_t a = uint32_t(i * 2 - 2);
            list.AddTriangle(a, a + 1, a + 3);
            list.AddTriangle(a, a + 3, a + 2);
        }
    }
}

} // namespace engine
