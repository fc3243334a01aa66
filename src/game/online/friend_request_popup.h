#pragma once
/// The popup in which the player types a friend's user name: the name is checked here, looked up on the
/// server and, once found, the request goes out through the sync manager and the friends list hears of it.
///
///     FriendRequestPopup::Show();
///     FriendRequestPopup::FriendRequestCompletedEvent.Subscribe(this, &UserList::OnFriendRequested);
///
/// While it is open the friends list does not poll the statuses of its friends.

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/scene/routine.h"
#include "game/online/online_popup.h"
#include "game/online/user_name_pattern.h"

#include <string>

namespace game {

class CustomTextField;
class MenuTextBox;

class FriendRequestPopup : public OnlinePopup {
public:
    void Describe(engine::Fields& fields) override;

    static constexpr std::string_view TEMPLATE = "GUI/FriendRequestPopup";
    static constexpr engine::Vec3 POSITION{0, 25, -50};
    static constexpr int MAX_NAME_LENGTH = UserNamePattern::MAX_LENGTH;

    /// A request was sent: the friend's name as looked up, their id and crown.
    static inline engine::Event<std::string, int, int> FriendRequestCompletedEvent;

    /// The open popup, made when none is.
    static FriendRequestPopup* Show();
    void OnGetUserByNameFinished(bool requestSuccessful, std::string name, int id, int crownIndex,
                                 std::string errorMessage);
    /// The name's checks before any look-up; false with the reason shown on the field.
    bool ValidateUserName(const std::string& userName);

    static inline engine::Ref<FriendRequestPopup> instance;

    engine::Ref<CustomTextField> userNameTextField;
    engine::Ref<MenuTextBox> info;
    engine::Ref<engine::SceneObject> closeButton;
    engine::Ref<engine::SceneObject> confirmButton;
    engine::Ref<engine::SceneObject> loadingIndicator;
    bool getUserIdByNameFinished = false;
    UserNamePattern userNameValidation;
    int friendId = 0;
    /// The name of the look-up that is running, as it was sent.
    std::string sentUserName;

protected:
    void Start() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
    void OnDestroy() override;

private:
    engine::Routine WaitForGetUserIdByNameOrTimeout();
    engine::Routine WaitAndClose();
    void Refuse(const std::string& message);
};

} // namespace game
