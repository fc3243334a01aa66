/*
 * Hangs a dim plane before the main camera and a line of text between the two. The plane is sized
 * from the camera's view, and the text becomes its child, so the caller has one object to keep and
 * remove. Inside an invention both also get sorting orders, the text one above the plane.
 */
#include "game/screens/loading_indicator.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/plane_maker.h"
#include "game/invention/invention_controller.h"
#include "game/screens/fade_master.h"
#include "game/screens/menu_text_box_text_style.h"

#include <cmath>

namespace game {

using engine::Vec3;

engine::SceneObject* LoadingIndicator::Show(const std::string& text) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return nullptr;
    const engine::CameraView view = camera->View();
    const Vec3 eye = camera->transform().Position();
    const Vec3 corner = view.ViewportToWorldPoint({1, 1, PLANE_DISTANCE});
    const Vec3 centre = view.ViewportToWorldPoint({0.5, 0.5, PLANE_DISTANCE});
    // Half the view's width and height at the plane's own distance, widened by the margin.
    // Measuring at another distance would give a wrong size under a perspective camera.
    const engine::Vec2 half =
        engine::Vec2(std::abs(corner.x - centre.x), std::abs(corner.y - centre.y)) * FadeMaster::COVER_MARGIN;
    engine::SceneObject& plane = PlaneMaker::CreatePlane("LoadingIndicatorFadePlane", {0, 0, 0, DIM_ALPHA},
                                                         eye + Vec3(0, 0, PLANE_DISTANCE), {0, 0, 0}, half, true);

    // Inside an invention the notice covers the editor, and its words the notice.
    const bool inInvention = InventionController::isInInvention;
    if (inInvention)
        if (auto* renderer = plane.GetComponent<engine::Renderer>()) renderer->sortingOrder = PLANE_SORTING_ORDER;

    engine::SceneObject* label = engine::Templates::Instantiate(TemplateOf(MenuTextBoxTextStyle::Header2));
    // Without the text's template the dim is still returned, and still blocks touches.
    if (!label) return &plane;
    // The label can hold several renderers, and any left below 5005 would be sorted behind the
    // dim.
    if (inInvention)
        for (engine::Renderer* renderer : label->GetComponentsInChildren<engine::Renderer>(true))
            renderer->sortingOrder = TEXT_SORTING_ORDER;
    if (auto* mesh = label->GetComponent<engine::TextMesh>()) {
        mesh->anchor = engine::TextAnchor::MiddleCenter;
        mesh->text = text;
    }
    label->transform().SetPosition(eye + Vec3(0, 0, TEXT_DISTANCE));
    label->transform().SetParent(&plane.transform());
    // The scale is local, so it is set once the plane is the parent.
    if (camera->projection == engine::ProjectionKind::Perspective)
        label->transform().SetLocalScale(PERSPECTIVE_TEXT_SCALE);
    return &plane;
}

} // namespace game
