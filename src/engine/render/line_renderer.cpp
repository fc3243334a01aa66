/*
 * Hands a list of points to DrawLineStrip as world positions, with its widths and colours packed
 * into one style. WorldPositions feeds both drawing and the world box, so the two agree on where
 * the points are.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/transform.h"

namespace engine {

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("positions", positions)("useWorldSpace", useWorldSpace)("loop", loop)("startWidth", startWidth)(
        "endWidth", endWidth)("startColor", startColor)("endColor", endColor);
}

void LineRenderer::SetPosition(size_t index, const Vec3& position) {
    // An index past the end is ignored; the list does not grow.
    if (index < positions.size()) positions[index] = position;
}

std::vector<Vec3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions;
    std::vector<Vec3> world;
    world.reserve(positions.size());
    const Mat4& m = transform().LocalToWorld();
    for (const Vec3& p : positions) world.emplace_back(m * Vec4(p, 1));
    return world;
}

Bounds LineRenderer::LocalBounds() const {
    Bounds bounds;
    if (useWorldSpace) {
        // World points are taken back through the inverse, so the box is in local space in both
        // modes.
        const Mat4 toLocal = transform().WorldToLocal();
        for (const Vec3& p : positions) bounds.Encapsulate(Vec3(toLocal * Vec4(p, 1)));
    } else {
        for (const Vec3& p : positions) bounds.Encapsulate(p);
    }
    return bounds;
}

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds;
    for (const Vec3& p : WorldPositions()) bounds.Encapsulate(p);
    // With no points there is nothing to widen, and the box stays empty.
    if (bounds.IsEmpty()) return bounds;
    const double half = std::max(startWidth, endWidth) * 0.5;
    bounds.min -= Vec3(half);
    bounds.max += Vec3(half);
    return bounds;
}

void LineRenderer::Draw(DrawList& list) {
    DrawLineStrip(list, WorldPositions(), {startWidth, endWidth, startColor, endColor, loop}, DrawingMaterial(),
                  sortingOrder);
}

} // namespace engine
