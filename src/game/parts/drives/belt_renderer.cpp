/*
 * Lays a closed belt loop into a line's local points and moves the line's object so that the loop
 * spans two wheels. DrawBeltBetween makes the line on first use, recomputes the points for the
 * present gap, then places and turns the object. MakeLoopLine and LayLoop are static and work only
 * on what they are given.
 */
#include "game/parts/drives/belt_renderer.h"

#include "engine/render/line_renderer.h"
#include "engine/render/render_fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

#include <cmath>

namespace game {

REGISTER_COMPONENT(BeltRenderer);

using engine::Vec3;

void BeltRenderer::Describe(engine::Fields& fields) {
    fields("segments", segments)("xradius", xradius)("yradius", yradius)("line", line);
}

void BeltRenderer::CreateLineRendererIfThereIsntAny() {
    if (line) return;
    line = &MakeLoopLine(object(), segments);
    vertexCount = (segments + 2) / 2;
}

engine::LineRenderer& BeltRenderer::MakeLoopLine(engine::SceneObject& on, int segments) {
    engine::LineRenderer* made = on.GetComponent<engine::LineRenderer>();
    if (!made) made = &on.AddComponent<engine::LineRenderer>();
    made->sharedMaterial = engine::LoadMaterial(BELT_MATERIAL);
    made->startWidth = made->endWidth = BELT_WIDTH;
    made->useWorldSpace = false;
    made->SetPositionCount(size_t(segments + 2));
    return *made;
}

void BeltRenderer::LayLoop(engine::LineRenderer& line, double length, double z, int segments, int vertexCount,
                           double xradius, double yradius) {
    const int count = int(line.PositionCount());
    const double step = 360.0 / segments;
    double a = 0;
    // With 36 segments and a vertexCount of 19 the line has 38 points: 0 to 18 (0 to 180 degrees)
    // go round the far centre, 19 to 36 (190 to 360 degrees) round the origin. The steps from 18
    // to 19 and from 36 to 37 draw the straight runs.
    for (int i = 0; i < count - 1; ++i, a += step) {
        const double r = glm::radians(a);
        const double x = std::sin(r) * xradius, y = std::cos(r) * yradius;
        line.SetPosition(size_t(i), i < vertexCount ? Vec3(length + x, y, z) : Vec3(x, y, z));
    }
    if (count > 0) line.SetPosition(size_t(count - 1), line.positions[0]);
}

void BeltRenderer::DrawBeltBetween(const engine::Transform& s, const engine::Transform& e) {
    CreateLineRendererIfThereIsntAny();
    engine::LineRenderer* drawn = line.Get();
    if (!drawn) return;
    const Vec3 from = s.Position(), to = e.Position();
    LayLoop(*drawn, std::hypot(to.x - from.x, to.y - from.y), 0, segments, vertexCount, xradius, yradius);

    engine::Transform& self = transform();
    self.SetPosition(from);
    self.LookAt(to);
    self.Rotate({0, 90, 180}); // local x now runs from `s` toward `e`
}

} // namespace game
