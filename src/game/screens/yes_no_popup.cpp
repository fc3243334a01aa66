#include "game/screens/yes_no_popup.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

REGISTER_COMPONENT(YesNoPopup);

namespace {
// The message box, in the popup's own units; the big popup has room for a few rows more.
const Vec2 TEXT_BOX{400, 400};
const Vec2 BIG_TEXT_BOX{425, 500};
constexpr float TEXT_SIZE = 4.5f;
const Vec3 SHADOW_POSITION{3, -3, 0.005};
// In front of the camera. The menus' flat camera sees depth through the popup's z scale, which spreads
// its layers 10 apart for each unit of the template.
const Vec3 ORTHOGRAPHIC_POSITION{0, 0, 10};
const Vec3 ORTHOGRAPHIC_SCALE{1, 1, 10};
} // namespace

void YesNoPopup::Describe(engine::Fields& fields) {
    fields("isBig", isBig)("yesButton", yesButton)("noButton", noButton);
}

YesNoPopup* YesNoPopup::Open(const std::string& message) { return OpenFrom(TEMPLATE, message); }

YesNoPopup* YesNoPopup::OpenBigPopup(const std::string& message) { return OpenFrom(BIG_TEMPLATE, message); }

YesNoPopup* YesNoPopup::OpenFrom(std::string_view templateName, const std::string& message) {
    engine::SceneObject* made = engine::Templates::Instantiate(templateName);
    YesNoPopup* popup = made ? made->GetComponent<YesNoPopup>() : nullptr;
    if (popup) popup->message = message;
    return popup;
}

void YesNoPopup::Start() {
    PopupWindow::Start();
    _buttons = {yesButton, noButton};
    SetButtonsHittable(false);
    AddTextBox(isBig ? BIG_TEXT_BOX : TEXT_BOX, message, TEXT_SIZE, SHADOW_POSITION, "MessageTextBoxAnchor");
    const bool flat = CameraIsOrthographic();
    AttachToCamera(flat ? ORTHOGRAPHIC_POSITION : CAMERA_OFFSET);
    transform().SetLocalScale(flat ? ORTHOGRAPHIC_SCALE : PERSPECTIVE_SCALE);
    ApplySortingOrder();
    Dim();
    GrowIn();
}

void YesNoPopup::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    if (userAnsweredQuestion) return;
    if (yesButton && TouchHitSceneObject(touch, yesButton.Get()))
        Answer(true);
    else if (noButton && TouchHitSceneObject(touch, noButton.Get()))
        Answer(false);
}

void YesNoPopup::Answer(bool answer) {
    PressButton(*(answer ? yesButton : noButton));
    userAnswer = answer;
    userAnsweredQuestion = true;
    onQuestionAnswered.Raise(answer);
    engine::Ref<YesNoPopup> self(this);
    Close([self] {
        if (self) self->onPopupClosed.Raise(self->userAnswer);
    });
}

void YesNoPopup::OnDestroy() {
    PopupWindow::OnDestroy();
    onQuestionAnswered.Clear();
    onPopupClosed.Clear();
}

} // namespace game
