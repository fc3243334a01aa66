#pragma once
/// A notice with a title and one button that closes it: the opening words of a scripted tutorial.
///
///     currentPopup = TutorialMessagePopup::Open(Localizations::TutorialHowToCreate(),
///                                               Localizations::TutorialCreateTitle());
///
/// It removes itself once closed, so a kept reference then reads as none. `onClose` is raised at the tap.

#include "engine/core/event.h"
#include "game/screens/popup_window.h"

#include <string>
#include <string_view>

namespace game {

class TutorialMessagePopup : public PopupWindow {
public:
    void Describe(engine::Fields& fields) override;

    static constexpr std::string_view TEMPLATE = "GUI/TutorialMessagePopup";
    static constexpr const char* TITLE = "Title";

    /// A new popup with `message` under the title `titel`; it appears in the next frame.
    static TutorialMessagePopup* Open(const std::string& message, const std::string& titel);
    /// A tutorial popup has started and has not begun to close.
    static bool IsOpen() { return bool(Instance); }

    /// At the tap on the close button.
    engine::Event<> onClose;

    engine::Ref<engine::SceneObject> closeButton;
    std::string msg;

    /// The popup from its start until its close begins.
    static inline engine::Ref<TutorialMessagePopup> Instance;

protected:
    void Start() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
};

} // namespace game
