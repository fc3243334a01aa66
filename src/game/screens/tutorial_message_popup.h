#pragma once
/// A step of the editor's scripted tutorials: a title, a message and a close button.
///
///     TutorialMessagePopup* popup = TutorialMessagePopup::Open(Localizations::TutorialHowToCreate(),
///                                                              Localizations::TutorialCreateTitle());
///     popup->onClose.Subscribe(this, &Tutorial::NextStep);
///
/// It presents itself as the message popup does; `onClose` is raised at the tap, then it shrinks away.

#include "engine/core/event.h"
#include "game/screens/popup_window.h"

#include <string>
#include <string_view>

namespace game {

class TutorialMessagePopup : public PopupWindow {
public:
    void Describe(engine::Fields& fields) override;

    static constexpr std::string_view TEMPLATE = "GUI/TutorialMessagePopup";

    /// A new popup with `message` under the title `titel`; it appears in the next frame.
    static TutorialMessagePopup* Open(const std::string& message, const std::string& titel);
    /// A tutorial message has started and has not begun to close.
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
    void OnDestroy() override;
};

} // namespace game
