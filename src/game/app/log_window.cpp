/*
 * Opens one viewer at a time and ties it to the main camera. Start saves the camera's position
 * before shifting it, fits the window to the screen and places the close button; a touch on that
 * button restores the camera and destroys the window. The static instance links these steps, and
 * OnDestroy clears it so that Show can open another viewer.
 */
#include "game/app/log_window.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/place_component.h"
#include "game/app/u_log.h"

namespace game {

REGISTER_COMPONENT(LogWindow);

void LogWindow::Describe(engine::Fields& fields) { fields("label", label); }

void LogWindow::Show() {
    if (instance) return;
    engine::SceneObject* window = engine::Templates::Instantiate(TEMPLATE);
    if (!window) return;
    instance = window->GetComponent<LogWindow>();
}

void LogWindow::Start() {
    TouchHandler::Start();
    instance = this;
    log = ULog::GetLatestEntries();
    if (label) label->text = log;
    engine::Camera* camera = engine::Camera::Main();
    // Without a main camera the setup ends here, so closeButton stays unset and OnBeganTouch
    // ignores every touch.
    if (!camera) return;
    transform().SetParent(&camera->transform());
    cameraOrgPos = camera->transform().Position();
    camera->transform().SetPosition(cameraOrgPos + engine::Vec3(CAMERA_SHIFT, 0, 0));
    transform().SetLocalPosition({0, 0, DEPTH});
    transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
    const engine::Vec2 screen = camera->TargetSize();
    screenRect = {LABEL_ORIGIN.x, LABEL_ORIGIN.y, screen.x, screen.y};
    FitToCamera();
    for (engine::Transform* child : transform().Children())
        if (child->object().Name() == "CloseButton") closeButton = &child->object();
    if (!closeButton) return;
    // Insets are in points but offsets are in world units at the window's depth; the negative
    // values move the button left and down from the corner.
    const double point = camera->View().WorldUnitsPerPoint(DEPTH);
    auto& place = closeButton->AddComponent<PlaceComponent>();
    place.autoPlace = false;
    place.alignmentX = AlignmentX::RIGHT;
    place.alignmentY = AlignmentY::UPPER;
    place.offsetX = static_cast<float>(CLOSE_BUTTON_INSET.x * point);
    place.offsetY = static_cast<float>(CLOSE_BUTTON_INSET.y * point);
    place.Place();
}

void LogWindow::FitToCamera() {
    // The template is drawn in screen points; this scale makes one of them one point on screen.
    engine::Camera* camera = engine::Camera::Main();
    const engine::Vec2 screen = camera->TargetSize();
    const double scale = camera->View().WorldUnitsPerPoint(DEPTH);
    // Under this scale the label's local position is in points from the screen's centre: on an 800
    // by 600 screen, LABEL_ORIGIN {5, 2} becomes x -395, y 298.
    transform().SetLocalScale({scale, scale, 1});
    if (label)
        label->transform().SetLocalPosition(
            {-screen.x / 2 + screenRect.x, screen.y / 2 - screenRect.y, label->transform().LocalPosition().z});
}

void LogWindow::OnBeganTouch(const GenericTouch& touch, int) {
    if (!closeButton || !TouchHitSceneObject(touch, closeButton.Get())) return;
    if (engine::Camera* camera = engine::Camera::Main()) camera->transform().SetPosition(cameraOrgPos);
    if (auto* collider = closeButton->GetComponent<engine::Collider>()) collider->SetEnabled(false);
    engine::SceneObject::Destroy(&object());
}

void LogWindow::OnDestroy() {
    // A newer window may have replaced the reference in its own Start, so only the registered one
    // clears it.
    if (instance.Get() == this) instance = nullptr;
}

} // namespace game
