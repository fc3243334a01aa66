/*
 * Takes one e-mail address from the player through a single popup that is reused while it is open.
 * `Show` builds it from the template, `Start` fills in the texts and hands the touchable parts to
 * `Present`, and from then on `OnBeganTouch` steers everything. A tap on confirm shuts off input;
 * a failed check turns it on again, while a good address is passed on and the delayed close
 * begins.
 */
#include "game/online/newsletter_registration_popup.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/online/database_consistency_manager.h"
#include "game/screens/custom_text_field.h"
#include "game/screens/localizations.h"

namespace game {

REGISTER_COMPONENT(NewsletterRegistrationPopup);

void NewsletterRegistrationPopup::Describe(engine::Fields& fields) {
    fields("emailTextField", emailTextField)("closeButton", closeButton)("confirmButton", confirmButton);
}

NewsletterRegistrationPopup* NewsletterRegistrationPopup::Show() {
    if (instance) return instance.Get();
    // The template may yield no object or lack this component; `Show` then returns null.
    engine::SceneObject* made = engine::Templates::Instantiate(TEMPLATE);
    instance = made ? made->GetComponent<NewsletterRegistrationPopup>() : nullptr;
    return instance.Get();
}

void NewsletterRegistrationPopup::Start() {
    PopupWindow::Start();
    if (emailTextField) {
        emailTextField->validAlphaNumeric += ADDRESS_CHARACTERS;
        SetUpField(*emailTextField, Localizations::GetNewsLetterRegistrationPopupTextfieldLabel(), MAX_ADDRESS_LENGTH);
    }
    SetTitle(Localizations::GetNewsLetterRegistrationPopupHeader());
    const engine::Camera* camera = engine::Camera::Main();
    // Without a main camera the popup is placed as if the camera stood at z 0. With one at z -10
    // it stands at -10 + 5 = -5.
    const double cameraZ = camera ? camera->transform().Position().z : 0;
    Present({0, HEIGHT, cameraZ + CAMERA_DISTANCE},
            {closeButton, confirmButton, emailTextField ? emailTextField->bg : nullptr});
}

void NewsletterRegistrationPopup::OnBeganTouch(const GenericTouch& touch, int) {
    if (!acceptInput || !emailTextField) return;
    if (emailTextField->HitByTouch(touch)) {
        emailTextField->Activate(true);
    } else if (confirmButton && TouchHitSceneObject(touch, confirmButton.Get())) {
        // Switched off before the check, so a second tap during the closing delay cannot send the
        // address twice.
        acceptInput = false;
        emailTextField->Activate(false);
        PressButton(*confirmButton);
        if (ValidateEmailAddress(emailTextField->GetUserInputString())) StartRoutine("WaitAndClose", WaitAndClose());
    } else if (closeButton && TouchHitSceneObject(touch, closeButton.Get())) {
        emailTextField->Activate(false);
        PressButton(*closeButton);
        CloseAway();
    }
}

// Needs `emailTextField`, which `OnBeganTouch` has tested. Both failing paths set `acceptInput`
// again so that the player can correct the entry.
bool NewsletterRegistrationPopup::ValidateEmailAddress(const std::string& address) {
    if (address.empty()) {
        emailTextField->OnValidationFailed(Localizations::GetNewsLetterRegistrationError_NoInput());
        acceptInput = true;
        return false;
    }
    if (emailValidiation.Matches(address)) {
        emailTextField->OnValidationSucceeded();
        Subscribe(address);
        return true;
    }
    emailTextField->OnValidationFailed(Localizations::GetNewsLetterRegistrationError_InvalidInput());
    acceptInput = true;
    return false;
}

void NewsletterRegistrationPopup::Subscribe(const std::string& address) {
    DatabaseConsistencyManager::Instance().RegisterEmail(address);
}

engine::Routine NewsletterRegistrationPopup::WaitAndClose() {
    co_await engine::Seconds(CLOSE_DELAY);
    CloseAway();
}

void NewsletterRegistrationPopup::OnDestroy() {
    PopupWindow::OnDestroy();
    // Compared first, so a popup that is not the current one leaves the reference alone.
    if (instance.Get() == this) instance = nullptr;
}

} // namespace game
