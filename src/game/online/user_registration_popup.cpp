/*
 * Takes a typed name through a local check, a server request and, on success, the registration of
 * the player. A touch on the tick leads to ValidateUserName, which sends the name and starts
 * WaitForTimeout; the reply comes back through the event subscribed to in Start. The reply handler
 * and that routine share tryCreateUserFinished, so that just one of them settles a request.
 * acceptInput blocks touches from the check until a failure is shown, and after a success it is
 * not set again here.
 */
#include "game/online/user_registration_popup.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/online/avatar_colors.h"
#include "game/online/database_consistency_manager.h"
#include "game/online/local_user_data.h"
#include "game/online/networking_phpsql.h"
#include "game/online/user_list.h"
#include "game/progress/progress_manager.h"
#include "game/screens/custom_text_field.h"
#include "game/screens/localizations.h"
#include "game/screens/menu_text_box.h"
#include "game/screens/message_popup.h"

#include <charconv>

namespace game {

REGISTER_COMPONENT(UserRegistrationPopup);

namespace {
// A disabled button keeps its colours at this alpha.
constexpr float DISABLED_ALPHA = 0.7f;
} // namespace

void UserRegistrationPopup::Describe(engine::Fields& fields) {
    fields("userNameTextField", userNameTextField)("closeButton", closeButton)("confirmButton", confirmButton)(
        "loadingIndicator", loadingIndicator);
}

void UserRegistrationPopup::Show() {
    if (instance) return;
    engine::Templates::Instantiate(TEMPLATE);
}

void UserRegistrationPopup::Start() {
    instance = this;
    PopupWindow::Start();
    SetTitle(Localizations::GetUserRegistrationPopupTitle());
    SetupTextFields();
    info = AddInfo(Localizations::GetUserRegistrationInfoText());
    SetTexts("LoadingMessage", Localizations::GetLoadingMessage());
    ShowLoading(false);
    NetworkingPHPSQL::Instance().onTryCreateUserFinished.Subscribe(this,
                                                                   &UserRegistrationPopup::OnTryCreateUserFinished);
    Present(POSITION, {closeButton, confirmButton, userNameTextField ? userNameTextField->bg : nullptr});
}

void UserRegistrationPopup::SetupTextFields() {
    if (!userNameTextField) return;
    userNameTextField->ForceUpperCase();
    SetUpField(*userNameTextField, Localizations::GetUserNameFieldLabel(), MAX_NAME_LENGTH);
}

void UserRegistrationPopup::OnBeganTouch(const GenericTouch& touch, int) {
    if (!acceptInput || !userNameTextField) return;
    if (userNameTextField->HitByTouch(touch)) {
        userNameTextField->Activate(true);
    } else if (confirmButton && TouchHitSceneObject(touch, confirmButton.Get())) {
        // The field is deactivated before its text is read for the check.
        userNameTextField->Activate(false);
        PressButton(*confirmButton);
        ValidateUserName(userNameTextField->GetUserInputString());
    } else if (closeButton && TouchHitSceneObject(touch, closeButton.Get())) {
        userNameTextField->Activate(false);
        PressButton(*closeButton);
        Close(false);
    }
}

// Needs a non-null userNameTextField, which OnBeganTouch checks before calling. A name such as
// "AB_1" goes to the server, while "A B" fails on the space and "" gets its own message.
void UserRegistrationPopup::ValidateUserName(const std::string& userName) {
    acceptInput = false;
    if (userName.empty()) {
        userNameTextField->OnValidationFailed(Localizations::GetNoInputInUserNameFieldMessage());
        acceptInput = true;
    } else if (userNameValidation.Matches(userName)) {
        // Cleared before the request goes out: a true left by an earlier refused attempt would
        // make WaitForTimeout return at once and leave a lost request unreported.
        tryCreateUserFinished = false;
        sentUserName = userName;
        NetworkingPHPSQL::Instance().TryCreateUser(userName, LocalUserData::LocalUserIdentifier(),
                                                   ProgressManager::GetCurrentCrownIndex());
        ShowLoading(true);
        StartRoutine("WaitForTimeout", WaitForTimeout());
    } else {
        userNameTextField->OnValidationFailed(Localizations::GetFaultyInputInUserNameFieldMessage());
        acceptInput = true;
    }
}

// Checks once a frame until the request stops running or its reply arrives. A request that stopped
// without a reply is shown as a connection error, and input opens again for another try.
engine::Routine UserRegistrationPopup::WaitForTimeout() {
    while (NetworkingPHPSQL::Instance().IsTryCreateUserInProgress() && !tryCreateUserFinished)
        co_await engine::NextFrame();
    if (tryCreateUserFinished) co_return;
    ShowLoading(false);
    userNameTextField->OnValidationFailed(Localizations::GetWWWErrorMessage());
    acceptInput = true;
}

// Raising the flag tells WaitForTimeout that the request was answered, so it adds no error of its
// own. A refusal shows the server's message and lets the player try again; a success leaves
// touches blocked while the popup waits to close.
void UserRegistrationPopup::OnTryCreateUserFinished(bool userCreated, std::string userId, std::string errorMessage) {
    tryCreateUserFinished = true;
    ShowLoading(false);
    if (userCreated) {
        AddLocalUser(sentUserName, userId);
        DisableConfirmButton();
        userNameTextField->OnValidationSucceeded();
        StartRoutine("WaitAndClose", WaitAndClose());
    } else {
        userNameTextField->OnValidationFailed(errorMessage);
        acceptInput = true;
    }
}

void UserRegistrationPopup::RegisterLocalUser(const std::string& userName, const std::string& databaseUserId) {
    LocalUserData::Save(LocalUserData(userName, databaseUserId));
    ProgressManager::OnRegisteredLocalUser();
}

// The record and the registered flag are set first, before the friends list and the consistency
// check are told.
void UserRegistrationPopup::AddLocalUser(const std::string& userName, const std::string& databaseUserId) {
    RegisterLocalUser(userName, databaseUserId);
    // from_chars leaves the id at 0 when the text does not begin with a number or the number does
    // not fit an int; "42" gives 42. The colour is then picked from that id.
    int id = 0;
    std::from_chars(databaseUserId.data(), databaseUserId.data() + databaseUserId.size(), id);
    if (AvatarColors::instance)
        ProgressManager::SetLocalUserAvatarColor(AvatarColors::instance->GetAvatarColorThroughModulus(id));
    else
        engine::Log::Warn("UserRegistrationPopup: no avatar palette in this scene; the avatar keeps its colour");
    if (UserList::instance) UserList::instance->OnRegisteredLocalUser();
    DatabaseConsistencyManager::Instance().TryStartLocalUserConsistencyCheck();
}

void UserRegistrationPopup::DisableConfirmButton() {
    if (!confirmButton) return;
    // With its colliders off the tick can no longer be hit, and the lower alpha shows it as
    // disabled.
    for (engine::Collider* collider : confirmButton->GetComponents<engine::Collider>()) collider->SetEnabled(false);
    for (engine::SpriteRenderer* sprite : confirmButton->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        engine::Color color = sprite->color;
        color.a = DISABLED_ALPHA;
        sprite->color = color;
    }
    // The tick stays inert: nothing may make it live again while the popup closes.
    std::erase(_buttons, confirmButton);
}

engine::Routine UserRegistrationPopup::WaitAndClose() {
    co_await engine::Seconds(CLOSE_DELAY);
    Close(true);
}

// The success message is opened from the callback given to CloseAway, not directly here; closing
// with the close button passes false and opens no message.
void UserRegistrationPopup::Close(bool showValidationSuccessPopup) {
    CloseAway([showValidationSuccessPopup] {
        if (showValidationSuccessPopup) MessagePopup::Open(Localizations::GetUserRegistrationValidationSuccessText());
    });
}

void UserRegistrationPopup::OnDestroy() {
    PopupWindow::OnDestroy();
    // Cleared only if it still points at this popup, so that destroying one popup does not drop
    // the reference to another.
    if (instance.Get() == this) instance = nullptr;
}

} // namespace game
