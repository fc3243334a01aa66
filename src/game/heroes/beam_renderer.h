#pragma once
/// Draws a hero's beam (the laser's red ray, the freeze hero's icy one) as a flat strip of quads through
/// the points of its path, `lineWidth` wide, at depth `beamZ`. The texture runs once along the whole
/// strip (u) and across it (v). The strip is rebuilt each frame from the points last handed in, for as
/// long as the component is on; a hero switches the whole component off when its beam ends.
///
/// It needs a `MeshRenderer` on its object: one is added when missing, and goes again with the drawer.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
} // namespace engine

namespace game {

class BeamRenderer : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// World z of the drawn strip.
    float beamZ = 0.5f;
    /// Full width of the strip, world units.
    float lineWidth = 0.3f;

    /// Once: finds the mesh renderer and gives it "Materials/Lazer" unless a material is set.
    void Init();
    /// The beam's material; called before `Init` it replaces the default.
    void SetMaterial(std::shared_ptr<engine::Material> mat);
    /// Whether anything handed to `Draw` is kept for drawing. (The heroes switch the whole component on
    /// and off instead, with `Switch`.)
    void SetEnabled(bool enabled) { _enabled = enabled; }
    /// The component on or off: off, it draws nothing new.
    void Switch(bool on) { engine::Component::SetEnabled(on); }
    bool IsOn() const { return engine::Component::IsEnabled(); }
    /// Keeps the path without its first and its last point, which callers put in twice: a path of n
    /// points leaves n - 2, and one of fewer than 3 leaves nothing to draw.
    void Draw(const std::vector<engine::Vec3>& path);
    /// Empties the strip at once.
    void ClearDraw();

    const std::vector<engine::Vec3>& Path() const { return _path; }
    engine::MeshRenderer* Mesh() const;
    const std::shared_ptr<engine::Material>& Material() const { return _material; }

    /// The material used when none is set.
    static constexpr const char* DEFAULT_MATERIAL = "Materials/Lazer";
    /// A segment shorter than this has no direction, world units.
    static constexpr double MIN_DIRECTION = 0.00001;
    /// Drawn over every part and hero, whose sprites use orders up to 6.
    static constexpr int SORTING_ORDER = 8;

protected:
    void Awake() override;
    void Start() override { Init(); }
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Rebuild();

    engine::Ref<engine::MeshRenderer> _meshRenderer;
    /// The strip, shared with the mesh renderer.
    std::shared_ptr<engine::Mesh> _mesh;
    std::shared_ptr<engine::Material> _material;
    bool _enabled = true;
    std::vector<engine::Vec3> _path;
    bool _initialized = false;
};

} // namespace game
