/*
 * Opens a notice from a template and closes it on a tap. Open leaves the message in msg, and Start
 * passes it on to be shown, so the message has to be in place before Start runs.
 */
#include "game/screens/tutorial_message_popup.h"

#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "game/app/vantro_util.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

REGISTER_COMPONENT(TutorialMessagePopup);

namespace {
// The message box, in the popup's own units: a little wider under the level camera.
const Vec2 ORTHOGRAPHIC_TEXT_BOX{500, 500};
const Vec2 PERSPECTIVE_TEXT_BOX{550, 550};
} // namespace

void TutorialMessagePopup::Describe(engine::Fields& fields) { fields("closeButton", closeButton); }

TutorialMessagePopup* TutorialMessagePopup::Open(const std::string& message, const std::string& titel) {
    engine::SceneObject* made = engine::Templates::Instantiate(TEMPLATE);
    TutorialMessagePopup* popup = made ? made->GetComponent<TutorialMessagePopup>() : nullptr;
    // Null when the template, or this component on it, is missing; callers must check.
    if (!popup) return nullptr;
    popup->msg = message;
    if (engine::SceneObject* title = VantroUtil::GetChildByName(*made, TITLE))
        for (engine::TextMesh* text : title->GetComponentsInChildren<engine::TextMesh>(true)) text->text = titel;
    return popup;
}

void TutorialMessagePopup::Start() {
    // Set here and not in Open, so Instance does not yet point to a popup that has not started.
    Instance = this;
    PopupWindow::Start();
    ShowNotice(closeButton, msg, ORTHOGRAPHIC_TEXT_BOX, PERSPECTIVE_TEXT_BOX);
}

void TutorialMessagePopup::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    if (!TapClosesNotice(touch, closeButton)) return;
    onClose.Raise();
    // A popup started later may have taken over Instance, which must then stay.
    if (Instance.Get() == this) Instance = nullptr;
    Close();
}

} // namespace game
