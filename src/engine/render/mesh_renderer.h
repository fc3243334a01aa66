#pragma once
/// Draws a run-time mesh under its object's transform. Change the mesh whenever you like, also every
/// frame: it is read when drawn.

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

#include <memory>

namespace engine {

class MeshRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;

    /// Made empty with the renderer; share one between renderers by assigning it.
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    /// Multiplies the vertex colours and the material's.
    Color color = Color::White();

    Bounds LocalBounds() const override { return mesh ? mesh->LocalBounds() : Bounds{}; }
    bool DrawsWithinBounds() const override { return true; }
    void Draw(DrawList& list) override;
};

} // namespace engine
