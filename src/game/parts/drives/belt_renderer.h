#pragma once
/// Draws one belt loop as a line: two half circles of radius `xradius` by `yradius` around two wheel
/// centres, joined by the two straight runs. It sits on a scene object of its own, which it moves to the
/// first wheel and turns toward the second, so that the points stay in its local space.
///
///     renderer.DrawBeltBetween(wheelA.transform(), wheelB.transform());

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class LineRenderer;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class BeltRenderer : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// The line's width at both ends, world units: a thin leather band.
    static constexpr double BELT_WIDTH = 0.1337;
    static constexpr const char* BELT_MATERIAL = "Materials/Belt";

    /// Points around the loop; the line keeps the count it was made with.
    int segments = 36;
    float xradius = 0.42f, yradius = 0.42f;
    /// Points on the far wheel's half circle: (`segments` + 2) / 2.
    int vertexCount = 0;
    engine::Ref<engine::LineRenderer> line;

    /// Draws the closed loop around the positions of `s` and `e` (their depth left aside).
    void DrawBeltBetween(const engine::Transform& s, const engine::Transform& e);
    /// Makes the line on first use.
    void CreateLineRendererIfThereIsntAny();

    /// The line of `on` (added if it has none) set up as a belt loop of `segments` + 2 points, drawn in
    /// the object's local space. Shared with the belts that the player lays, which draw on their own object.
    static engine::LineRenderer& MakeLoopLine(engine::SceneObject& on, int segments);
    /// Lays the loop into `line`'s points: a half circle around the origin and one, of `vertexCount`
    /// points, around (`length`, 0), at local depth `z`; the last point closes the loop.
    static void LayLoop(engine::LineRenderer& line, double length, double z, int segments, int vertexCount,
                        double xradius, double yradius);
};

} // namespace game
