#pragma once
/// The notice that the friends list is full while other players wait to be friends: it names them and asks
/// the player to remove someone first.
///
///     FriendsListFullPopup::Show("BOB, CY");
///
/// The same waiting names never bring it back, also after a restart: the names it last showed are kept in
/// the preference "WaitingFriendsList_PPKey". While it is open the friends list does not poll.

#include "engine/core/object.h"
#include "game/online/online_popup.h"

#include <string>

namespace game {

class MenuTextBox;

class FriendsListFullPopup : public OnlinePopup {
public:
    void Describe(engine::Fields& fields) override;

    static constexpr std::string_view TEMPLATE = "GUI/FriendsListFullPopup";
    static constexpr std::string_view waitingFriendsListPPKey = "WaitingFriendsList_PPKey";
    static constexpr engine::Vec3 POSITION{0, 25, -50};

    /// Opens the notice for these waiting names, unless one is open or it showed the same names last.
    static void Show(const std::string& joinedNames);

    static inline engine::Ref<FriendsListFullPopup> instance;

    engine::Ref<engine::SceneObject> confirmButton;
    engine::Ref<engine::SceneObject> header;
    engine::Ref<MenuTextBox> info;
    std::string friends;

protected:
    void Start() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
    void OnDestroy() override;
};

} // namespace game
