/*
 * Builds a plane that covers the screen and moves its material's alpha toward a target in a
 * coroutine, one step a frame. The routine holds the plane through a Ref and looks its material up
 * again at each use, so it ends quietly if the plane or its renderer goes during the fade. The
 * red, green and blue of the material are left alone.
 */
#include "game/app/fade_plane_controller.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/app/plane_maker.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(FadePlaneController);

engine::SceneObject& FadePlaneController::CreateFadePlane(const engine::Color& color, double zPosition) {
    engine::Camera* camera = engine::Camera::Main();
    const engine::Vec3 corner = camera ? camera->ViewportToWorldPoint({1, 1, 1}) : engine::Vec3(0);
    engine::SceneObject& plane = PlaneMaker::CreateScreenPlane("FadePlane", color, {corner.x, corner.y});
    plane.transform().SetPosition({0, 0, zPosition});
    return plane;
}

void FadePlaneController::Fade(engine::SceneObject& fadePlane, float alpha, float time) {
    StartRoutine("FadeRoutine", FadeRoutine(&fadePlane, alpha, time));
}

engine::Routine FadePlaneController::FadeRoutine(engine::Ref<engine::SceneObject> fadePlane, float alpha, float time) {
    auto material = [&]() -> engine::Material* {
        engine::MeshRenderer* renderer = fadePlane ? fadePlane->GetComponent<engine::MeshRenderer>() : nullptr;
        return renderer && renderer->sharedMaterial ? renderer->sharedMaterial.get() : nullptr;
    };
    if (!material()) co_return;
    if (material()->color.a == alpha) co_return;
    // Each step follows a frame, so that a fade of `time` seconds takes that long from the call.
    while (material() && material()->color.a != alpha) {
        co_await engine::NextFrame();
        // Other code has run during the wait and may have destroyed the plane, so this is tested
        // again before a reference into the material is taken.
        if (!material()) co_return;
        float& current = material()->color.a;
        // The rate is fixed, so shorter distances end sooner: with `time` 0.5 and frames of 0.1 s
        // the step is 0.2, and a fade from 0 to 0.5 goes 0.2, 0.4, 0.5.
        const float step = float(engine::Time::Delta()) / time;
        // The clamp lands on `alpha` exactly, which the loop's comparison of floats needs in order
        // to end.
        current = current < alpha ? std::min(current + step, alpha) : std::max(current - step, alpha);
    }
    if (material()) material()->color.a = alpha;
}

} // namespace game
