#include "game/screens/tutorial_message_popup.h"

#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

REGISTER_COMPONENT(TutorialMessagePopup);

namespace {
// The message box, in the popup's own units: a little wider under the level camera.
const Vec2 ORTHOGRAPHIC_TEXT_BOX{500, 500};
const Vec2 PERSPECTIVE_TEXT_BOX{550, 550};
constexpr float TEXT_SIZE = 4.5f;
const Vec3 SHADOW_POSITION{3, -3, 0.005};
} // namespace

void TutorialMessagePopup::Describe(engine::Fields& fields) { fields("closeButton", closeButton); }

TutorialMessagePopup* TutorialMessagePopup::Open(const std::string& message, const std::string& titel) {
    engine::SceneObject* made = engine::Templates::Instantiate(TEMPLATE);
    TutorialMessagePopup* popup = made ? made->GetComponent<TutorialMessagePopup>() : nullptr;
    if (!popup) return nullptr;
    popup->msg = message;
    if (engine::Transform* title = popup->transform().Find("Title")) {
        for (engine::TextMesh* mesh : title->object().GetComponentsInChildren<engine::TextMesh>(true))
            mesh->text = titel;
    }
    return popup;
}

void TutorialMessagePopup::Start() {
    Instance = this;
    PopupWindow::Start();
    _buttons = {closeButton};
    SetButtonsHittable(false);
    AttachToCamera(CAMERA_OFFSET);
    const bool flat = CameraIsOrthographic();
    AddTextBox(flat ? ORTHOGRAPHIC_TEXT_BOX : PERSPECTIVE_TEXT_BOX, msg, TEXT_SIZE, SHADOW_POSITION,
               "InfoTextBoxAnchor");
    if (!flat) transform().SetLocalScale(PERSPECTIVE_SCALE);
    ApplySortingOrder();
    Dim();
    GrowIn();
}

void TutorialMessagePopup::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    if (!closeButton || !TouchHitSceneObject(touch, closeButton.Get())) return;
    PressButton(*closeButton);
    SetButtonsHittable(false);
    onClose.Raise();
    if (Instance.Get() == this) Instance = nullptr;
    Close();
}

void TutorialMessagePopup::OnDestroy() {
    PopupWindow::OnDestroy();
    onClose.Clear();
    if (Instance.Get() == this) Instance = nullptr;
}

} // namespace game
