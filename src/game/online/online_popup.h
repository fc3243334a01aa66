#pragma once
/// What the popups of the online screens share: the registration, the friend requests, the full friends
/// list and the newsletter sign-up. Unlike the other popups, each stands at a fixed place in the world
/// rather than under the camera and opens without a sound; it takes taps only once it has grown in
/// (`acceptInput`), and a request it sends shows its "LoadingMessage" child until the answer comes.
///
///     void FriendRequestPopup::Start() {
///         PopupWindow::Start();
///         SetTexts("Title", Localizations::GetSendFriendRequestHeader());
///         AddInfo(Localizations::GetFriendsRequestInfoText());
///         Present(POSITION, {closeButton, confirmButton, userNameTextField->bg});
///     }

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/screens/popup_window.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

namespace game {

class CustomTextField;
class MenuTextBox;

class OnlinePopup : public PopupWindow {
public:
    /// The info text: its box and character size, in the popup's units, and its shadow.
    static constexpr engine::Vec2 INFO_BOX{660, 560};
    static constexpr float INFO_CHARACTER_SIZE = 4.2f;
    static constexpr engine::Vec3 INFO_SHADOW{3, -3, 0.005};
    /// The popups stand a few units in front of the camera (the newsletter's only 5), so their layers keep
    /// the template's depths.
    static constexpr engine::Vec3 FLAT_SCALE{1, 1, 1};
    /// The widest title and field (label, slot and tick), in the popup's units: inside the plate and the board.
    static constexpr double TITLE_WIDTH = 620;
    static constexpr double FIELD_WIDTH = 760;
    /// Seconds that a popup shows its tick before it closes by itself.
    static constexpr double CLOSE_DELAY = 1;

    /// Taps are handled: the popup has grown in and is waiting for the player.
    bool acceptInput = false;

protected:
    /// Stands the popup at `worldPosition`, dims the screen behind it and grows it in; `hittable` (buttons,
    /// a field's slot) stay inert until it has, and then `acceptInput` is set.
    void Present(const engine::Vec3& worldPosition, std::initializer_list<engine::Ref<engine::SceneObject>> hittable);
    /// Stops taking taps, lifts the dimming and shrinks away; then `afterClose`, and the popup is gone.
    void CloseAway(std::function<void()> afterClose = nullptr);

    /// Every text under the child `childName` (its shadow too) shows `text`.
    void SetTexts(std::string_view childName, const std::string& text);
    /// The title on its plate, made smaller where a language's words are wider than the plate.
    void SetTitle(const std::string& text);
    /// The info text, at the origin of the child "InfoTextAnchor".
    MenuTextBox* AddInfo(const std::string& text);
    /// Sets up a field of the popup: its label, its limit, and its place beside the label, the whole made
    /// smaller where a long label would take it off the board.
    static void SetUpField(CustomTextField& field, const std::string& label, int maxLength);
    /// Shows or hides the child "LoadingMessage".
    void ShowLoading(bool shown);
    /// The direct or deeper child at `path`, or none.
    engine::SceneObject* Child(std::string_view path) const;
};

} // namespace game
