/*
 * Runs the sign that hangs before the camera while the player picks a consequence. Start fixes the
 * dialog to the main camera, settles its resting place, and only then drops it out of view to
 * slide up. From there a touch on the cancel button, or a direct call, leads to RemoveDialog,
 * which hands control back to the tray and destroys the dialog once it has slid down.
 */
#include "game/editor/consequence_dialog.h"

#include "engine/animation/tweens.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/editor/invention_menu.h"
#include "game/editor/tutorial.h"
#include "game/invention/invention_controller.h"
#include "game/screens/localizations.h"

namespace game {

REGISTER_COMPONENT(ConsequenceDialog);

using engine::Vec3;

void ConsequenceDialog::Describe(engine::Fields& fields) { fields("distToCamera", distToCamera); }

void ConsequenceDialog::Start() {
    TouchHandler::Start();
    if (engine::Transform* button = transform().Find(BUTTON)) _button = &button->object();
    if (engine::Transform* text = transform().Find(TEXT)) _text = &text->object();
    // Without a main camera the dialog keeps its own parent and place, and the slide is measured
    // from there.
    if (engine::Camera* camera = engine::Camera::Main()) {
        transform().SetParent(&camera->transform(), false);
        transform().SetLocalRotation({1, 0, 0, 0});
        transform().SetLocalPosition(Vec3(0, 0, 1) * double(distToCamera));
    }
    // This comes before the tutorial check below, which may destroy the button, and while the
    // dialog still stands at its resting place.
    PositionElements();
    if (engine::SceneObject* text = _text.Get())
        for (engine::TextMesh* mesh : text->GetComponentsInChildren<engine::TextMesh>(true))
            mesh->text = Localizations::GetConsequenceSelectionHint();
    // Picking cannot be cancelled in a scripted tutorial.
    if (Tutorial::Current())
        if (engine::SceneObject* button = _button.Get()) {
            engine::SceneObject::Destroy(button);
            _button = nullptr;
        }
    const Vec3 place = transform().LocalPosition();
    hiddenPosition = place - Vec3(0, HIDDEN_DROP, 0);
    // The resting place is read first, so the tween has a target to return to; hiddenPosition is
    // kept because RemoveDialog slides to the same spot.
    transform().SetLocalPosition(hiddenPosition);
    engine::Tweens::MoveLocal(transform(), place, SLIDE_IN_TIME).SetEase(engine::Ease::OutBack);
}

void ConsequenceDialog::PositionElements() {
    engine::Camera* camera = engine::Camera::Main();
    engine::SceneObject* button = _button.Get();
    if (!camera || !button) return;
    const engine::Rect area = camera->View().pixelRect;
    double right = 1;
    // The centred band's right edge as a share of the width: at 2000 by 1000 the band is about
    // 1778 wide, the margin about 111, so right is about 0.944.
    if (area.height > 0 && area.width / area.height >= WIDE_SCREEN)
        right = 1 - (area.width - area.height * BAND_ASPECT) * 0.5 / area.width;
    const double edge = camera->ViewportToWorldPoint({right, 0, distToCamera}).x;
    double halfWidth = 0;
    if (const engine::Collider* collider = button->GetComponent<engine::Collider>()) {
        const engine::Bounds bounds = collider->WorldBounds();
        halfWidth = (bounds.max.x - bounds.min.x) * 0.5;
    }
    // Only x is replaced, so the button keeps its height and depth. Edge and button are compared
    // on the world x axis, which fits a camera whose right is world +x.
    Vec3 at = button->transform().Position();
    at.x = edge - (halfWidth + EDGE_GAP);
    button->transform().SetPosition(at);
}

void ConsequenceDialog::OnBeganTouch(const GenericTouch& touch, int) {
    engine::Camera* camera = engine::Camera::Main();
    const engine::SceneObject* button = _button.Get();
    if (_removing || !camera || !button) return;
    const engine::Ray ray = camera->ScreenPointToRay({touch.position.x, touch.position.y});
    // The hits are searched for the button itself, so another collider on the GUI mask lying in
    // front does not swallow the press.
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray, RAY_LENGTH, InventionController::guiMask))
        if (hit.collider && &hit.collider->object() == button) {
            if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SFX::button_click);
            RemoveDialog(InventionMenu::CONSEQUENCE_BUBBLE_CLOSE);
            return;
        }
}

// The flag is set before the tray is told, so a further call or touch during the slide out returns
// early. The listener goes off at once, but the object lives until the tween completes.
void ConsequenceDialog::RemoveDialog(float delay) {
    if (_removing) return;
    _removing = true;
    if (InventionMenu* tray = InventionMenu::instance) {
        tray->AbortConsequenceConnection(delay);
        tray->ShowMenu(true);
    }
    DisableListener();
    engine::Tweens::MoveLocal(transform(), hiddenPosition, SLIDE_OUT_TIME)
        .SetEase(engine::Ease::InCubic)
        .OnComplete([this] { engine::SceneObject::Destroy(&object()); });
}

} // namespace game
