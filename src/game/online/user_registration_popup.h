#pragma once
/// The popup in which a player makes their online user: one name field, a tick and a close button. The name
/// is checked here, sent with the installation's account identifier, and once the server has made the user
/// the player is registered, gets an avatar colour, the friends list switches to its registered form and
/// the sync manager starts.
///
///     UserRegistrationPopup::Show();   // from the player's own entry of the friends list
///
/// The name that counts is the one sent: typing on a hardware keyboard may go on while the request runs,
/// and what the field shows at the answer is not what the server registered.

#include "engine/core/object.h"
#include "engine/scene/routine.h"
#include "game/online/online_popup.h"
#include "game/online/user_name_pattern.h"

#include <string>

namespace game {

class CustomTextField;
class MenuTextBox;

class UserRegistrationPopup : public OnlinePopup {
public:
    void Describe(engine::Fields& fields) override;

    static constexpr std::string_view TEMPLATE = "GUI/UserRegistrationPopup";
    /// World position of the popup in the my-inventions screen.
    static constexpr engine::Vec3 POSITION{0, 10, -50};
    /// The longest user name, in characters.
    static constexpr int MAX_NAME_LENGTH = UserNamePattern::MAX_LENGTH;

    /// Opens the popup unless one is open.
    static void Show();
    /// Stores the player's online user and marks the player registered; nothing else (the account
    /// recovery uses it as well).
    static void RegisterLocalUser(const std::string& userName, const std::string& databaseUserId);
    /// The whole registration after the server made the user: the record, the flag, the avatar colour,
    /// the friends list and the sync manager.
    void AddLocalUser(const std::string& userName, const std::string& databaseUserId);
    void ValidateUserName(const std::string& userName);
    void OnTryCreateUserFinished(bool userCreated, std::string userId, std::string errorMessage);

    static inline engine::Ref<UserRegistrationPopup> instance;

    engine::Ref<CustomTextField> userNameTextField;
    UserNamePattern userNameValidation;
    engine::Ref<engine::SceneObject> closeButton;
    engine::Ref<engine::SceneObject> confirmButton;
    engine::Ref<engine::SceneObject> loadingIndicator;
    engine::Ref<MenuTextBox> info;
    bool tryCreateUserFinished = false;
    /// The name of the request that is running, as it was sent.
    std::string sentUserName;

protected:
    void Start() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
    void OnDestroy() override;

private:
    void Close(bool showValidationSuccessPopup);
    void DisableConfirmButton();
    void SetupTextFields();
    engine::Routine WaitForTimeout();
    engine::Routine WaitAndClose();
};

} // namespace game
