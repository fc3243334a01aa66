/*
 * Runs a text input whose value lives twice, in currentInput and in the mesh that shows it. Awake
 * finds the parts by child path, and the methods skip parts that are absent. Activating the field
 * starts a routine that takes input once a frame, key by key or from the on-screen keyboard, until
 * the player finishes or isActive drops. isTyping stays set until that routine has ended, which
 * keeps a second one from starting. The popup then reads the tidied input and reports its verdict
 * through the two validation methods.
 */
#include "game/screens/custom_text_field.h"

#include "engine/core/utf8.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/platform/platform_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "game/app/base_components_settings.h"
#include "game/app/touch_handler.h"
#include "game/app/vantro_util.h"

#include <cctype>
#include <cmath>

namespace game {

using engine::SceneObject;
using engine::TextMesh;
using engine::Vec3;

REGISTER_COMPONENT(CustomTextField);

namespace {

// Measures the object's own renderer. A missing object or renderer counts as 0, so the layout in
// Center still works without that part.
double WidthOf(const SceneObject* object) {
    const auto* renderer = object ? object->GetComponent<engine::Renderer>() : nullptr;
    return renderer ? renderer->WorldBounds().Size().x : 0;
}

void SetShown(const engine::Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void CustomTextField::Describe(engine::Fields& fields) {
    fields("maxStringLength", maxStringLength)("currentInput", currentInput)("forceUpperCase", forceUpperCase)(
        "validAlphaNumeric", validAlphaNumeric);
}

void CustomTextField::Awake() {
    const SceneObject* self = &object();
    if (SceneObject* text = VantroUtil::GetChildByPath(self, "Text")) textField = text->GetComponent<TextMesh>();
    if (SceneObject* error = VantroUtil::GetChildByPath(self, "ErrorMsg")) errorMsg = error->GetComponent<TextMesh>();
    validationTrue = VantroUtil::GetChildByPath(self, "Validation/IconCheck");
    validationFalse = VantroUtil::GetChildByPath(self, "Validation/IconCross");
    bg = VantroUtil::GetChildByPath(self, "Bg");
    activeFrame = VantroUtil::GetChildByPath(self, "ActiveFrame");
    SetShown(activeFrame, false);
    SetShown(validationTrue, false);
    SetShown(validationFalse, false);
    // currentInput may already hold a text from the described fields, so it is shown here.
    Show(currentInput);
    if (errorMsg) errorMsg->text.clear();
}

float CustomTextField::SetLabel(const std::string& label) {
    SceneObject* labelObject = VantroUtil::GetChildByPath(&object(), "Label");
    if (!labelObject) return 0;
    for (TextMesh* mesh : labelObject->GetComponentsInChildren<TextMesh>(true)) mesh->text = label;
    return float(WidthOf(labelObject));
}

void CustomTextField::SetDefaultText(const std::string& defaultText) {
    currentInput = defaultText;
    Show(currentInput);
}

bool CustomTextField::HitByTouch(const GenericTouch& touch) const {
    return bg && TouchHandler::TouchHitSceneObject(touch, bg.Get());
}

void CustomTextField::Activate(bool activate) {
    isActive = activate;
    SetShown(activeFrame, activate);
    // When the field is switched off and on again within one frame, the old routine is still
    // waiting. It then finds isActive true and carries on, so no second routine may be started
    // beside it.
    if (activate && !isTyping) StartRoutine("Typing", Typing());
}

std::string CustomTextField::GetUserInputString() {
    // The tidied text is stored as well as returned, so a repeated call gives the same result.
    // Leading blanks stay: " bob  " becomes " bob".
    currentInput = RemoveTrailingSpace(currentInput);
    if (forceUpperCase) currentInput = Cased(currentInput);
    Show(currentInput);
    return currentInput;
}

void CustomTextField::OnValidationSucceeded() {
    if (errorMsg) errorMsg->text.clear();
    SetShown(validationFalse, false);
    SetShown(validationTrue, true);
}

void CustomTextField::OnValidationFailed(const std::string& error) {
    if (errorMsg) {
        // The unbroken text has to be on the mesh first, because its measured width decides
        // whether and where it is broken.
        errorMsg->text = error;
        errorMsg->text = BreakError(error, errorMsg->WorldBounds().Size().x);
    }
    SetShown(validationFalse, true);
    SetShown(validationTrue, false);
}

std::string CustomTextField::BreakError(std::string_view error, double width) {
    const size_t characters = engine::utf8::Length(error);
    if (width <= MAX_ERROR_WIDTH || characters == 0) return std::string(error);
    // Takes all characters as equally wide. An error of 50 characters measuring 1000 gives 20 for
    // each, so 37 fit into 750, and the break goes to the last blank among those 37.
    const double charWidth = width / double(characters);
    const size_t fitting = size_t(std::floor(MAX_ERROR_WIDTH / charWidth));
    const std::string head = engine::utf8::Substring(error, 0, fitting);
    size_t at = head.size(); // in bytes: after the characters that fit
    if (error.find(' ') != std::string_view::npos) {
        const size_t blank = head.rfind(' ');
        at = blank == std::string::npos ? 0 : blank;
    }
    // The blank at the break is not dropped; it begins the second row. Both cuts use byte offsets,
    // which is why the size of the head is taken in bytes and not in characters.
    return std::string(error.substr(0, at)) + '\n' + std::string(error.substr(at));
}

void CustomTextField::Lock() {
    SetShown(bg, false);
    SetShown(activeFrame, false);
}

std::string CustomTextField::RemoveTrailingSpace(std::string_view text) {
    // Only the blank character is stripped, not tabs. A text made of nothing but blanks has no
    // last other character and becomes empty.
    const size_t end = text.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1));
}

void CustomTextField::TrimTextField(double maxWidth) {
    if (!textField) return;
    // The width is measured again after each dropped character, and the test for an empty text
    // ends the loop when nothing can fit. Only the mesh changes; currentInput keeps its full text.
    while (!textField->text.empty() && textField->WorldBounds().Size().x > maxWidth)
        textField->text = engine::utf8::Substring(textField->text, 1);
}

void CustomTextField::Center(float labelWidth) {
    // With a label 100 wide, a background of 400 and an icon of 40, left is 130, the background's
    // centre 330 and the icon's centre 565. The whole is 585 wide, so the field itself moves to x
    // -292.5.
    const double left = labelWidth + 30;
    const double bgWidth = bg ? WidthOf(bg.Get()) : 0;
    const double iconWidth = validationTrue ? WidthOf(validationTrue.Get()) : 0;
    if (bg) bg->transform().SetLocalPosition({left + bgWidth / 2, 0, 0});
    // The small z offsets keep the frame, the background and the text at different depths.
    if (activeFrame && bg) activeFrame->transform().SetLocalPosition(bg->transform().LocalPosition() + Vec3(0, 0, 0.1));
    if (textField) textField->transform().SetLocalPosition({left + 10, 0, -0.1});
    if (SceneObject* validation = VantroUtil::GetChildByPath(&object(), "Validation"))
        validation->transform().SetLocalPosition({left + bgWidth + 15 + iconWidth / 2, 0, 0});
    if (errorMsg) {
        // Only x follows the label; the height and depth the error text already has are kept.
        const Vec3 at = errorMsg->transform().LocalPosition();
        errorMsg->transform().SetLocalPosition({left, at.y, at.z});
    }
    const Vec3 self = transform().LocalPosition();
    transform().SetLocalPosition({-(iconWidth + left + bgWidth + 15) / 2, self.y, -1});
}

engine::Routine CustomTextField::Typing() {
    isTyping = true;
    const bool keyByKey = BaseComponentsSettings::appSuffix == BaseComponentsSettings::AppSuffix::STEAM ||
                          engine::Engine::Current().settings().IsDevelopment();
    if (keyByKey)
        co_await TypeWithKeys();
    else
        co_await TypeWithKeyboard();
}

engine::Routine CustomTextField::TypeWithKeys() {
    // Ends on Return, and also when the popup deactivates the field, so that keys pressed after a
    // confirm or a close change nothing.
    while (isActive) {
        // Return is tested before the frame's keys are taken, so characters arriving together with
        // it are not added.
        if (engine::Input::KeyDown("Return")) break;
        TypeKeysOfThisFrame();
        co_await engine::NextFrame();
    }
    // After Return the field is still active, and this call hides the frame and clears isActive.
    Activate(false);
    isTyping = false;
}

void CustomTextField::TypeKeysOfThisFrame() {
    // Editing starts from the text on screen, and both copies are set to the result at the end.
    std::string shown = Shown();
    if (engine::Input::KeyDown("Backspace")) {
        // Counted in characters, not bytes, so Backspace removes a whole multi-byte character. In
        // a frame with Backspace, typed text is not looked at.
        const size_t length = engine::utf8::Length(shown);
        if (length > 0) shown = engine::utf8::Substring(shown, 0, length - 1);
    } else {
        // Each character on its own: several typed in one frame all count.
        const std::string& typed = engine::Input::TypedText();
        for (size_t at = 0; at < typed.size();) {
            const size_t start = at;
            engine::utf8::Next(typed, at);
            const std::string character = typed.substr(start, at - start);
            // The list is searched for the character as typed, before it is put in capitals, so
            // small letters must be listed themselves to be accepted.
            if (validAlphaNumeric.find(character) != std::string::npos) shown += Cased(character);
        }
    }
    // A negative maximum counts as 0; cast directly to size_t it would become a huge limit. The
    // maximum starts at 0, so no typed character stays until it has been set.
    if (engine::utf8::Length(shown) > size_t(std::max(maxStringLength, 0)))
        shown = engine::utf8::Substring(shown, 0, size_t(std::max(maxStringLength, 0)));
    Show(shown);
    currentInput = shown;
}

engine::Routine CustomTextField::TypeWithKeyboard() {
    engine::InputSystem& input = engine::Input::System();
    input.OpenKeyboard(currentInput);
    for (;;) {
        const engine::ScreenKeyboard& keyboard = input.Keyboard();
        // Finishing, cancelling and deactivating all end the same way: currentInput keeps the text
        // copied in the last round of the loop, and a cancel does not restore the earlier input.
        if (keyboard.IsDone() || keyboard.IsCanceled() || !isActive) break;
        const size_t limit = size_t(std::max(maxStringLength, 0));
        // The cut text is written back to the keyboard, so that the next line, which reads it
        // again, and the player's further typing both start from the shortened text.
        if (keyboard.Length() > limit) input.Keyboard().SetText(engine::utf8::Substring(keyboard.Text(), 0, limit));
        currentInput = forceUpperCase ? Cased(input.Keyboard().Text()) : input.Keyboard().Text();
        Show(currentInput);
        co_await engine::NextFrame();
    }
    input.CloseKeyboard();
    Activate(false);
    isTyping = false;
}

void CustomTextField::Show(const std::string& text) {
    if (textField) textField->text = text;
}

std::string CustomTextField::Shown() const { return textField ? textField->text : currentInput; }

std::string CustomTextField::Cased(std::string text) const {
    // Changes only the ASCII letters a to z. The bytes of multi-byte UTF-8 characters lie outside
    // that range, so accented letters pass through unharmed.
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return text;
}

} // namespace game
