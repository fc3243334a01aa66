/*
 * Keeps one static plane in front of the main camera and drives its colour with tweens. A fade
 * makes the plane, or reuses the one that still exists, then places it, activates it and starts a
 * tween that reads and writes the shared material through ColorOf and SetColor. The plane is held
 * by a Ref that reads as null once the object has gone, so the public methods test it before use.
 */
#include "game/app/fade_screen.h"

#include "engine/animation/tweens.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/app/plane_maker.h"

#include <cmath>

namespace game {

namespace {

// With no main camera, offsets count from z 0, which matches what MoveInFrontOfCamera does.
double CameraZ() {
    engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->transform().Position().z : 0;
}

} // namespace

// The sizes come from the view's top right corner in world units. With the camera centred on the
// origin and that corner at (8, 4.5), the collider's size is 17 by 10.
engine::SceneObject& FadeScreen::CreateFadePlane(const engine::Color& color, double zPosition) {
    engine::Camera* camera = engine::Camera::Main();
    const engine::Vec3 corner = camera ? camera->ViewportToWorldPoint({1, 1, zPosition}) : engine::Vec3(0);
    const engine::Vec3 centre = camera ? camera->ViewportToWorldPoint({0.5, 0.5, zPosition}) : engine::Vec3(0);
    engine::SceneObject& plane = PlaneMaker::CreateScreenPlane("FadePlane", color, {corner.x, corner.y});
    plane.transform().SetPosition({centre.x, centre.y, zPosition});
    // Fitted to the quad, and as flat: it only has to stop the touch rays.
    plane.AddComponent<engine::BoxCollider>().size = {2 * std::abs(corner.x) + 1, 2 * std::abs(corner.y) + 1, 0};
    return plane;
}

engine::Color FadeScreen::ColorOf(engine::SceneObject& plane) {
    auto* renderer = plane.GetComponent<engine::MeshRenderer>();
    return renderer && renderer->sharedMaterial ? renderer->sharedMaterial->color : engine::Color::Clear();
}

void FadeScreen::SetColor(engine::SceneObject& plane, const engine::Color& color) {
    auto* renderer = plane.GetComponent<engine::MeshRenderer>();
    if (renderer && renderer->sharedMaterial) renderer->sharedMaterial->color = color;
}

// Takes x and y from the camera as well as z, so that a plane kept from an earlier fade is centred
// on the view again after the camera has moved. Its size stays as it was made.
void FadeScreen::MoveInFrontOfCamera(engine::SceneObject& plane, double cameraZOffset) {
    engine::Camera* camera = engine::Camera::Main();
    const engine::Vec3 at = camera ? camera->transform().Position() : engine::Vec3(0);
    plane.transform().SetPosition(at + engine::Vec3(0, 0, cameraZOffset));
}

void FadeScreen::TweenTo(engine::SceneObject& plane, const engine::Color& to, float time) {
    // The callbacks hold a Ref rather than the reference, so that they do nothing if the plane is
    // destroyed before the tween ends.
    engine::Ref<engine::SceneObject> target = &plane;
    engine::Tween& tween = engine::Tweens::To(
        plane, [target] { return target ? ColorOf(*target) : engine::Color::Clear(); },
        [target](const engine::Color& color) {
            if (target) SetColor(*target, color);
        },
        to, time);
    // Only a target of exactly 0 hides the plane. After a fade to 0.65 it stays active, and its
    // collider goes on catching touches.
    if (to.a == 0)
        tween.OnComplete([target] {
            if (target) target->SetActive(false);
        });
}

void FadeScreen::Fade(float fromAlpha, float toAlpha, float time, double cameraZOffset) {
    Fade(engine::Color(0, 0, 0), fromAlpha, toAlpha, time, cameraZOffset);
}

void FadeScreen::Fade(const engine::Color& color, float fromAlpha, float toAlpha, float time, double cameraZOffset) {
    const engine::Color from(color.r, color.g, color.b, fromAlpha);
    // A new plane gets its starting colour and place as it is made; a kept one still has those of
    // its last use and must be given both.
    if (!_fadePlane) {
        _fadePlane = &CreateFadePlane(from, CameraZ() + cameraZOffset);
    } else {
        SetColor(*_fadePlane, from);
        MoveInFrontOfCamera(*_fadePlane, cameraZOffset);
    }
    // An earlier fade to 0 may have left the kept plane inactive.
    _fadePlane->SetActive(true);
    TweenTo(*_fadePlane, engine::Color(color.r, color.g, color.b, toAlpha), time);
}

void FadeScreen::FadeFromCurrentAlphaAndColor(float toAlpha, float time, double cameraZOffset) {
    if (!_fadePlane)
        _fadePlane = &CreateFadePlane(engine::Color::Clear(), CameraZ() + cameraZOffset);
    else
        MoveInFrontOfCamera(*_fadePlane, cameraZOffset);
    _fadePlane->SetActive(true);
    // Read after the plane is sure to exist. Only alpha changes: from (0, 0, 0, 0.65) a `toAlpha`
    // of 0 leads to (0, 0, 0, 0), and the plane then hides.
    const engine::Color now = ColorOf(*_fadePlane);
    TweenTo(*_fadePlane, engine::Color(now.r, now.g, now.b, toAlpha), time);
}

void FadeScreen::UpdatePosition() {
    if (_fadePlane) MoveInFrontOfCamera(*_fadePlane, DEFAULT_CAMERA_OFFSET);
}

// There is one remembered position, so two calls in a row leave the place set by the first as the
// one to return to. The overload without an offset remembers nothing.
void FadeScreen::UpdatePosition(double cameraZOffset) {
    if (!_fadePlane) return;
    previousPosition = _fadePlane->transform().Position();
    MoveInFrontOfCamera(*_fadePlane, cameraZOffset);
}

void FadeScreen::ReturnToPreviousPosition() {
    if (_fadePlane) _fadePlane->transform().SetPosition(previousPosition);
}

bool FadeScreen::FadePlaneIsActive() { return _fadePlane && _fadePlane->IsActiveSelf(); }

// Alpha is cleared as well as the plane hidden, so that a later FadeFromCurrentAlphaAndColor
// starts from transparent. A plane that is already inactive keeps its colour.
void FadeScreen::SetToTransparentAndDeactivate() {
    if (!FadePlaneIsActive()) return;
    engine::Color color = ColorOf(*_fadePlane);
    color.a = 0;
    SetColor(*_fadePlane, color);
    _fadePlane->SetActive(false);
}

} // namespace game
