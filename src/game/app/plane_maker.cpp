/*
 * Builds single quads from four corners and two triangles. Both public methods work out their
 * corners and leave the object, mesh and material to `NewQuad`, then give the object its final
 * name. The corners are listed in different orders, so each has its own index list; both wind
 * clockwise with x to the right and y up, and a change to one list must keep that.
 */
#include "game/app/plane_maker.h"

#include "engine/physics/box_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/app/scripted_geometry.h"

namespace game {

namespace {

// The four corners and their `uvs` match by index, and `triangles` holds indices into both. The
// `ScriptedGeometry` sits on the same object as the renderer that uses its mesh and material.
engine::SceneObject& NewQuad(const char* objectName, const engine::Color& color, std::vector<engine::Vec3> vertices,
                             std::vector<engine::Vec2> uvs, std::vector<uint32_t> triangles) {
    engine::SceneObject& plane = engine::SceneObject::Create(objectName);
    auto& renderer = plane.AddComponent<engine::MeshRenderer>();
    auto& geometry = plane.AddComponent<ScriptedGeometry>();
    std::shared_ptr<engine::Mesh> mesh = geometry.NewMesh(PlaneMaker::PLANE_MESH_NAME);
    mesh->vertices = std::move(vertices);
    mesh->uvs = std::move(uvs);
    mesh->triangles = std::move(triangles);
    renderer.mesh = mesh;
    geometry.NewMaterial(PlaneMaker::PLANE_SHADER, renderer, color);
    return plane;
}

} // namespace

engine::SceneObject& PlaneMaker::CreatePlane(std::string name, const engine::Color& color, const engine::Vec3& position,
                                             const engine::Vec3& rotation, const engine::Vec2& size,
                                             bool createCollider) {
    engine::SceneObject& plane =
        NewQuad("GeneratedPlane", color,
                {{-size.x, -size.y, 0}, {size.x, -size.y, 0}, {size.x, size.y, 0}, {-size.x, size.y, 0}},
                {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0, 3, 2, 0, 2, 1});
    plane.transform().SetPositionAndRotation(position, engine::math::FromEuler(rotation));
    // The corners lie at plus and minus `size`, so the collider needs twice that: a `size` of (3,
    // 2) gives 6 x 4 x 0.1.
    if (createCollider) plane.AddComponent<engine::BoxCollider>().size = {2 * size.x, 2 * size.y, COLLIDER_DEPTH};
    plane.SetName(std::move(name));
    return plane;
}

engine::SceneObject& PlaneMaker::CreateScreenPlane(std::string name, const engine::Color& color,
                                                   const engine::Vec2& corner) {
    // A corner of (8, 4.5) gives x from -8.5 to 8.5 and y from -5 to 5. The extents mirror
    // `corner` around the origin, so they fit the view of a camera centred there.
    const double x = corner.x, y = corner.y;
    engine::SceneObject& plane =
        NewQuad("FadePlane", color,
                {{-0.5 - x, -0.5 - y, 0}, {-0.5 - x, y + 0.5, 0}, {x + 0.5, y + 0.5, 0}, {x + 0.5, -0.5 - y, 0}},
                {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {0, 1, 2, 0, 2, 3});
    plane.SetName(std::move(name));
    return plane;
}

} // namespace game
