/*
 * Shows one message in a popup built from a template: `Open` creates it and hands over the text,
 * `Start` lays it out, and a touch that `TapClosesNotice` accepts closes it.
 */
#include "game/screens/message_popup.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

REGISTER_COMPONENT(MessagePopup);

namespace {
// The message box, in the popup's own units: a little wider under the level camera.
const Vec2 ORTHOGRAPHIC_TEXT_BOX{500, 500};
const Vec2 PERSPECTIVE_TEXT_BOX{525, 525};
} // namespace

void MessagePopup::Describe(engine::Fields& fields) { fields("closeButton", closeButton); }

MessagePopup* MessagePopup::Open(const std::string& message) {
    engine::SceneObject* made = engine::Templates::Instantiate(TEMPLATE);
    MessagePopup* popup = made ? made->GetComponent<MessagePopup>() : nullptr;
    // `Start` reads `msg`, so the text has to be in place before it runs.
    if (popup) popup->msg = message;
    return popup;
}

void MessagePopup::Start() {
    Instance = this;
    PopupWindow::Start();
    ShowNotice(closeButton, msg, ORTHOGRAPHIC_TEXT_BOX, PERSPECTIVE_TEXT_BOX);
}

void MessagePopup::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    if (!TapClosesNotice(touch, closeButton)) return;
    onClose.Raise();
    // By now `Instance` may point to a newer popup, whose `Start` replaced it; the check leaves
    // that one registered.
    if (Instance.Get() == this) Instance = nullptr;
    Close();
}

} // namespace game
