#pragma once
/// Another player asks to be friends: the player accepts with the tick or declines with the cross. The answer
/// goes to the server through the sync manager and to whoever listens, the friends list.
///
///     IncomingFriendRequestPopup::Show("BOB", 12);
///     IncomingFriendRequestPopup::FriendRequestAnsweredEvent.Subscribe(this, &UserList::OnAnswered);
///
/// The event's listeners are dropped when the popup goes.

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/online/online_popup.h"

#include <string>

namespace game {

class MenuTextBox;

class IncomingFriendRequestPopup : public OnlinePopup {
public:
    void Describe(engine::Fields& fields) override;

    static constexpr std::string_view TEMPLATE = "GUI/IncomingFriendRequestPopup";
    static constexpr engine::Vec3 POSITION{0, 0, -50};
    /// Stands in for a name that did not come: as wide as any name may be.
    static constexpr std::string_view NO_NAME = "MMMMMMMMMM";
    /// The friend statuses of an answer.
    static constexpr int ACCEPTED = 1;
    static constexpr int DECLINED = 2;

    /// Answered: yes or no, the other player's name and id, and a crown index of 0.
    static inline engine::Event<bool, std::string, int, int> FriendRequestAnsweredEvent;

    /// The open popup (with its own name and id), or a new one for this player.
    static IncomingFriendRequestPopup* Show(const std::string& fromUserName, int fromUserId);

    static inline engine::Ref<IncomingFriendRequestPopup> instance;

    engine::Ref<MenuTextBox> info;
    engine::Ref<engine::SceneObject> closeButton;
    engine::Ref<engine::SceneObject> confirmButton;
    std::string userName;
    int userId = 0;
    bool answer = false;

protected:
    void Start() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
    void OnDestroy() override;

private:
    void Answer(bool yes);
};

} // namespace game
