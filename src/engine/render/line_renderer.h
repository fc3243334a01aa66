#pragma once
/// Draws a line through points as a ribbon facing the camera: belts, ropes, trajectories.

#include "engine/render/line_strip.h"
#include "engine/render/renderer.h"

#include <vector>

namespace engine {

class LineRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;

    /// In the world, or in the object's local space when `useWorldSpace` is off.
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    double startWidth = 0.1; // world units
    double endWidth = 0.1;
    Color startColor = Color::White();
    Color endColor = Color::White();

    size_t PositionCount() const { return positions.size(); }
    /// Grows or shrinks the list; new points are at the origin.
    void SetPositionCount(size_t count) { positions.resize(count, Vec3(0)); }
    void SetPosition(size_t index, const Vec3& position);
    /// The points in the world.
    std::vector<Vec3> WorldPositions() const;

    Bounds LocalBounds() const override;
    /// The points' box, widened by half the widest width.
    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;

protected:
    const char* DefaultShader() const override { return "Unlit"; }
};

} // namespace engine
