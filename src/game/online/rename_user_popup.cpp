/*
 * Takes a new name from one field, checks it locally, sends it and reacts to the outcome. A touch
 * on the confirm button leads to ValidateUserName, which shuts input through acceptInput and
 * either rejects the name or calls ChangeUsername and starts WaitForTimeout. Then
 * OnTryRenameUserFinished brings the server's verdict, or the routine sees the request end without
 * one; tryRenameUserFinished tells the two apart. A rejection opens input again, while success
 * leaves it shut until WaitAndClose closes the popup.
 */
#include "game/online/rename_user_popup.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/online/local_user_data.h"
#include "game/online/networking_phpsql.h"
#include "game/online/user_button.h"
#include "game/online/user_list.h"
#include "game/screens/custom_text_field.h"
#include "game/screens/localizations.h"
#include "game/screens/menu_text_box.h"

namespace game {

using engine::SceneObject;
using engine::Vec3;

REGISTER_COMPONENT(RenameUserPopup);

namespace {
// The confirm button once the name is taken: faded, and dead to touches.
constexpr float DISABLED_ALPHA = 0.7f;
} // namespace

void RenameUserPopup::Describe(engine::Fields& fields) {
    fields("userNameTextField", userNameTextField)("closeButton", closeButton)("confirmButton", confirmButton)(
        "loadingIndicator", loadingIndicator);
}

void RenameUserPopup::Show() {
    // The reference is set in Start and cleared in OnDestroy, so a popup on its way out still
    // counts as open until it is destroyed.
    if (instance) return;
    engine::Templates::Instantiate(TEMPLATE);
}

void RenameUserPopup::Start() {
    instance = this;
    PopupWindow::Start();
    SetTitle(Localizations::GetRenameUserPopupHeader());
    SetTexts("LoadingMessage", Localizations::GetLoadingMessage());
    ShowLoading(false);
    if (userNameTextField) {
        userNameTextField->ForceUpperCase();
        userNameTextField->SetDefaultText(UserButton::UpperCase(LocalUserData::LocalUserName()));
        SetUpField(*userNameTextField, Localizations::GetRenameUserPopupTextfieldLabel(), MAX_NAME_LENGTH);
    }
    info = AddInfo(Localizations::GetRenameUserPopupInfoText());
    NetworkingPHPSQL::Instance().onUpdateUsernameFinished.Subscribe(this, &RenameUserPopup::OnTryRenameUserFinished);
    Present(POSITION, {closeButton, confirmButton, userNameTextField ? userNameTextField->bg : nullptr});
}

void RenameUserPopup::OnBeganTouch(const GenericTouch& touch, int) {
    if (!acceptInput) return;
    if (userNameTextField && userNameTextField->HitByTouch(touch)) {
        userNameTextField->Activate(true);
    } else if (confirmButton && TouchHitSceneObject(touch, confirmButton.Get())) {
        if (userNameTextField) userNameTextField->Activate(false);
        PressButton(*confirmButton);
        // A missing field counts as empty input, which is refused and leaves the popup open to
        // touches again.
        ValidateUserName(userNameTextField ? userNameTextField->GetUserInputString() : std::string());
    } else if (closeButton && TouchHitSceneObject(touch, closeButton.Get())) {
        if (userNameTextField) userNameTextField->Activate(false);
        PressButton(*closeButton);
        Close();
    }
}

void RenameUserPopup::ValidateUserName(const std::string& userName) {
    acceptInput = false;
    // The field shows capitals; a name stored before that counts as the same in any case.
    if (userName.empty() || userName == UserButton::UpperCase(LocalUserData::LocalUserName())) {
        // Neither case reaches the server; an unchanged name gets the message for a name that
        // already exists.
        if (userNameTextField)
            userNameTextField->OnValidationFailed(userName.empty()
                                                      ? Localizations::GetNoInputInUserNameFieldMessage()
                                                      : Localizations::GetUserRegistrationFailedUserExistsMessage());
        acceptInput = true;
        return;
    }
    if (!userNameValidation.Matches(userName)) {
        if (userNameTextField)
            userNameTextField->OnValidationFailed(Localizations::GetFaultyInputInUserNameFieldMessage());
        acceptInput = true;
        return;
    }
    // This must be false before the wait starts: an earlier refusal by the server left it true,
    // and WaitForTimeout would then end at once and not report a lost connection.
    tryRenameUserFinished = false;
    NetworkingPHPSQL::Instance().ChangeUsername(LocalUserData::LocalUserDatabaseId(), LocalUserData::LocalUserName(),
                                                userName, LocalUserData::LocalUserIdentifier());
    ShowLoading(true);
    // A watcher left from an earlier try is stopped first, so that one failure is reported by one
    // routine.
    StopRoutine("WaitForTimeout");
    StartRoutine("WaitForTimeout", WaitForTimeout());
}

engine::Routine RenameUserPopup::WaitForTimeout() {
    // No clock runs here: the wait lasts as long as the networking object reports the update in
    // progress.
    while (!tryRenameUserFinished && NetworkingPHPSQL::Instance().IsUpdateUserNameInProgress())
        co_await engine::NextFrame();
    // The answer's handler has already hidden the indicator and decided whether input opens again.
    if (tryRenameUserFinished) co_return;
    ShowLoading(false);
    if (userNameTextField) userNameTextField->OnValidationFailed(Localizations::GetWWWErrorMessage());
    acceptInput = true;
}

void RenameUserPopup::OnTryRenameUserFinished(bool userRenamed, std::string newName, std::string errorMessage) {
    tryRenameUserFinished = true;
    ShowLoading(false);
    if (!userRenamed) {
        if (userNameTextField) userNameTextField->OnValidationFailed(errorMessage);
        acceptInput = true;
        return;
    }
    // The name stored is the one in the server's answer, not whatever the field holds by now.
    RenameLocalUser(newName);
    DisableConfirmButton();
    if (userNameTextField) userNameTextField->OnValidationSucceeded();
    // acceptInput is still false here, so OnBeganTouch ignores touches during the delay and
    // nothing can be sent or closed twice.
    StartRoutine("WaitAndClose", WaitAndClose());
}

void RenameUserPopup::RenameLocalUser(const std::string& newName) {
    LocalUserData::SetLocalUserName(newName);
    if (UserList::instance) UserList::instance->OnRenamedLocalUser();
}

void RenameUserPopup::DisableConfirmButton() {
    if (!confirmButton) return;
    for (engine::Collider* collider : confirmButton->GetComponents<engine::Collider>()) collider->SetEnabled(false);
    for (engine::SpriteRenderer* sprite : confirmButton->GetComponentsInChildren<engine::SpriteRenderer>(true))
        sprite->color.a = DISABLED_ALPHA;
    std::erase(_buttons, confirmButton);
}

engine::Routine RenameUserPopup::WaitAndClose() {
    co_await engine::Seconds(CLOSE_DELAY);
    Close();
}

void RenameUserPopup::Close() { CloseAway(); }

void RenameUserPopup::OnDestroy() {
    PopupWindow::OnDestroy();
    // Only the popup that is registered clears the reference; the end of another one leaves it
    // alone.
    if (instance.Get() == this) instance = nullptr;
}

} // namespace game
