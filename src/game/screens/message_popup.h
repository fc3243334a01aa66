#pragma once
/// A notice with one button that closes it: full save slots, online notices, the end of a tutorial.
///
///     MessagePopup::Open(Localizations::GetSaveSlotsFullMessage())->onClose.Subscribe(this, &Tray::Resume);
///
/// `onClose` is raised at the tap; then the popup shrinks away and is gone.

#include "engine/core/event.h"
#include "game/screens/popup_window.h"

#include <string>
#include <string_view>

namespace game {

class MessagePopup : public PopupWindow {
public:
    void Describe(engine::Fields& fields) override;

    static constexpr std::string_view TEMPLATE = "GUI/MessagePopup";

    /// A new popup showing `message`; it appears in the next frame. Opens even when another is open.
    static MessagePopup* Open(const std::string& message);
    /// A message popup has started and has not begun to close.
    static bool IsOpen() { return bool(Instance); }

    /// At the tap on the close button.
    engine::Event<> onClose;

    engine::Ref<engine::SceneObject> closeButton;
    std::string msg;

    /// The popup from its start until its close begins.
    static inline engine::Ref<MessagePopup> Instance;

protected:
    void Start() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
};

} // namespace game
