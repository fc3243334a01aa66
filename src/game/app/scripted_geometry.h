#pragma once
/// Holds the meshes and materials that code made for its object, so that they go when the object goes.

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Material;
class Mesh;
class Renderer;
} // namespace engine

namespace game {

class ScriptedGeometry : public engine::Component {
public:
    /// A new empty mesh, kept under `meshName`.
    std::shared_ptr<engine::Mesh> NewMesh(std::string meshName);
    /// A new material of the named shader tinted by `color`, given to `renderer` and kept.
    std::shared_ptr<engine::Material> NewMaterial(std::string_view shaderName, engine::Renderer& renderer,
                                                  const engine::Color& color);

    const std::vector<std::pair<std::string, std::shared_ptr<engine::Mesh>>>& Meshes() const { return scriptedMesh; }
    const std::vector<std::shared_ptr<engine::Material>>& Materials() const { return scriptedMaterials; }

protected:
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<engine::Material>> scriptedMaterials;
    std::vector<std::pair<std::string, std::shared_ptr<engine::Mesh>>> scriptedMesh;
};

} // namespace game
