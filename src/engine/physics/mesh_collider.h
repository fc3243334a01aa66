#pragma once
/// A triangle mesh, three indices a triangle. On a moving body it collides as its convex hull; queries always see the
/// triangles.

#include "engine/physics/collider.h"

#include <vector>

namespace engine {

class MeshCollider : public Collider {
public:
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    bool convex = false;

    void Describe(Fields& fields) override {
        Collider::Describe(fields);
        fields("vertices", vertices)("triangles", triangles)("convex", convex);
    }
    Shape MakeShape() const override {
        std::vector<uint32_t> indices;
        for (int i : triangles)
            if (i >= 0 && size_t(i) < vertices.size()) indices.push_back(uint32_t(i));
        indices.resize(indices.size() / 3 * 3);
        return Shape::Mesh(vertices, std::move(indices), convex);
    }
};

} // namespace engine
