#pragma once
/// The one-line input field of the online popups: a label, the typed text, a frame while typing, a tick
/// or a cross once the popup has checked the input, and an error text.
///
///     field->maxStringLength = 10;
///     const float labelWidth = field->SetLabel(Localizations::GetUserNameLabel());
///     field->Center(labelWidth);
///     ...
///     if (field->HitByTouch(touch)) field->Activate(true);
///     ...
///     const std::string name = field->GetUserInputString();
///
/// Typing goes through the platform's on-screen keyboard (on the desktop, the keyboard's text entry);
/// in the desktop store's edition and the development environment the keys are read one by one instead, limited to
/// `validAlphaNumeric`. Input is cut to `maxStringLength` characters, never refused as a whole.

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "game/app/generic_touch.h"

#include <string>
#include <string_view>

namespace engine {
class SceneObject;
class TextMesh;
} // namespace engine

namespace game {

class CustomTextField : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// An error text wider than this (in the field's units) is broken into two rows.
    static constexpr double MAX_ERROR_WIDTH = 750;

    /// Sets every text under the child "Label"; returns the width of the label's own text.
    float SetLabel(const std::string& label);
    void SetDefaultText(const std::string& defaultText);
    void ForceUpperCase() { forceUpperCase = true; }
    /// The touch lands on the field's background.
    bool HitByTouch(const GenericTouch& touch) const;
    /// Starts or stops taking typing; the frame shows while it does.
    void Activate(bool activate);
    /// The input without trailing blanks, in capitals when asked for; it is also shown so.
    std::string GetUserInputString();
    void OnValidationSucceeded();
    void OnValidationFailed(const std::string& error);
    /// The field can no longer be hit or typed into.
    void Lock();
    static std::string RemoveTrailingSpace(std::string_view text);
    /// Drops characters from the front of the shown text until it is at most `maxWidth` wide.
    void TrimTextField(double maxWidth);
    /// Lays the field out beside a label `labelWidth` wide, the whole centred on the field's parent.
    void Center(float labelWidth);

    /// The longest input, in characters.
    int maxStringLength = 0;
    engine::Ref<engine::TextMesh> textField;
    engine::Ref<engine::TextMesh> errorMsg;
    engine::Ref<engine::SceneObject> activeFrame;
    engine::Ref<engine::SceneObject> validationTrue;
    engine::Ref<engine::SceneObject> validationFalse;
    std::string currentInput;
    bool forceUpperCase = false;
    bool isActive = false;
    bool isTyping = false;
    engine::Ref<engine::SceneObject> bg;
    /// The characters that keys typed one by one may add.
    std::string validAlphaNumeric = "aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ1234567890";

    /// The error text with one row break, where it is wider than `MAX_ERROR_WIDTH` when it measures `width`:
    /// at the last blank that fits, else after as many characters as fit.
    static std::string BreakError(std::string_view error, double width);

private:
    void Awake() override;
    engine::Routine Typing();
    engine::Routine TypeWithKeys();
    engine::Routine TypeWithKeyboard();
    void TypeKeysOfThisFrame();
    void Show(const std::string& text);
    std::string Cased(std::string text) const;
    std::string Shown() const;
};

} // namespace game
