/*
 * Keeps one flag both in toggleValue and, as 1 or 0, in the preference store. Init must run once
 * the key and the default are set, since it reads the store and loads both pictures; after that
 * each click flips the flag, shows it, stores it and reports it to the side menu.
 */
#include "game/screens/toggle_button.h"

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "game/screens/menu_strip.h"

namespace game {

REGISTER_COMPONENT(ToggleButton);

namespace {
// GUI art is baked at two pixels a unit.
constexpr double PIXELS_PER_UNIT = 2;

engine::Sprite Load(std::string_view name) {
    engine::Sprite sprite;
    sprite.texture = engine::Texture::Load(name);
    sprite.pixelsPerUnit = PIXELS_PER_UNIT;
    return sprite;
}
} // namespace

void ToggleButton::Describe(engine::Fields& fields) {
    fields("preferencesKey", preferencesKey)("defaultToggleValue", defaultToggleValue);
}

void ToggleButton::Init() {
    const engine::Preferences& preferences = engine::Engine::Current().preferences();
    // Only a stored 1 counts as on; a stored 2 would read as off, even with a default of true.
    toggleValue = preferences.GetInt(preferencesKey, defaultToggleValue ? 1 : 0) == 1;
    spriteRenderer = object().GetComponent<engine::SpriteRenderer>();
    toggleOn = Load(ON_SPRITE);
    toggleOff = Load(OFF_SPRITE);
    ShowValue();
}

void ToggleButton::ShowValue() {
    if (spriteRenderer) spriteRenderer->sprite = toggleValue ? toggleOn : toggleOff;
}

void ToggleButton::OnButtonClick() {
    toggleValue = !toggleValue;
    ShowValue();
    ApplyButtonEffectClickSound();
    engine::Preferences& preferences = engine::Engine::Current().preferences();
    preferences.SetInt(preferencesKey, toggleValue ? 1 : 0);
    preferences.Save();
    // The menu is told last, when the new value is already stored.
    if (MenuStrip::instance) MenuStrip::instance->OnClickedSettingsButton(object().Name(), toggleValue);
}

} // namespace game
