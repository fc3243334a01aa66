/*
 * Turns the path last handed to Draw into a strip of quads in the mesh that the object's
 * MeshRenderer shows. Draw only stores the points and LateUpdate builds from them, so the last
 * path of a frame wins. Init has to come first, since Rebuild does nothing without a mesh.
 */
#include "game/heroes/beam_renderer.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(BeamRenderer);

using engine::Vec3;

void BeamRenderer::Describe(engine::Fields& fields) { fields("beamZ", beamZ)("lineWidth", lineWidth); }

engine::MeshRenderer* BeamRenderer::Mesh() const { return _meshRenderer.Get(); }

void BeamRenderer::Awake() {
    if (!GetComponent<engine::MeshRenderer>()) object().AddComponent<engine::MeshRenderer>();
}

void BeamRenderer::Init() {
    // Both the owner and Start may call this; the second call changes nothing.
    if (_initialized) return;
    _initialized = true;
    _meshRenderer = GetComponent<engine::MeshRenderer>();
    if (!_meshRenderer) _meshRenderer = &object().AddComponent<engine::MeshRenderer>();
    _meshRenderer->sortingOrder = SORTING_ORDER;
    _mesh = _meshRenderer->mesh;
    if (_material)
        _meshRenderer->sharedMaterial = _material;
    else
        SetMaterial(engine::LoadMaterial(DEFAULT_MATERIAL));
}

void BeamRenderer::SetMaterial(std::shared_ptr<engine::Material> mat) {
    _material = std::move(mat);
    // Before Init there is no renderer to give the material to, so it is only kept, and Init
    // applies it.
    if (engine::MeshRenderer* mesh = _meshRenderer.Get()) mesh->sharedMaterial = _material;
}

void BeamRenderer::Draw(const std::vector<Vec3>& path) {
    if (!_enabled) return;
    // Keeps the iterators below valid too: on an empty path, begin() + 1 would already be out of
    // range.
    if (path.size() < 3) {
        _path.clear();
        return;
    }
    // A path of a, a, b, c, c becomes a, b, c.
    _path.assign(path.begin() + 1, path.end() - 1);
}

void BeamRenderer::ClearDraw() {
    _path.clear();
    if (_mesh) _mesh->Clear();
}

void BeamRenderer::LateUpdate() { Rebuild(); }

void BeamRenderer::Rebuild() {
    if (!_mesh) return;
    engine::Mesh& mesh = *_mesh;
    // Cleared before the test below, so that a path too short to draw leaves no strip from the
    // frame before.
    mesh.Clear();
    if (!_enabled || _path.size() < 2) return;

    const size_t n = _path.size();
    // The path is in world coordinates and the mesh in the object's own, so its position, turn and
    // scale are taken out again.
    const engine::Mat4 toLocal = transform().WorldToLocal();
    const double h = lineWidth * 0.5;
    const auto local = [&](const Vec3& p) { return Vec3(toLocal * engine::Vec4(p, 1)); };
    // The winding follows the first segment, so that a beam bounced straight back keeps facing the camera.
    bool backwards = false;
    for (size_t i = 0; i + 1 < n; ++i) {
        const Vec3 p(_path[i].x, _path[i].y, beamZ), q(_path[i + 1].x, _path[i + 1].y, beamZ);
        const double length = glm::length(q - p);
        // The zero direction avoids a division by zero and collapses the quad to nothing.
        const Vec3 d = length > MIN_DIRECTION ? (q - p) / length : Vec3(0);
        if (i == 0) backwards = d.x < 0;
        // The direction turned a quarter to the left, half a width long: d = (1, 0) with a width
        // of 0.3 gives (0, 0.15), so the edges lie 0.15 below and above the path.
        const Vec3 o = h * Vec3(-d.y, d.x, 0);
        for (const Vec3& v : {p - o, p + o, q - o, q + o}) mesh.vertices.push_back(local(v));
        const float u0 = std::clamp(float(i) / float(n), 0.f, 1.f), u1 = std::clamp(float(i + 1) / float(n), 0.f, 1.f);
        mesh.uvs.insert(mesh.uvs.end(), {{u0, 0}, {u0, 1}, {u1, 0}, {u1, 1}});
        // Each segment adds four vertices of its own, so segment 2 starts at index 8.
        const auto k = uint32_t(4 * i);
        if (backwards)
            mesh.triangles.insert(mesh.triangles.end(), {k, k + 2, k + 1, k + 2, k + 3, k + 1});
        else
            mesh.triangles.insert(mesh.triangles.end(), {k, k + 1, k + 2, k + 2, k + 1, k + 3});
    }
}

void BeamRenderer::OnDestroy() {
    if (engine::MeshRenderer* mesh = _meshRenderer.Get()) engine::SceneObject::Destroy(mesh);
}

} // namespace game
