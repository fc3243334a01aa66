/*
 * Builds one flag of the language grid and reacts when it is chosen. `language` must be set before
 * Init, which finds the frame child, loads both pictures and sizes the collider from the flag's
 * own. A click frames this flag and hands its language to the shared MenuStripConfig; taking the
 * frame off the other flags is left to the caller.
 */
#include "game/screens/language_button.h"

#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "game/screens/menu_strip_config.h"

#include <fmt/format.h>

namespace game {

REGISTER_COMPONENT(LanguageButton);

// The codes are parts of picture names, not ISO codes: Japanese is "jp" and Chinese "ch". English
// has no case of its own and takes the default.
std::string_view LanguageButton::FlagCode(Language language) {
    switch (language) {
    case Language::Swedish:
        return "se";
    case Language::German:
        return "de";
    case Language::Spanish:
        return "es";
    case Language::French:
        return "fr";
    case Language::Italian:
        return "it";
    case Language::Portuguese:
        return "pt";
    case Language::Russian:
        return "ru";
    case Language::Korean:
        return "ko";
    case Language::Japanese:
        return "jp";
    case Language::Chinese:
        return "ch";
    default:
        return "en";
    }
}

std::string LanguageButton::FlagSprite(std::string_view flagCode) {
    return fmt::format("{}SettingsFlag_{}", FLAGS, flagCode);
}

std::string LanguageButton::ActiveSprite() { return FlagSprite("Active"); }

engine::Sprite LanguageButton::LoadSprite(const std::string& name, const engine::SpriteRenderer* like) {
    engine::Sprite sprite;
    if (like) sprite = like->sprite;
    sprite.texture = engine::Texture::Load(name);
    // The copied rect belongs to the texture of `like`, so it is cleared for the new one.
    sprite.rect = {};
    return sprite;
}

// `buttonActive` must be set by now; without it the frame's picture is loaded with default
// settings.
void LanguageButton::LoadButtonSprites(std::string_view flagCode) {
    const auto* overlay = buttonActive ? buttonActive->GetComponent<engine::SpriteRenderer>() : nullptr;
    activeButton = LoadSprite(ActiveSprite(), overlay);
    inactiveButton = LoadSprite(FlagSprite(flagCode), GetComponent<engine::SpriteRenderer>());
}

void LanguageButton::Init() {
    buttonActive = transform().ChildCount() > 0 ? &transform().Child(0).object() : nullptr;
    LoadButtonSprites(FlagCode(language));
    if (auto* flag = GetComponent<engine::SpriteRenderer>()) flag->sprite = inactiveButton;
    if (buttonActive)
        if (auto* overlay = buttonActive->GetComponent<engine::SpriteRenderer>()) overlay->sprite = activeButton;
    // The frame is only ever switched off here: the current language's flag keeps the state its
    // template gave it.
    if (language != MenuStripConfig::Instance().LanguageUsed()) SelectButton(false);
    auto& collider = object().AddComponent<engine::BoxCollider>();
    const engine::Vec2 size = inactiveButton.Size();
    collider.size = {size.x, size.y, 1};
}

void LanguageButton::SelectButton(bool select) {
    if (buttonActive) buttonActive->SetActive(select);
}

void LanguageButton::OnButtonClick() {
    SelectButton(true);
    ApplyButtonEffectClickSound();
    MenuStripConfig::Instance().UpdateGlobalLanguageSetting(language);
}

} // namespace game
