/*
 * Asks the player whether to accept another user's friend request and passes the answer on. Show
 * stores who is asking, Start builds the question from it, and either button leads to Answer,
 * which reports the choice and closes the popup.
 */
#include "game/online/incoming_friend_request_popup.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/online/database_consistency_manager.h"
#include "game/screens/localizations.h"
#include "game/screens/menu_text_box.h"

namespace game {

REGISTER_COMPONENT(IncomingFriendRequestPopup);

void IncomingFriendRequestPopup::Describe(engine::Fields& fields) {
    fields("closeButton", closeButton)("confirmButton", confirmButton);
}

IncomingFriendRequestPopup* IncomingFriendRequestPopup::Show(const std::string& fromUserName, int fromUserId) {
    // While a question is open it is returned unchanged, and the new name and id are not taken
    // over.
    if (instance) return instance.Get();
    engine::SceneObject* made = engine::Templates::Instantiate(TEMPLATE);
    instance = made ? made->GetComponent<IncomingFriendRequestPopup>() : nullptr;
    if (instance) {
        instance->userName = fromUserName;
        instance->userId = fromUserId;
    }
    return instance.Get();
}

void IncomingFriendRequestPopup::Start() {
    PopupWindow::Start();
    SetTitle(Localizations::GetRecieveFriendRequestHeader());
    // The placeholder also replaces the name that Answer later raises with the event.
    if (userName.empty()) userName = NO_NAME;
    info = AddInfo(Localizations::GetFriendRequestMessage(userName) + "\n\n" +
                   Localizations::GetFriendsRequestQuestion(userName));
    Present(POSITION, {closeButton, confirmButton});
}

void IncomingFriendRequestPopup::OnBeganTouch(const GenericTouch& touch, int) {
    if (!acceptInput) return;
    if (confirmButton && TouchHitSceneObject(touch, confirmButton.Get())) {
        PressButton(*confirmButton);
        Answer(true);
    } else if (closeButton && TouchHitSceneObject(touch, closeButton.Get())) {
        PressButton(*closeButton);
        Answer(false);
    }
}

void IncomingFriendRequestPopup::Answer(bool yes) {
    // Locked first, so that one popup gives one answer even if the player taps again while it
    // closes.
    acceptInput = false;
    answer = yes;
    DatabaseConsistencyManager::Instance().SetMyFriendStatus(userId, yes ? ACCEPTED : DECLINED);
    FriendRequestAnsweredEvent.Raise(yes, userName, userId, 0);
    CloseAway();
}

void IncomingFriendRequestPopup::OnDestroy() {
    PopupWindow::OnDestroy();
    // Drops the event's subscribers with the popup; whoever wants the next answer must subscribe
    // again.
    FriendRequestAnsweredEvent.Clear();
    if (instance.Get() == this) instance = nullptr;
}

} // namespace game
