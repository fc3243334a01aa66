/*
 * A tap on the button asks a yes-or-no question, a yes goes on to the parental gate, and a passed
 * gate opens the support page in the browser. The popup and the gate answer later through events,
 * so `pressed` stays set from the tap until one of these handlers ends the chain, and taps in
 * between are dropped.
 */
#include "game/online/support_button.h"

#include "engine/animation/tweens.h"
#include "engine/engine.h"
#include "engine/platform/browser.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/base_components_settings.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/screens/localizations.h"
#include "game/screens/maker_pages.h"
#include "game/screens/parental_gate.h"
#include "game/screens/popup_window.h"
#include "game/screens/yes_no_popup.h"

namespace game {

REGISTER_COMPONENT(SupportButton);

void SupportButton::Start() {
    TouchHandler::Start();
    if (BaseComponentsSettings::appSuffix == BaseComponentsSettings::AppSuffix::STEAM) {
        engine::SceneObject::Destroy(&object());
        return;
    }
    parentalGate = GetComponent<ParentalGate>();
    if (parentalGate)
        parentalGate->onEntryAttemptCompleted.Subscribe(this, &SupportButton::OnParentalGateEntryAttemtCompleted);
}

void SupportButton::OnBeganTouch(const GenericTouch& touch, int) {
    if (pressed || !PopupWindow::CanBeOpenend() || !TouchHitSceneObject(touch, &object())) return;
    pressed = true;
    engine::Tweens::PunchScale(transform(), PRESS_PUNCH, PRESS_PUNCH_TIME);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SFX::button_click);
    // No popup means no closing event, so `pressed` is released here; left set, it would block the
    // button for good.
    if (YesNoPopup* question = YesNoPopup::Open(Localizations::GetSettingsSupportText()))
        question->onPopupClosed.Subscribe(this, &SupportButton::OnYesNoPopupClosed);
    else
        pressed = false;
}

void SupportButton::OnYesNoPopupClosed(bool answer) {
    // Without a gate component the chain ends here even after a yes, and the page isn't opened.
    if (!answer || !parentalGate) {
        pressed = false;
        return;
    }
    parentalGate->TryEnter();
}

void SupportButton::OnParentalGateEntryAttemtCompleted(bool success) {
    if (success) GoToSupport();
    pressed = false;
    if (parentalGate) parentalGate->Lock();
}

void SupportButton::GoToSupport() { engine::Engine::Current().browser().Open(MakerPages::SupportPage(SUPPORT_SCENE)); }

} // namespace game
