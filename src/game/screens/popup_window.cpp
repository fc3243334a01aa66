/*
 * Keeps the shared count of open popups in step with each popup's life and provides the steps by
 * which subclasses appear and go away. ShowNotice runs the opening steps in the order they depend
 * on: text, scale, sorting order, dimming, growth. The end of GrowIn turns the buttons on. Close
 * shrinks the popup, runs the caller's function and destroys the object, which takes a counted
 * popup off the count.
 */
#include "game/screens/popup_window.h"

#include "engine/animation/tweens.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/invention/invention_controller.h"
#include "game/screens/fade_master.h"
#include "game/screens/menu_text_box.h"

namespace game {

using engine::SceneObject;
using engine::Vec3;

void PopupWindow::Start() {
    TouchHandler::Start();
    if (windowIsOpenOnStart) {
        ++windowsOpen;
        // Remembers that this popup raised the count, so that OnDestroy lowers it by exactly that
        // one; with windowIsOpenOnStart false both leave the count alone.
        _counted = true;
    }
}

void PopupWindow::OnDestroy() {
    // A popup destroyed before it started was never counted.
    if (_counted) --windowsOpen;
    _counted = false;
}

namespace {
void Play(const char* sound) {
    if (SoundManager* manager = SoundManager::Instance()) manager->PlaySound(sound);
}
} // namespace

void PopupWindow::PressButton(SceneObject& button) {
    Play(SFX::button_click);
    engine::Tweens::PunchScale(button.transform(), BUTTON_PUNCH, BUTTON_PUNCH_TIME);
}

void PopupWindow::SetButtonsHittable(bool hittable) {
    for (const auto& button : _buttons)
        if (button)
            for (engine::Collider* collider : button->GetComponents<engine::Collider>()) collider->SetEnabled(hittable);
}

MenuTextBox* PopupWindow::AddTextBox(const engine::Vec2& size, const std::string& message, float characterSize,
                                     const Vec3& shadowPosition, std::string_view anchorName) {
    MenuTextBox* box = MenuTextBox::Create(size, message, MenuTextBoxTextStyle::CookiesCentered, characterSize);
    if (!box) return nullptr;
    box->AddDropShadow(SHADOW_COLOR, shadowPosition);
    // Without a child of that name the box hangs at the popup's own origin.
    engine::Transform* anchor = transform().Find(anchorName);
    box->transform().SetParent(anchor ? anchor : &transform());
    box->transform().SetLocalPosition(Vec3(0));
    return box;
}

bool PopupWindow::AttachToCamera(const Vec3& localPosition) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    transform().SetParent(&camera->transform());
    transform().SetLocalPosition(localPosition);
    return true;
}

bool PopupWindow::CameraIsOrthographic() {
    const engine::Camera* camera = engine::Camera::Main();
    return camera && camera->projection == engine::ProjectionKind::Orthographic;
}

int PopupWindow::ApplySortingOrder() {
    // Inside an invention the popup and its dimming draw above the editor; in the menus they keep the
    // orders of their template.
    _sortingOrder = InventionController::isInInvention ? INVENTION_SORTING_ORDER : 0;
    // In the menus the renderers are left alone, but _sortingOrder is still set to 0, the value
    // that Dim and Close hand to the fade.
    if (InventionController::isInInvention)
        for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true))
            renderer->sortingOrder = _sortingOrder;
    return _sortingOrder;
}

void PopupWindow::Dim() { FadeMaster::Fade(0, DIM_ALPHA, SHOW_TIME, transform(), nullptr, _sortingOrder); }

void PopupWindow::GrowIn(bool withSound, std::function<void()> grown) {
    engine::Transform& self = transform();
    // The present scale is the target of the growth, so it is read before it drops to zero, and a
    // caller must set the final scale before calling GrowIn.
    const Vec3 size = self.LocalScale();
    self.SetLocalScale(Vec3(0));
    engine::Ref<PopupWindow> popup(this);
    engine::Tweens::Scale(self, size, SHOW_TIME)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([popup, grown = std::move(grown)] {
            // The popup may be destroyed while it grows; then the buttons are not touched and
            // grown does not run.
            if (!popup) return;
            popup->SetButtonsHittable(true);
            if (grown) grown();
        });
    if (withSound) Play(SFX::popup);
}

void PopupWindow::Close(std::function<void()> afterClose) {
    FadeMaster::Fade(DIM_ALPHA, 0, SHOW_TIME, transform(), nullptr, _sortingOrder);
    engine::Ref<PopupWindow> popup(this);
    engine::Tweens::Scale(transform(), Vec3(0), SHOW_TIME)
        .SetEase(engine::Ease::InBack)
        .OnComplete([popup, afterClose = std::move(afterClose)] {
            // afterClose runs while the popup still exists and, if it counted itself, is still
            // part of windowsOpen. The function may destroy the popup itself, hence the test that
            // follows it.
            if (afterClose) afterClose();
            if (popup) SceneObject::Destroy(&popup->object());
        });
}

void PopupWindow::ShowNotice(const engine::Ref<engine::SceneObject>& closeButton, const std::string& message,
                             const engine::Vec2& orthographicBox, const engine::Vec2& perspectiveBox) {
    constexpr float TEXT_SIZE = 4.5f;
    constexpr engine::Vec3 SHADOW_POSITION{3, -3, 0.005};
    _buttons = {closeButton};
    SetButtonsHittable(false);
    AttachToCamera(CAMERA_OFFSET);
    // Without a main camera this is false too, so the perspective box and scale are used.
    const bool flat = CameraIsOrthographic();
    AddTextBox(flat ? orthographicBox : perspectiveBox, message, TEXT_SIZE, SHADOW_POSITION, "InfoTextBoxAnchor");
    if (!flat) transform().SetLocalScale(PERSPECTIVE_SCALE);
    // Comes after AddTextBox so that the text's renderers get the order as well, and before Dim,
    // which passes on the order stored here.
    ApplySortingOrder();
    Dim();
    GrowIn();
}

// Only presses the button and turns the colliders off, so that the button cannot be hit again;
// closing is left to the caller, which learns of the hit from the result.
bool PopupWindow::TapClosesNotice(const GenericTouch& touch, const engine::Ref<engine::SceneObject>& closeButton) {
    if (!closeButton || !TouchHitSceneObject(touch, closeButton.Get())) return false;
    PressButton(*closeButton);
    SetButtonsHittable(false);
    return true;
}

} // namespace game
