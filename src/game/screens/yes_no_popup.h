#pragma once
/// A question with a yes and a no button: quitting, resetting progress, deleting, emptying the scene.
///
///     YesNoPopup* popup = YesNoPopup::Open(Localizations::ReallyQuitGamePopup());
///     popup->onQuestionAnswered.Subscribe(this, &ChapterSelection::OnQuitAnswered);
///
/// The answer is raised at the tap; `onPopupClosed` follows with the same answer once the popup has
/// shrunk away, and then it is gone. A popup destroyed before it closes (by a scene change) raises neither.

#include "engine/core/event.h"
#include "game/screens/popup_window.h"

#include <string>
#include <string_view>

namespace game {

class YesNoPopup : public PopupWindow {
public:
    void Describe(engine::Fields& fields) override;

    static constexpr std::string_view TEMPLATE = "GUI/YesNoPopup";
    static constexpr std::string_view BIG_TEMPLATE = "GUI/BigYesNoPopup";

    /// A new popup asking `message`; it appears in the next frame. Opens even when another is open.
    static YesNoPopup* Open(const std::string& message);
    /// The same with room for a longer message.
    static YesNoPopup* OpenBigPopup(const std::string& message);

    /// At the tap: true for yes.
    engine::Event<bool> onQuestionAnswered;
    /// After the closing animation, with the same answer.
    engine::Event<bool> onPopupClosed;

    bool isBig = false;
    engine::Ref<engine::SceneObject> yesButton;
    engine::Ref<engine::SceneObject> noButton;
    std::string message;
    bool userAnsweredQuestion = false;
    bool userAnswer = false;

protected:
    void Start() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
    void OnDestroy() override;

private:
    static YesNoPopup* OpenFrom(std::string_view templateName, const std::string& message);
    void Answer(bool answer);
};

} // namespace game
