/*
 * Sets up a clickable picture, reusing a renderer the object already has, and passes clicks on to
 * the side menu after the effects of the base class.
 */
#include "game/screens/custom_button.h"

#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/screens/menu_strip.h"

namespace game {

REGISTER_COMPONENT(CustomButton);

void CustomButton::Init() {
    spriteRenderer = object().GetComponent<engine::SpriteRenderer>();
    if (!spriteRenderer) spriteRenderer = &object().AddComponent<engine::SpriteRenderer>();
    spriteRenderer->sprite = buttonSprite;
    auto& collider = object().AddComponent<engine::BoxCollider>();
    const engine::Vec2 size = buttonSprite.Size();
    collider.size = {size.x, size.y, 1};
    // This is a copy: renaming the object after Init does not change the name that a click
    // reports.
    buttonName = object().Name();
}

void CustomButton::OnButtonClick() {
    ApplyButtonEffectClickSound();
    ApplyButtonEffectPunchScale();
    // Without a side menu the click still has its sound and punch.
    if (MenuStrip::instance) MenuStrip::instance->OnClickedSettingsButton(buttonName, true);
}

} // namespace game
