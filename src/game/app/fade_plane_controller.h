#pragma once
/// Makes full-screen planes and fades their alpha frame by frame; the logo scene fades to black with it.
///
///     auto& controller = object().AddComponent<FadePlaneController>();
///     auto& plane = controller.CreateFadePlane(Color(0, 0, 0, 0), camera.z + 1);
///     controller.Fade(plane, 1, 0.5);   // opaque after half a second

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}

namespace game {

class FadePlaneController : public engine::Component {
public:
    /// A plane "FadePlane" that covers the main camera's view, at (0, 0, `zPosition`), with no collider.
    engine::SceneObject& CreateFadePlane(const engine::Color& color, double zPosition);
    /// Moves the plane's alpha to `alpha` at a steady rate that would take `time` seconds from 0 to 1.
    /// A second fade does not stop the first: each writes until it reaches its own target.
    void Fade(engine::SceneObject& fadePlane, float alpha, float time);

private:
    engine::Routine FadeRoutine(engine::Ref<engine::SceneObject> fadePlane, float alpha, float time);
};

} // namespace game
