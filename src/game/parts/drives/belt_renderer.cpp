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
    engine::LineRenderer* made = GetComponent<engine::LineRenderer>();
    if (!made) made = &object().AddComponent<engine::LineRenderer>();
    made->sharedMaterial = engine::LoadMaterial(BELT_MATERIAL);
    made->startWidth = made->endWidth = BELT_WIDTH;
    made->useWorldSpace = false;
    made->SetPositionCount(size_t(segments + 2));
    vertexCount = (segments + 2) / 2;
    line = made;
}

void BeltRenderer::DrawBeltBetween(const engine::Transform& s, const engine::Transform& e) {
    CreateLineRendererIfThereIsntAny();
    engine::LineRenderer* drawn = line.Get();
    if (!drawn) return;
    const Vec3 from = s.Position(), to = e.Position();
    const double d = std::hypot(to.x - from.x, to.y - from.y);
    const int count = int(drawn->PositionCount());
    const double step = 360.0 / segments;
    double a = 0;
    for (int i = 0; i < count - 1; ++i, a += step) {
        const double r = glm::radians(a);
        const double x = std::sin(r) * xradius, y = std::cos(r) * yradius;
        drawn->SetPosition(size_t(i), i < vertexCount ? Vec3(d + x, y, 0) : Vec3(x, y, 0));
    }
    if (count > 0) drawn->SetPosition(size_t(count - 1), drawn->positions[0]);

    engine::Transform& self = transform();
    self.SetPosition(from);
    self.LookAt(to);
    self.Rotate({0, 90, 180}); // local x now runs from `s` toward `e`
}

} // namespace game
