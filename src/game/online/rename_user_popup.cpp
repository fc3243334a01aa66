#include "game/online/rename_user_popup.h"

#include "engine/animation/tweens.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/online/local_user_data.h"
#include "game/online/networking_phpsql.h"
#include "game/online/user_button.h"
#include "game/online/user_list.h"
#include "game/screens/custom_text_field.h"
#include "game/screens/fade_master.h"
#include "game/screens/localizations.h"
#include "game/screens/menu_text_box.h"

namespace game {

using engine::SceneObject;
using engine::Vec3;

REGISTER_COMPONENT(RenameUserPopup);

namespace {
// The explanation's box, in the popup's units, and its character size.
const engine::Vec2 INFO_BOX{750, 750};
constexpr float INFO_TEXT_SIZE = 10;
// A pressed button's punch: how far its scale swings, for how long.
const Vec3 BUTTON_EFFECT{0.2, 0.2, 0};
constexpr double BUTTON_EFFECT_TIME = 0.5;
// The confirm button once the name is taken: faded, and dead to touches.
constexpr float DISABLED_ALPHA = 0.7f;

SceneObject* Child(const engine::Transform& parent, std::string_view name) {
    engine::Transform* found = parent.Find(name);
    return found ? &found->object() : nullptr;
}

void SetTexts(SceneObject* group, const std::string& text) {
    if (!group) return;
    for (engine::TextMesh* mesh : group->GetComponentsInChildren<engine::TextMesh>(true)) mesh->text = text;
}
} // namespace

void RenameUserPopup::Describe(engine::Fields& fields) {
    fields("userNameTextField", userNameTextField)("closeButton", closeButton)("confirmButton", confirmButton)(
        "loadingIndicator", loadingIndicator);
}

void RenameUserPopup::Show() {
    if (instance) return;
    engine::Templates::Instantiate(TEMPLATE);
}

void RenameUserPopup::Start() {
    PopupWindow::Start();
    instance = this;
    transform().SetPosition(POSITION);
    SetTexts(Child(transform(), "Title"), Localizations::GetRenameUserPopupHeader());
    if (loadingIndicator) {
        SetTexts(loadingIndicator.Get(), Localizations::GetLoadingMessage());
        loadingIndicator->SetActive(false);
    }
    SetupTextFields();
    info = MenuTextBox::Create(INFO_BOX, Localizations::GetRenameUserPopupInfoText(),
                               MenuTextBoxTextStyle::MuseoCentered, INFO_TEXT_SIZE);
    if (info) {
        engine::Transform* anchor = transform().Find("InfoTextAnchor");
        info->transform().SetParent(anchor ? anchor : &transform(), false);
        info->transform().SetLocalPosition(Vec3(0));
    }
    NetworkingPHPSQL::Instance().onUpdateUsernameFinished.Subscribe(this, &RenameUserPopup::OnTryRenameUserFinished);

    FadeMaster::Fade(0, DIM_ALPHA, SHOW_TIME, transform(), nullptr, 0);
    const Vec3 size = transform().LocalScale();
    transform().SetLocalScale({0, 0, 1});
    engine::Ref<RenameUserPopup> self(this);
    engine::Tweens::Scale(transform(), size, SHOW_TIME).SetEase(engine::Ease::OutBack).OnComplete([self] {
        if (self) self->acceptInput = true;
    });
}

void RenameUserPopup::SetupTextFields() {
    if (!userNameTextField) return;
    userNameTextField->ForceUpperCase();
    userNameTextField->maxStringLength = MAX_NAME_LENGTH;
    userNameTextField->SetDefaultText(LocalUserData::LocalUserName());
    userNameTextField->Center(userNameTextField->SetLabel(Localizations::GetRenameUserPopupTextfieldLabel()));
}

void RenameUserPopup::OnBeganTouch(const GenericTouch& touch, int) {
    if (!acceptInput) return;
    if (userNameTextField && userNameTextField->HitByTouch(touch)) {
        userNameTextField->Activate(true);
    } else if (confirmButton && TouchHitSceneObject(touch, confirmButton.Get())) {
        if (userNameTextField) userNameTextField->Activate(false);
        ApplyButtonEffect(*confirmButton);
        ValidateUserName(userNameTextField ? userNameTextField->GetUserInputString() : std::string());
    } else if (closeButton && TouchHitSceneObject(touch, closeButton.Get())) {
        if (userNameTextField) userNameTextField->Activate(false);
        ApplyButtonEffect(*closeButton);
        Close();
    }
}

void RenameUserPopup::ApplyButtonEffect(SceneObject& targetButton) {
    engine::Tweens::PunchScale(targetButton.transform(), BUTTON_EFFECT, BUTTON_EFFECT_TIME);
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SFX::button_click);
}

