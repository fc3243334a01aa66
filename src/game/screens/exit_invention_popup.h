#pragma once
/// The question when the player leaves an edited invention with unsaved changes: save, don't save, or
/// stay (cancel).
///
///     ExitInventionPopup* popup = ExitInventionPopup::Open(Localizations::GetMenuConfirmMessage());
///     popup->onQuestionAnswered.Subscribe(this, &FunctionMenu::OnSaveAnswered);   // true: save
///     popup->onPopupClosed.Subscribe(this, &FunctionMenu::OnSaveQuestionClosed);  // true: cancelled
///
/// There is at most one: opening it again returns the one that is open, message unchanged.

#include "engine/core/event.h"
#include "game/screens/popup_window.h"

#include <string>
#include <string_view>

namespace game {

class ExitInventionPopup : public PopupWindow {
public:
    void Describe(engine::Fields& fields) override;

    static constexpr std::string_view TEMPLATE = "GUI/ExitInventionPopup";

    /// The open popup, or a new one asking `message` that appears in the next frame.
    static ExitInventionPopup* Open(const std::string& message);
    static bool IsOpen() { return bool(instance); }

    /// At a tap on save (true) or don't save (false); not on cancel.
    engine::Event<bool> onQuestionAnswered;
    /// After the closing animation: true when cancel was tapped.
    engine::Event<bool> onPopupClosed;

    engine::Ref<engine::SceneObject> saveButton;
    engine::Ref<engine::SceneObject> dontSaveButton;
    engine::Ref<engine::SceneObject> cancelButton;
    std::string message;
    bool userAnsweredQuestion = false;
    bool userCanceled = false;
    bool userAnswer = false;

    /// The one open popup, from `Open` until it is destroyed.
    static inline engine::Ref<ExitInventionPopup> instance;

protected:
    void Start() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
    void OnDestroy() override;

private:
    void SetCaptions();
};

} // namespace game
