/*
 * Keeps a zoom control fixed in the camera's view and turns presses on it into zoom requests.
 * Start finds the icons and the controller, then Place hangs the button under the camera. The
 * button stores no zoom state: Update and OnBeganTouch both ask the controller, so icon and action
 * agree.
 */
#include "game/editor/zoom_button_gui.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/editor/camera_controller.h"
#include "game/editor/tutorial.h"
#include "game/screens/popup_window.h"

namespace game {

REGISTER_COMPONENT(ZoomButtonGui);

namespace {

void Show(engine::SceneObject* icon, bool shown) {
    if (!icon) return;
    if (auto* renderer = icon->GetComponent<engine::Renderer>()) renderer->SetEnabled(shown);
}

} // namespace

void ZoomButtonGui::Describe(engine::Fields& fields) {
    fields("viewportOffsetX", viewportOffsetX)("viewportOffsetY", viewportOffsetY)("deepth", deepth)(
        "dbgPositionRuntime", dbgPositionRuntime);
}

void ZoomButtonGui::Start() {
    // A tutorial leads the player through a view that stays as it is.
    if (Tutorial::Current()) {
        engine::SceneObject::Destroy(&object());
        return;
    }
    if (engine::Transform* icon = transform().Find("ZoomIconPlus")) plus = &icon->object();
    if (engine::Transform* icon = transform().Find("ZoomIconMinus")) minus = &icon->object();
    engine::Camera* camera = engine::Camera::Main();
    if (camera) cameraController = camera->GetComponent<CameraController>();

    if (camera) {
        const engine::Rect area = camera->View().pixelRect;
        // Whole-number division, so 1920 by 1080 gives 1 and keeps the default offset. At 2400 by
        // 1200 it gives 2: the band is about 2133 wide, its right edge lies near 2267, and the
        // offset becomes about 0.944.
        if (area.height > 0 && int(area.width) / int(area.height) >= 2) {
            const double band = area.height * LAYOUT_ASPECT;
            viewportOffsetX = float((band + (area.width - band) * 0.5) / area.width);
        }
    }
    Place();
    // Comes last, so a button removed for a tutorial never reaches it.
    TouchHandler::Start();
}

void ZoomButtonGui::Place() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    transform().SetParent(nullptr);
    transform().SetPosition(camera->ViewportToWorldPoint({viewportOffsetX, viewportOffsetY, deepth}));
    transform().SetParent(&camera->transform());
}

void ZoomButtonGui::Update() {
    const CameraController* controller = cameraController.Get();
    // Without a controller this is false, so the plus icon shows.
    const bool zoomedIn = controller && controller->GetCurrentZoomState() == 1;
    Show(minus.Get(), zoomedIn);
    Show(plus.Get(), !zoomedIn);
    if (dbgPositionRuntime) Place();
}

void ZoomButtonGui::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    // Some popups (the rope and belt hints) hang behind the button: their dim does not cover it.
    if (PopupWindow::WindowIsOpen()) return;
    CameraController* controller = cameraController.Get();
    // The ray must meet this very object first; a press that hits something else is ignored.
    if (!controller || Raycast(touch, PRESS_RAY_LENGTH) != &object()) return;
    controller->ZoomButtonZoomIn(controller->GetCurrentZoomState() != 1);
}

} // namespace game