void RenameUserPopup::ValidateUserName(const std::string& userName) {
    acceptInput = false;
    // The field shows capitals; a name stored before that counts as the same in any case.
    if (userName.empty() || userName == UserButton::UpperCase(LocalUserData::LocalUserName())) {
        if (userNameTextField)
            userNameTextField->OnValidationFailed(userName.empty()
                                                      ? Localizations::GetNoInputInUserNameFieldMessage()
                                                      : Localizations::GetUserRegistrationFailedUserExistsMessage());
        acceptInput = true;
        return;
    }
    if (!std::regex_match(userName, userNameValidation)) {
        if (userNameTextField)
            userNameTextField->OnValidationFailed(Localizations::GetFaultyInputInUserNameFieldMessage());
        acceptInput = true;
        return;
    }
    tryRenameUserFinished = false;
    NetworkingPHPSQL::Instance().ChangeUsername(LocalUserData::LocalUserDatabaseId(), LocalUserData::LocalUserName(),
                                                userName, LocalUserData::LocalUserIdentifier());
    if (loadingIndicator) loadingIndicator->SetActive(true);
    StopRoutine("WaitForTimeout");
    StartRoutine("WaitForTimeout", WaitForTimeout());
}

engine::Routine RenameUserPopup::WaitForTimeout() {
    while (!tryRenameUserFinished && NetworkingPHPSQL::Instance().IsUpdateUserNameInProgress())
        co_await engine::NextFrame();
    if (tryRenameUserFinished) co_return;
    if (loadingIndicator) loadingIndicator->SetActive(false);
    if (userNameTextField) userNameTextField->OnValidationFailed(Localizations::GetWWWErrorMessage());
    acceptInput = true;
}

void RenameUserPopup::OnTryRenameUserFinished(bool userRenamed, std::string newName, std::string errorMessage) {
    tryRenameUserFinished = true;
    if (loadingIndicator) loadingIndicator->SetActive(false);
    if (!userRenamed) {
        if (userNameTextField) userNameTextField->OnValidationFailed(errorMessage);
        acceptInput = true;
        return;
    }
    RenameLocalUser(newName);
    DisableConfirmButton();
    if (userNameTextField) userNameTextField->OnValidationSucceeded();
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
}

engine::Routine RenameUserPopup::WaitAndClose() {
    co_await engine::Seconds(CLOSE_DELAY);
    Close();
}

void RenameUserPopup::Close() {
    acceptInput = false;
    FadeMaster::Fade(DIM_ALPHA, 0, SHOW_TIME, transform(), nullptr, 0);
    engine::Ref<RenameUserPopup> self(this);
    engine::Tweens::Scale(transform(), {0, 0, 1}, SHOW_TIME).SetEase(engine::Ease::InBack).OnComplete([self] {
        if (self) SceneObject::Destroy(&self->object());
    });
}

void RenameUserPopup::OnDestroy() {
    PopupWindow::OnDestroy();
    if (NetworkingPHPSQL::InstanceExists()) NetworkingPHPSQL::Instance().onUpdateUsernameFinished.Unsubscribe(this);
    if (instance.Get() == this) instance = nullptr;
}

} // namespace game
