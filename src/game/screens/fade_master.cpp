/*
 * Makes, picks and tracks the black planes that dim the scene. The public overloads of Fade differ
 * only in how they find the world z for a new plane, and all end in FadeAt, which reuses a stacked
 * plane or builds one and then hands the animation to the plane itself. The static list fadePlanes
 * is the shared state: FadeAt appends to it, and a plane takes itself off through RemoveFadePlane
 * when it is destroyed.
 */
#include "game/screens/fade_master.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "game/app/plane_maker.h"
#include "game/screens/fade_master_fade_plane.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vec2;
using engine::Vec3;

namespace {

/// Half the width and height of a plane that covers `camera`'s view at `depth`, with the margin.
Vec2 CoveringHalfSize(const engine::Camera& camera, double depth) {
    // The distance from the view's centre to its corner is half the view, so a view 800 by 600
    // units wide gives 400 by 300, and the margin of 3 makes that 1200 by 900.
    const engine::CameraView view = camera.View();
    const Vec3 corner = view.ViewportToWorldPoint({1, 1, depth});
    const Vec3 centre = view.ViewportToWorldPoint({0.5, 0.5, depth});
    return Vec2(std::abs(corner.x - centre.x), std::abs(corner.y - centre.y)) * FadeMaster::COVER_MARGIN;
}

/// Without a camera there is no view to measure: a plane this large covers any screen of the game.
constexpr double NO_CAMERA_HALF_SIZE = 10000;

} // namespace

FadeMasterFadePlane& FadeMaster::CreateFadePlane(const Vec3& position, float alpha) {
    const engine::Camera* camera = engine::Camera::Main();
    // A position behind the camera has a negative depth, so the view is measured at depth 0
    // instead.
    const Vec2 half =
        camera ? CoveringHalfSize(*camera, std::max(camera->View().Depth(position), 0.0)) : Vec2(NO_CAMERA_HALF_SIZE);
    engine::SceneObject& plane =
        PlaneMaker::CreatePlane("FadePlane", {0, 0, 0, alpha}, position, {0, 0, 0}, half, true);
    // The layer changes only when the project defines "Gui"; otherwise the plane stays in the
    // layer it was made in.
    if (const int gui = engine::Layers::NameToLayer("Gui"); gui >= 0) plane.SetLayer(gui);
    return plane.AddComponent<FadeMasterFadePlane>();
}

// The object's z is read once, here, so the plane does not follow an object that moves later. An
// object at z 5 with an offset of 0.1 puts a new plane at 5.1; a reused plane stays where it is.
FadeMasterFadePlane* FadeMaster::Fade(float fromAlpha, float toAlpha, float time, engine::Transform& behindObject,
                                      float zOffset, std::function<void()> onComplete, int sortingOrder) {
    return FadeAt(fromAlpha, toAlpha, time, behindObject.Position().z + zOffset, std::move(onComplete), sortingOrder);
}

FadeMasterFadePlane* FadeMaster::Fade(float fromAlpha, float toAlpha, float time, engine::Transform& behindObject,
                                      std::function<void()> onComplete, int sortingOrder) {
    return Fade(fromAlpha, toAlpha, time, behindObject, BEHIND_OFFSET, std::move(onComplete), sortingOrder);
}

FadeMasterFadePlane* FadeMaster::Fade(float fromAlpha, float toAlpha, float time, float zOffset,
                                      std::function<void()> onComplete, int sortingOrder) {
    const engine::Camera* camera = engine::Camera::Main();
    // Without a main camera the offset counts from z 0.
    const double cameraZ = camera ? camera->transform().Position().z : 0;
    return FadeAt(fromAlpha, toAlpha, time, cameraZ + zOffset, std::move(onComplete), sortingOrder);
}

FadeMasterFadePlane* FadeMaster::FadeAt(float fromAlpha, float toAlpha, float time, double z,
                                        std::function<void()> onComplete, int sortingOrder) {
    FadeMasterFadePlane* plane = nullptr;
    // A fade from a visible alpha looks for a plane to reuse, but with an empty stack it makes one
    // that starts at fromAlpha. A closing fade from 0.65 to 0 then still shows a plane, which
    // fades out.
    if (fromAlpha != 0 && !fadePlanes.empty()) {
        // Searches from the top down and passes over planes that are gone or still fading: with A
        // below B and B fading, A is taken.
        for (auto it = fadePlanes.rbegin(); it != fadePlanes.rend() && !plane; ++it)
            if (*it && !(*it)->isFading) plane = it->Get();
    } else {
        const engine::Camera* camera = engine::Camera::Main();
        // The plane is centred on the camera in x and y, because its size is measured from the
        // centre of the view; only z comes from the caller.
        const Vec3 at =
            camera ? Vec3(camera->transform().Position().x, camera->transform().Position().y, z) : Vec3(0, 0, z);
        plane = &CreateFadePlane(at, fromAlpha);
        fadePlanes.emplace_back(plane);
    }
    // Reached only when the stack has planes but none is free. The callback runs before this call
    // returns, so a caller must be ready for that as well as for the null result.
    if (!plane) {
        if (onComplete) onComplete();
        return nullptr;
    }
    // Set on reused planes too, so a plane takes the order of the latest fade that picked it.
    if (auto* renderer = plane->GetComponent<engine::MeshRenderer>()) renderer->sortingOrder = sortingOrder;
    plane->Fade(fromAlpha, toAlpha, time, std::move(onComplete));
    return plane;
}

void FadeMaster::RemoveFadePlane(const FadeMasterFadePlane& plane) {
    // Compares handles and does not first test whether the reference still resolves, since a plane
    // calls this while it is being destroyed.
    const engine::Handle handle = plane.GetHandle();
    const auto it =
        std::find_if(fadePlanes.begin(), fadePlanes.end(),
                     [handle](const engine::Ref<FadeMasterFadePlane>& p) { return p.GetHandle() == handle; });
    if (it != fadePlanes.end()) fadePlanes.erase(it);
}

bool FadeMaster::IsFadePlane(const engine::SceneObject* object) {
    if (!object) return false;
    // Each reference is tested before it is followed, as an entry may no longer lead to a living
    // plane.
    return std::any_of(fadePlanes.begin(), fadePlanes.end(),
                       [object](const engine::Ref<FadeMasterFadePlane>& p) { return p && &p->object() == object; });
}

bool FadeMaster::FadePlaneIsActive() {
    return std::any_of(fadePlanes.begin(), fadePlanes.end(), [](const engine::Ref<FadeMasterFadePlane>& p) {
        return p && p->object().IsActiveInHierarchy();
    });
}

} // namespace game
