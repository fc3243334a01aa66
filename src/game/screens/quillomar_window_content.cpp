/*
 * Turns a touch on one of four buttons into an action that runs later, through a single waiting
 * slot, performButtonActionOnPGUnlock. OnBeganTouch fills the slot; then either the parental
 * gate's event or, with the gate open or absent, a short routine leads to OnParentalGateUnlocked,
 * which performs the action and empties the slot. While the slot is filled, further touches are
 * ignored. In the DODARERO edition the buttons are switched off and get no captions.
 */
#include "game/screens/quillomar_window_content.h"

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/browser.h"
#include "engine/scene/scene_object.h"
#include "game/app/base_components_settings.h"
#include "game/app/metro.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/online/newsletter_registration_popup.h"
#include "game/screens/localizations.h"
#include "game/screens/maker_pages.h"
#include "game/screens/menu_strip.h"
#include "game/screens/menu_text_box.h"
#include "game/screens/parental_gate.h"

namespace game {

REGISTER_COMPONENT(QuillomarWindowContent);

namespace {
bool IsDodarero() { return BaseComponentsSettings::appSuffix == BaseComponentsSettings::AppSuffix::DODARERO; }
/// The page asks for support from the settings.
constexpr std::string_view SUPPORT_SCENE = "settings";
} // namespace

void QuillomarWindowContent::Describe(engine::Fields& fields) {
    WindowContent::Describe(fields);
    fields("facebookButton", facebookButton)("newsletterButton", newsletterButton)("supportButton", supportButton)(
        "privacyPolicyButton", privacyPolicyButton);
}

void QuillomarWindowContent::Start() {
    WindowContent::Start();
    // Without a gate there is nothing to subscribe to, and OnBeganTouch takes the delayed path
    // instead.
    if (MenuStrip* strip = MenuStrip::instance; strip && strip->parentalGate) {
        strip->parentalGate->onGateUnlocked.Subscribe(this, &QuillomarWindowContent::OnParentalGateUnlocked);
        strip->parentalGate->onEntryAttemptCompleted.Subscribe(
            this, &QuillomarWindowContent::OnParentalGateEntryAttemptCompleted);
    }
    if (IsDodarero()) {
        for (const auto& button : {facebookButton, newsletterButton, supportButton, privacyPolicyButton})
            if (button) button->SetActive(false);
        return;
    }
    fbButtonText = AddCaption(facebookButton.Get(), Localizations::GetSettingsFacebookButtonText());
    newsletterButtonText = AddCaption(newsletterButton.Get(), Localizations::GetSettingsNewsletterText());
    supportButtonText = AddCaption(supportButton.Get(), Localizations::GetSettingsSupportText());
    ppButtonText = AddCaption(privacyPolicyButton.Get(), Localizations::GetSettingsPrivacyPolicyText());
}

// Gives null when the button or the box is missing, so the result can be stored unchecked as long
// as later users test it, as LocalizeContent does. The caption hangs at the origin of the button's
// "TextBoxAnchor", or of the button itself if it has no such child.
engine::Ref<MenuTextBox> QuillomarWindowContent::AddCaption(engine::SceneObject* button, const std::string& text) {
    if (!button) return nullptr;
    MenuTextBox* caption =
        MenuTextBox::Create(CAPTION_SIZE, text, MenuTextBoxTextStyle::CookiesMultiRowLabel, CAPTION_CHARACTER_SIZE);
    if (!caption) return nullptr;
    caption->AddDropShadow(CAPTION_SHADOW);
    engine::Transform* anchor = button->transform().Find("TextBoxAnchor");
    caption->transform().SetParent(anchor ? anchor : &button->transform());
    caption->transform().SetLocalPosition(engine::Vec3(0));
    return caption;
}

void QuillomarWindowContent::Activate(bool activate) {
    // Showing or hiding the window drops an action that still waits, so a gate passed later does
    // not carry out a touch from an earlier visit.
    performButtonActionOnPGUnlock = ButtonAction::None;
    isActive = activate;
    object().SetActive(activate);
    if (!IsDodarero()) LocalizeContent();
}

void QuillomarWindowContent::LocalizeContent() {
    // The table holds the functions, not their texts, so a text is fetched only for a caption that
    // exists, and in the language of that moment.
    const std::pair<const char*, std::pair<MenuTextBox*, std::string (*)()>> captions[] = {
        {"fbButtonText", {fbButtonText.Get(), &Localizations::GetSettingsFacebookButtonText}},
        {"newsletterButtonText", {newsletterButtonText.Get(), &Localizations::GetSettingsNewsletterText}},
        {"supportButtonText", {supportButtonText.Get(), &Localizations::GetSettingsSupportText}},
        {"ppButtonText", {ppButtonText.Get(), &Localizations::GetSettingsPrivacyPolicyText}},
    };
    for (const auto& [name, caption] : captions) {
        if (!caption.first) continue;
        engine::Log::Debug("{}", name);
        caption.first->UpdateText(caption.second());
    }
}

void QuillomarWindowContent::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    MenuStrip* strip = MenuStrip::instance;
    // The slot is occupied from the touch until the gate answers or the delay ends, so a double
    // tap can neither start a second action nor replace the first.
    if (!strip || strip->IsClosedOrClosing() || performButtonActionOnPGUnlock != ButtonAction::None ||
        waitingToPerformButtonAction)
        return;
    engine::SceneObject* hit = Raycast(touch, TOUCH_RAY_DEPTH);
    if (!hit) return;
    // hit is not null from here on, so an empty button reference can never match it. A hit on
    // anything but the four buttons leaves None and ends the touch without sound or punch.
    ButtonAction action = ButtonAction::None;
    if (hit == facebookButton.Get())
        action = ButtonAction::GoToFaceBook;
    else if (hit == newsletterButton.Get())
        action = ButtonAction::GoToNewsletterRegistration;
    else if (hit == supportButton.Get())
        action = ButtonAction::GoToSupportPage;
    else if (hit == privacyPolicyButton.Get())
        action = ButtonAction::GoToPrivacyPolicyPage;
    if (action == ButtonAction::None) return;

