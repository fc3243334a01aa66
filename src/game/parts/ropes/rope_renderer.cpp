/*
 * Turns a path of points into the vertices, colours and triangles of a flat strip. DrawSimple and
 * Draw only store points in _path; LateUpdate calls Rebuild, which makes the mesh from them. Init
 * has to run first, because Rebuild does nothing until _meshRenderer is set.
 */
#include "game/parts/ropes/rope_renderer.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(RopeRenderer);

using engine::Vec3;

namespace {
constexpr const char* ROPE_MATERIAL = "Materials/Rope";
} // namespace

void RopeRenderer::Describe(engine::Fields& fields) {
    fields("ropeZ", ropeZ)("segments", segments)("lineWidth", lineWidth)("startColor", startColor)(
        "endColor", endColor)("textureLength", textureLength);
}

engine::MeshRenderer* RopeRenderer::Mesh() const { return _meshRenderer.Get(); }

void RopeRenderer::Awake() {
    if (!GetComponent<engine::MeshRenderer>()) object().AddComponent<engine::MeshRenderer>();
}

void RopeRenderer::Init() {
    if (_initialized) return;
    _initialized = true;
    _meshRenderer = GetComponent<engine::MeshRenderer>();
    if (!_meshRenderer) _meshRenderer = &object().AddComponent<engine::MeshRenderer>();
    // _meshRenderer is set by now, so SetMaterial can hand the default material straight on to it.
    if (!_material) SetMaterial(engine::LoadMaterial(ROPE_MATERIAL));
}

void RopeRenderer::SetMaterial(std::shared_ptr<engine::Material> material) {
    _material = std::move(material);
    if (engine::MeshRenderer* mesh = _meshRenderer.Get()) mesh->sharedMaterial = _material;
}

void RopeRenderer::DrawSimple(const std::vector<Vec3>& path) {
    if (path.empty()) return;
    // Ten points give 8 segments; one or two give 0, which empties the strip. The count overwrites
    // the public field, so a later Draw samples its curve with it.
    segments = std::max(0, int(path.size()) - 2);
    _path.assign(size_t(segments), Vec3(0));
    if (_enabled && segments > 0) std::copy(path.begin() + 1, path.end() - 1, _path.begin());
}

void RopeRenderer::Draw(const std::vector<Vec3>& path) {
    if (path.empty() || !_enabled || segments <= 0) return;
    _path.resize(size_t(segments));
    // An index off either end repeats the end point, so the first and last spans also have four
    // control points.
    const auto at = [&](int i) { return path[size_t(std::clamp(i, 0, int(path.size()) - 1))]; };
    const int spans = std::max(1, int(path.size()) - 1);
    for (int i = 0; i < segments; ++i) {
        // With 40 segments and 5 points there are 4 spans: i = 10 gives u = 1, k = 1, t = 0, which
        // is exactly path[1].
        const double u = double(i) / segments * spans;
        const int k = std::min(int(u), spans - 1);
        const double t = u - k;
        const Vec3 p0 = at(k - 1), p1 = at(k), p2 = at(k + 1), p3 = at(k + 2);
        _path[size_t(i)] = 0.5 * ((2.0 * p1) + (-p0 + p2) * t + (2.0 * p0 - 5.0 * p1 + 4.0 * p2 - p3) * t * t +
                                  (-p0 + 3.0 * p1 - 3.0 * p2 + p3) * t * t * t);
    }
}

void RopeRenderer::LateUpdate() { Rebuild(); }

void RopeRenderer::Rebuild() {
    engine::MeshRenderer* renderer = _meshRenderer.Get();
    if (!renderer) return;
    engine::Mesh& mesh = *renderer->mesh;
    // Cleared before the check below, so a disabled or too short strip vanishes instead of keeping
    // its last shape.
    mesh.Clear();
    if (!_enabled || _path.size() < 2) return;

    const size_t n = _path.size();
    const engine::Mat4 toLocal = transform().WorldToLocal();
    const double half = lineWidth * 0.5;
    Vec3 side(0, 1, 0);
    double along = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vec3 p(_path[i].x, _path[i].y, ropeZ);
        if (i > 0)
            along += glm::length(Vec3(_path[i].x, _path[i].y, ropeZ) - Vec3(_path[i - 1].x, _path[i - 1].y, ropeZ));
        // The last point has no next one and keeps the side before it. Points that coincide get a
        // zero side, which pinches the strip to no width there.
        if (i + 1 < n) {
            const Vec3 next(_path[i + 1].x, _path[i + 1].y, ropeZ);
            const Vec3 d = next - p;
            const double length = glm::length(d);
            side = length < MIN_DIRECTION ? Vec3(0) : glm::cross(Vec3(0, 0, 1), d / length);
        }
        const float t = i == 0 ? 0.f : std::clamp(float(i) / float(n), 0.f, 1.f);
        const engine::Color color = engine::Color::Lerp(startColor, endColor, t);
        // At 0.6 units along, a textureLength of 0.24 gives u = 2.5. Zero or less falls back to t,
        // which avoids the division.
        const float u = textureLength > 0 ? float(along / textureLength) : t;
        mesh.vertices.emplace_back(toLocal * engine::Vec4(p - side * half, 1));
        mesh.vertices.emplace_back(toLocal * engine::Vec4(p + side * half, 1));
        mesh.uvs.emplace_back(u, 0);
        mesh.uvs.emplace_back(u, 1);
        mesh.colors.push_back(color);
        mesh.colors.push_back(color);
    }
    // Each point owns vertices 2j and 2j + 1. For j = 0 the triangles are 0, 1, 2 and 2, 1, 3,
    // both wound the same way.
    for (uint32_t j = 0; j + 1 < n; ++j)
        for (uint32_t index : {2 * j, 2 * j + 1, 2 * j + 2, 2 * j + 2, 2 * j + 1, 2 * j + 3})
            mesh.triangles.push_back(index);
}

void RopeRenderer::OnDestroy() {
    if (engine::MeshRenderer* mesh = _meshRenderer.Get()) engine::SceneObject::Destroy(mesh);
}

} // namespace game
