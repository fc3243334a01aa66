/*
 * Asks a question with three buttons and reports the outcome through two events. Opening registers
 * the single instance and hands it the message, which Start uses when it builds the window. The
 * first button hit settles the outcome in flags: save and don't save raise the answer event at
 * once, and the closed event follows for all three once the closing is done. Destruction drops the
 * subscribers and frees the place for the next popup.
 */
#include "game/screens/exit_invention_popup.h"

#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/screens/localizations.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

REGISTER_COMPONENT(ExitInventionPopup);

namespace {
const Vec2 TEXT_BOX{450, 450};
constexpr float TEXT_SIZE = 4.0f;
const Vec3 SHADOW_POSITION{3, -3, 0.001};

// Writes the text into all meshes under the label, so that layered copies of a caption stay alike.
// A popup without that child is left as it is.
void Caption(engine::Transform& popup, std::string_view child, const std::string& text) {
    if (engine::Transform* label = popup.Find(child))
        for (engine::TextMesh* mesh : label->object().GetComponentsInChildren<engine::TextMesh>(true))
            mesh->text = text;
}
} // namespace

void ExitInventionPopup::Describe(engine::Fields& fields) {
    fields("saveButton", saveButton)("dontSaveButton", dontSaveButton)("cancelButton", cancelButton);
}

ExitInventionPopup* ExitInventionPopup::Open(const std::string& message) {
    if (!instance) {
        engine::SceneObject* made = engine::Templates::Instantiate(TEMPLATE);
        instance = made ? made->GetComponent<ExitInventionPopup>() : nullptr;
        // Must be set before Start runs, since the text box is built there from the message.
        if (instance) instance->message = message;
    }
    return instance.Get();
}

void ExitInventionPopup::Start() {
    PopupWindow::Start();
    _buttons = {saveButton, dontSaveButton, cancelButton};
    SetButtonsHittable(false);
    AddTextBox(TEXT_BOX, message, TEXT_SIZE, SHADOW_POSITION, "MessageTextBoxAnchor");
    AttachToCamera(CAMERA_OFFSET);
    SetCaptions();
    if (!CameraIsOrthographic()) transform().SetLocalScale(PERSPECTIVE_SCALE);
    ApplySortingOrder();
    Dim();
    GrowIn();
}

void ExitInventionPopup::SetCaptions() {
    Caption(transform(), "SaveButtonLabel", Localizations::GetSaveAndExitButtonText());
    Caption(transform(), "DontSaveButtonLabel", Localizations::GetDontSaveAndExitButtonText());
}

void ExitInventionPopup::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    // The first choice is final: further touches while the popup closes can neither change the
    // answer nor raise the events again.
    if (userAnsweredQuestion || userCanceled) return;
    engine::SceneObject* hit = nullptr;
    if (saveButton && TouchHitSceneObject(touch, saveButton.Get())) {
        hit = saveButton.Get();
        userAnswer = true;
        userAnsweredQuestion = true;
    } else if (dontSaveButton && TouchHitSceneObject(touch, dontSaveButton.Get())) {
        hit = dontSaveButton.Get();
        userAnswer = false;
        userAnsweredQuestion = true;
    } else if (cancelButton && TouchHitSceneObject(touch, cancelButton.Get())) {
        hit = cancelButton.Get();
        userCanceled = true;
    }
    // A touch beside the buttons leaves the popup open.
    if (!hit) return;
    PressButton(*hit);
    SetButtonsHittable(false);
    // Raised before Close, so a subscriber to both events hears the answer before the closing. A
    // cancel skips this and shows only in the later event.
    if (userAnsweredQuestion) onQuestionAnswered.Raise(userAnswer);
    // The callback runs after the animation, when the popup may already be destroyed. It therefore
    // holds a Ref and tests it instead of using a bare this.
    engine::Ref<ExitInventionPopup> self(this);
    Close([self] {
        if (self) self->onPopupClosed.Raise(self->userCanceled);
    });
}

void ExitInventionPopup::OnDestroy() {
    PopupWindow::OnDestroy();
    onQuestionAnswered.Clear();
    onPopupClosed.Clear();
    // Only the registered popup clears the place; destroying another object of this type leaves
    // the open one registered.
    if (instance.Get() == this) instance = nullptr;
}

} // namespace game
