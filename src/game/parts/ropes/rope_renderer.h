#pragma once
/// Draws a rope (or a belt) as a flat textured strip through a path of points: `lineWidth` wide, at depth
/// `ropeZ`, its colour fading from `startColor` to `endColor` along the strip. The texture repeats along
/// the strip every `textureLength` world units, so a long rope is not a stretched short one.
///
/// The strip is rebuilt each frame from the points last handed in. It needs a `MeshRenderer` on its
/// object: one is added when missing, and goes again with the rope renderer.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine

namespace game {

class RopeRenderer : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    float ropeZ = 0.5f;
    /// Points of the path last drawn.
    int segments = 40;
    float lineWidth = 0.12f;
    engine::Color startColor{1, 1, 1, 1};
    engine::Color endColor{1, 1, 1, 0};
    /// One repeat of the texture along the strip, world units.
    float textureLength = 0.24f;

    /// Once: finds or adds the mesh renderer, and gives it "Materials/Rope" unless a material is set.
    void Init();
    void SetMaterial(std::shared_ptr<engine::Material> material);
    /// The strip follows the path without its first and last point (which repeat the ends); nothing for
    /// no path.
    void DrawSimple(const std::vector<engine::Vec3>& path);
    /// The strip follows a Catmull-Rom curve through the path, `segments` points.
    void Draw(const std::vector<engine::Vec3>& path);
    /// Whether the strip is drawn at all.
    void SetStripEnabled(bool enabled) { _enabled = enabled; }
    bool IsStripEnabled() const { return _enabled; }
    const std::vector<engine::Vec3>& Path() const { return _path; }
    engine::MeshRenderer* Mesh() const;

    /// A direction shorter than this has none.
    static constexpr double MIN_DIRECTION = 0.00001;

protected:
    void Awake() override;
    void Start() override { Init(); }
    void LateUpdate() override;
    void OnDestroy() override;

    friend class Rope;
    bool _enabled = true;

private:
    void Rebuild();

    engine::Ref<engine::MeshRenderer> _meshRenderer;
    std::shared_ptr<engine::Material> _material;
    std::vector<engine::Vec3> _path;
    bool _initialized = false;
};

} // namespace game
