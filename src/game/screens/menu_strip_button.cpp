/*
 * Switches a button between two child objects, looked up by name once in `Awake` and checked for
 * null at each later use, so a button with only one look still works.
 */
#include "game/screens/menu_strip_button.h"

#include "engine/animation/tweens.h"
#include "engine/scene/scene_object.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/app/vantro_util.h"

namespace game {

REGISTER_COMPONENT(MenuStripButton);

void MenuStripButton::Awake() {
    selectedButton = VantroUtil::GetChildByName(object(), "Selected");
    unselectedButton = VantroUtil::GetChildByName(object(), "Unselected");
    // The unselected look is left as it was built; it is first switched by `Select`.
    if (selectedButton) selectedButton->SetActive(false);
}

void MenuStripButton::Select(bool select) {
    if (selectedButton) selectedButton->SetActive(select);
    if (unselectedButton) unselectedButton->SetActive(!select);
}

void MenuStripButton::ClickButton() {
    Select(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SFX::button_click);
    engine::Tweens::PunchScale(transform(), CLICK_PUNCH, CLICK_PUNCH_TIME);
}

} // namespace game
