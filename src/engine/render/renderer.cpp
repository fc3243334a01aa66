/*
 * Lists renderers with the render system while they are enabled, and works out their material and
 * bounds. The _listed flag records whether Add has run, so disabling and then destroying a
 * renderer removes it once.
 */
#include "engine/render/renderer.h"

#include "engine/render/render_fields.h"
#include "engine/render/render_system.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {
uint64_t g_rendererOrder = 0;
} // namespace

Bounds TransformBounds(const Bounds& local, const Mat4& m) {
    Bounds world;
    if (local.IsEmpty()) return world;
    // Each bit of i picks max or min on one axis: i = 5 is max x, min y, max z. All eight corners
    // are needed because a rotation can make any of them the extreme.
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner{i & 1 ? local.max.x : local.min.x, i & 2 ? local.max.y : local.min.y,
                          i & 4 ? local.max.z : local.min.z};
        world.Encapsulate(Vec3(m * Vec4(corner, 1)));
    }
    return world;
}

void Renderer::Describe(Fields& fields) { fields("sortingOrder", sortingOrder)("material", sharedMaterial); }

Material& Renderer::material() {
    if (!_ownsMaterial) {
        const Material& from = sharedMaterial ? *sharedMaterial : DrawingMaterial();
        sharedMaterial = from.Clone();
        _ownsMaterial = true;
    }
    return *sharedMaterial;
}

const Material& Renderer::DrawingMaterial() {
    if (sharedMaterial) return *sharedMaterial;
    if (!_default) _default = std::make_shared<Material>(DefaultShader());
    return *_default;
}

Bounds Renderer::WorldBounds() const { return TransformBounds(LocalBounds(), transform().LocalToWorld()); }

// RenderSystem::Add searches its sorted list by this number, so it must be set before OnEnable.
void Renderer::Awake() { _order = ++g_rendererOrder; }

void Renderer::OnEnable() {
    if (_listed) return;
    if (RenderSystem* system = RenderSystem::Current()) {
        system->Add(*this);
        _listed = true;
    }
}

void Renderer::OnDisable() {
    if (!_listed) return;
    if (RenderSystem* system = RenderSystem::Current()) system->Remove(*this);
    _listed = false;
}

void Renderer::OnDestroy() { OnDisable(); }

} // namespace engine
