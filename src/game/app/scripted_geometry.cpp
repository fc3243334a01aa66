/*
 * Makes meshes and materials for code that builds geometry, handing each out as a shared pointer
 * and keeping another in its own lists until OnDestroy.
 */
#include "game/app/scripted_geometry.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace game {

REGISTER_COMPONENT(ScriptedGeometry);

std::shared_ptr<engine::Mesh> ScriptedGeometry::NewMesh(std::string meshName) {
    auto mesh = std::make_shared<engine::Mesh>();
    // Names are not checked for duplicates: a second mesh of the same name becomes a second entry.
    scriptedMesh.emplace_back(std::move(meshName), mesh);
    return mesh;
}

std::shared_ptr<engine::Material> ScriptedGeometry::NewMaterial(std::string_view shaderName, engine::Renderer& renderer,
                                                                const engine::Color& color) {
    auto material = std::make_shared<engine::Material>(std::string(shaderName));
    material->name = "Scripted " + material->shader;
    material->color = color;
    renderer.sharedMaterial = material;
    scriptedMaterials.push_back(material);
    return material;
}

// Drops only this component's shares; a mesh or material that something else still holds lives on.
void ScriptedGeometry::OnDestroy() {
    scriptedMaterials.clear();
    scriptedMesh.clear();
}

} // namespace game