    targetButton = hit;
    // Filled before TryEnter is called, so that an answer raised from inside that call would
    // already find the action.
    performButtonActionOnPGUnlock = action;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SFX::button_click);
    engine::Tweens::PunchScale(hit->transform(), BUTTON_PUNCH, BUTTON_PUNCH_TIME);

    ParentalGate* gate = strip->parentalGate.Get();
    if (gate && gate->IsLocked()) {
        // An attempt that is still ending (its box closing) starts no new one and would never answer:
        // then the touch is dropped, and the next one asks again.
        const bool busy = gate->EntryRoutineInProgress();
        gate->TryEnter();
        if (busy) performButtonActionOnPGUnlock = ButtonAction::None;
        return;
    }
    // TryEnter is not called on this path, so the routine stands in for the gate's answer. It
    // waits ACTION_DELAY, 0.1 s, which is half of the punch's 0.2 s.
    waitingToPerformButtonAction = true;
    StartRoutine("PerformAfterDelay", PerformAfterDelay());
}

engine::Routine QuillomarWindowContent::PerformAfterDelay() {
    co_await engine::Seconds(ACTION_DELAY);
    OnParentalGateUnlocked();
}

// Reached from the gate's event and from PerformAfterDelay, so both paths share the check and the
// cleanup. The gate belongs to the strip and can be passed for another window's button; then the
// slot holds None and Perform does nothing. Performing comes first, because emptying the slot
// would lose the action.
void QuillomarWindowContent::OnParentalGateUnlocked() {
    if (isActive) Perform(performButtonActionOnPGUnlock);
    waitingToPerformButtonAction = false;
    performButtonActionOnPGUnlock = ButtonAction::None;
}

// Empties the slot whatever the result, since a failed attempt must free the buttons for the next
// touch. After a passed attempt the action runs only if onGateUnlocked was raised before this
// event.
void QuillomarWindowContent::OnParentalGateEntryAttemptCompleted(bool) {
    performButtonActionOnPGUnlock = ButtonAction::None;
}

void QuillomarWindowContent::Perform(ButtonAction action) {
    engine::Browser& browser = engine::Engine::Current().browser();
    switch (action) {
    case ButtonAction::GoToFaceBook:
        // GoToFaceBook leads to the maker's home page, not to a page of its own.
        browser.Open(MakerPages::HomePage());
        break;
    case ButtonAction::GoToSupportPage:
        browser.Open(MakerPages::SupportPage(SUPPORT_SCENE));
        break;
    case ButtonAction::GoToPrivacyPolicyPage:
        OpenPrivacyPolicy();
        break;
    case ButtonAction::GoToNewsletterRegistration:
        GoToNewsletterSignup();
        break;
    case ButtonAction::None:
        break;
    }
}

void QuillomarWindowContent::GoToNewsletterSignup() { NewsletterRegistrationPopup::Show(); }

void QuillomarWindowContent::OpenPrivacyPolicy() {
    // The Windows-store build hands the page to its host; every other build, and one whose store
    // component is missing, opens the page itself.
    if (Metro* metro = BaseComponentsSettings::metro.Get()) {
        metro->Run();
        return;
    }
    engine::Engine::Current().browser().Open(MakerPages::PrivacyPolicyPage());
}

} // namespace game
