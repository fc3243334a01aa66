/*
 * Turns a touch that begins on the button's own object into an OnButtonClick call; the click sound
 * and the scale punch are helpers that a derived button calls itself.
 */
#include "game/screens/settings_menu_button.h"

#include "engine/animation/tweens.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"

namespace game {

void SettingsMenuButton::OnBeganTouch(const GenericTouch& touch, int) {
    if (TouchHitSceneObject(touch, &object())) OnButtonClick();
}

void SettingsMenuButton::ApplyButtonEffectClickSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SFX::button_click);
}

void SettingsMenuButton::ApplyButtonEffectPunchScale() {
    engine::Tweens::PunchScale(transform(), CLICK_PUNCH, CLICK_PUNCH_TIME);
}

} // namespace game
