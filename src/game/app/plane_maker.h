#pragma once
/// Flat coloured quads built at run time: dimming planes, fade planes, plain panel backgrounds.
///
/// Each quad is a mesh "Scripted_Plane_Mesh" in its object's z = 0 plane, drawn with a material of its own
/// (the shader "Shaders/Unlit/UnlitAlphaWithFade", whose colour's alpha fades it), held by a `ScriptedGeometry`.

#include "engine/core/math.h"

#include <string>

namespace engine {
class SceneObject;
}

namespace game {

class PlaneMaker {
public:
    static constexpr const char* PLANE_MESH_NAME = "Scripted_Plane_Mesh";
    static constexpr const char* PLANE_SHADER = "Shaders/Unlit/UnlitAlphaWithFade";
    /// Depth of a plane's collider, in world units: enough to stop a ray, thin enough to hide in front.
    static constexpr double COLLIDER_DEPTH = 0.1;

    /// A quad `size` * 2 wide and high (`size` is the half extent) at `position`, turned by the Euler
    /// angles `rotation` (degrees), named `name`; with `createCollider`, a box collider of its width and
    /// height, `COLLIDER_DEPTH` deep.
    static engine::SceneObject& CreatePlane(std::string name, const engine::Color& color, const engine::Vec3& position,
                                            const engine::Vec3& rotation, const engine::Vec2& size,
                                            bool createCollider);

    /// A quad that covers the main camera's whole view with half a unit to spare: its corners lie half a
    /// unit beyond ±`corner`, the world x and y of the camera's top-right corner. At the origin, named `name`.
    static engine::SceneObject& CreateScreenPlane(std::string name, const engine::Color& color,
                                                  const engine::Vec2& corner);
};

} // namespace game
