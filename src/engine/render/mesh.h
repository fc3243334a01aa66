#pragma once
/// Triangles built at run time, in the local space of whatever draws them.
///
/// Fill `vertices` and `triangles` (three indices each, either winding: both sides are drawn), and
/// optionally one `uvs` and one `colors` entry per vertex. Missing colours are white, missing texture
/// coordinates are 0. Vertex alpha fades a vertex out.

#include "engine/core/math.h"

#include <cstdint>
#include <vector>

namespace engine {

class Mesh {
public:
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<uint32_t> triangles;

    void Clear() {
        vertices.clear();
        uvs.clear();
        colors.clear();
        triangles.clear();
    }
    /// The box around every vertex, in local space; empty for a mesh with none.
    Bounds LocalBounds() const {
        Bounds bounds;
        for (const Vec3& v : vertices) bounds.Encapsulate(v);
        return bounds;
    }
    /// Whether every index names a vertex and the indices come in threes.
    bool IsValid() const {
        if (triangles.size() % 3) return false;
        for (uint32_t i : triangles)
            if (i >= vertices.size()) return false;
        return true;
    }
};

} // namespace engine
