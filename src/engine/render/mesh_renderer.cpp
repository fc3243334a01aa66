/*
 * Copies a mesh into the draw list on each draw, moving vertices into the world and mixing in the
 * renderer's colour. Triangle indices pass through unchanged, so the vertices must be added in
 * mesh order.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/render_fields.h"
#include "engine/scene/transform.h"

namespace engine {

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("color", color)("mesh", mesh);
}

void MeshRenderer::Draw(DrawList& list) {
    // IsValid keeps an index past the last vertex out of the list.
    if (!mesh || mesh->vertices.empty() || !mesh->IsValid()) return;
    const Mat4& m = transform().LocalToWorld();
    list.BeginShape(DrawingMaterial(), sortingOrder, Vec3(m[3]));
    const Mesh& mesh_ = *mesh;
    for (size_t i = 0; i < mesh_.vertices.size(); ++i) {
        const Vec2 uv = i < mesh_.uvs.size() ? mesh_.uvs[i] : Vec2(0);
        const Color c = i < mesh_.colors.size() ? mesh_.colors[i] * color : color;
        list.AddVertex(Vec3(m * Vec4(mesh_.vertices[i], 1)), uv, c);
    }
    for (size_t i = 0; i + 2 < mesh_.triangles.size(); i += 3)
        list.AddTriangle(mesh_.triangles[i], mesh_.triangles[i + 1], mesh_.triangles[i + 2]);
}

} // namespace engine
