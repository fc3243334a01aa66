/*
 * Takes a typed user name through local checks, a server look-up and the sending of the friend
 * request. A tap on the confirm button starts the look-up and a routine that watches it; the
 * answer arrives through an event, and getUserIdByNameFinished tells the routine that it came.
 * Input is locked from that tap on, and Refuse is the one place that unlocks it, so each failure
 * has to end there. A success leaves it locked until the popup closes.
 */
#include "game/online/friend_request_popup.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/online/database_consistency_manager.h"
#include "game/online/local_user_data.h"
#include "game/online/networking_phpsql.h"
#include "game/online/user_list.h"
#include "game/screens/custom_text_field.h"
#include "game/screens/localizations.h"
#include "game/screens/menu_text_box.h"
#include "game/screens/message_popup.h"

namespace game {

REGISTER_COMPONENT(FriendRequestPopup);

void FriendRequestPopup::Describe(engine::Fields& fields) {
    fields("userNameTextField", userNameTextField)("closeButton", closeButton)("confirmButton", confirmButton)(
        "loadingIndicator", loadingIndicator);
}

// Polling is paused here and resumes in OnDestroy. A second call while the popup is open returns
// the same one.
FriendRequestPopup* FriendRequestPopup::Show() {
    if (instance) return instance.Get();
    UserList::checkForStatusUpdates = false;
    engine::SceneObject* made = engine::Templates::Instantiate(TEMPLATE);
    instance = made ? made->GetComponent<FriendRequestPopup>() : nullptr;
    return instance.Get();
}

void FriendRequestPopup::Start() {
    PopupWindow::Start();
    SetTitle(Localizations::GetSendFriendRequestHeader());
    if (userNameTextField) {
        // Names are typed in capitals, which is why ValidateUserName raises the player's own name
        // before comparing.
        userNameTextField->ForceUpperCase();
        SetUpField(*userNameTextField, Localizations::GetFriendRequestUserNameTextFieldLabel(), MAX_NAME_LENGTH);
    }
    info = AddInfo(Localizations::GetFriendsRequestInfoText());
    SetTexts("LoadingMessage", Localizations::GetLoadingMessage());
    ShowLoading(false);
    NetworkingPHPSQL::Instance().onGetUserByNameFinished.Subscribe(this, &FriendRequestPopup::OnGetUserByNameFinished);
    Present(POSITION, {closeButton, confirmButton, userNameTextField ? userNameTextField->bg : nullptr});
}

void FriendRequestPopup::OnBeganTouch(const GenericTouch& touch, int) {
    if (!acceptInput || !userNameTextField) return;
    if (userNameTextField->HitByTouch(touch)) {
        userNameTextField->Activate(true);
    } else if (confirmButton && TouchHitSceneObject(touch, confirmButton.Get())) {
        // Locks out both buttons, so a second tap cannot start another look-up or close the popup
        // during this one.
        acceptInput = false;
        userNameTextField->Activate(false);
        PressButton(*confirmButton);
        const std::string name = userNameTextField->GetUserInputString();
        if (!ValidateUserName(name)) return;
        // Both values are set before the request goes out, because OnGetUserByNameFinished uses
        // them to decide whether an answer belongs to this look-up.
        getUserIdByNameFinished = false;
        sentUserName = name;
        NetworkingPHPSQL::Instance().GetUserIdByName(name);
        ShowLoading(true);
        StartRoutine("WaitForGetUserIdByNameOrTimeout", WaitForGetUserIdByNameOrTimeout());
    } else if (closeButton && TouchHitSceneObject(touch, closeButton.Get())) {
        userNameTextField->Activate(false);
        PressButton(*closeButton);
        CloseAway();
    }
}

// Goes from the empty name to the friends list, the player's own name and last the pattern, and
// shows only the first reason that applies.
bool FriendRequestPopup::ValidateUserName(const std::string& userName) {
    if (userName.empty()) {
        Refuse(Localizations::GetNoInputInUserNameFieldMessage());
        return false;
    }
    if (UserList::IsUserNameInFriendsList(userName)) {
        Refuse(Localizations::GetFriendRequestFailedFriendAlreadyRequestedMessage());
        return false;
    }
    std::string ownName = LocalUserData::LocalUserName();
    // Raises the letters a to z only, so "Bob" becomes "BOB"; other characters stay as they are.
    for (char& c : ownName)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    if (!ownName.empty() && userName == ownName) {
        Refuse(Localizations::GetFriendRequestFailedIsLocalUserMessage());
        return false;
    }
    if (!userNameValidation.Matches(userName)) {
        Refuse(Localizations::GetFaultyInputInUserNameFieldMessage());
        return false;
    }
    return true;
}

void FriendRequestPopup::Refuse(const std::string& message) {
    if (userNameTextField) userNameTextField->OnValidationFailed(message);
    acceptInput = true;
}

// Waits frame by frame until the answer came or the request is no longer running. If it ended
// without an answer, the player gets the server error and can try again.
engine::Routine FriendRequestPopup::WaitForGetUserIdByNameOrTimeout() {
    const std::string name = sentUserName;
    while (NetworkingPHPSQL::Instance().IsGetUserIdByNameInProgress(name) && !getUserIdByNameFinished)
        co_await engine::NextFrame();
    if (getUserIdByNameFinished) co_return;
    ShowLoading(false);
    Refuse(Localizations::GetServerErrorMessage());
}

void FriendRequestPopup::OnGetUserByNameFinished(bool requestSuccessful, std::string name, int id, int crownIndex,
                                                 std::string errorMessage) {
    // A late answer to an earlier name is not this look-up's: the player has asked for someone else since.
    if (name != sentUserName || getUserIdByNameFinished) return;
    // Makes the waiting routine end quietly and a repeated answer be ignored.
    getUserIdByNameFinished = true;
    ShowLoading(false);
    if (!requestSuccessful) {
        Refuse(errorMessage);
        return;
    }
    // The list is searched again, now by id, which was not known when the name was checked.
    if (UserList::IsUserInFriendsList(id)) {
        Refuse(Localizations::GetFriendRequestFailedFriendAlreadyRequestedMessage());
        return;
    }
    friendId = id;
    DatabaseConsistencyManager::Instance().SetMyFriendStatus(id, 0);
    FriendRequestCompletedEvent.Raise(name, id, crownIndex);
    userNameTextField->OnValidationSucceeded();
    StartRoutine("WaitAndClose", WaitAndClose());
}

// The delay leaves the field's success mark visible for a moment. The message is built before
// closing and copied into the callback, which therefore needs nothing from this popup.
engine::Routine FriendRequestPopup::WaitAndClose() {
    co_await engine::Seconds(CLOSE_DELAY);
    const std::string message = Localizations::GetFriendsRequestSentInfoText(sentUserName);
    CloseAway([message] { MessagePopup::Open(message); });
}

void FriendRequestPopup::OnDestroy() {
    PopupWindow::OnDestroy();
    // Cleared only if it still points here, so that a newer popup would keep its place.
    if (instance.Get() == this) instance = nullptr;
    UserList::checkForStatusUpdates = true;
}

} // namespace game
