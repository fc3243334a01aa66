#pragma once
/// A line through points, built as a ribbon that faces the camera.

#include "engine/core/math.h"

#include <vector>

namespace engine {

class DrawList;
class Material;

struct LineStyle {
    double startWidth = 0.1; // world units
    double endWidth = 0.1;
    Color startColor = Color::White();
    Color endColor = Color::White();
    /// Joins the last point back to the first.
    bool loop = false;
};

/// Adds the ribbon through world points to the list. The texture runs once along the whole line (u)
/// and across it (v). Joins are mitred, and a mitre is capped so a sharp turn cannot spike.
void DrawLineStrip(DrawList& list, const std::vector<Vec3>& points, const LineStyle& style, const Material& material,
                   int sortingOrder);

} // namespace engine
