/*
 * Loads the frame and flag sprites into the two children that the base class finds, once in
 * `Awake` and again at each language change the configuration announces.
 */
#include "game/screens/menu_strip_language_button.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/screens/language_button.h"
#include "game/screens/menu_strip_config.h"

namespace game {

REGISTER_COMPONENT(MenuStripLanguageButton);

void MenuStripLanguageButton::Awake() {
    MenuStripButton::Awake();
    // The flag sits on the unselected child, and `Select` here never touches that child, so it has
    // to be made active once at the start.
    if (unselectedButton) unselectedButton->SetActive(true);
    if (selectedButton) selectedSpriteRenderer = selectedButton->GetComponent<engine::SpriteRenderer>();
    if (unselectedButton) unselectedSpriteRenderer = unselectedButton->GetComponent<engine::SpriteRenderer>();
    MenuStripConfig& config = MenuStripConfig::Instance();
    LoadSpritesForLanguage(config.LanguageUsed());
    config.onLanguageChanged.Subscribe(this, &MenuStripLanguageButton::OnLanguageChanged);
}

// Does not call the base version, which would hide the flag whenever the frame shows;
// `ClickButton` reaches this override through the virtual call.
void MenuStripLanguageButton::Select(bool select) {
    if (selectedButton) selectedButton->SetActive(select);
}

void MenuStripLanguageButton::LoadSpritesForLanguage(Language language) {
    selectedSprite = LanguageButton::LoadSprite(LanguageButton::ActiveSprite(), selectedSpriteRenderer.Get());
    unselectedSprite = LanguageButton::LoadSprite(LanguageButton::FlagSprite(LanguageButton::FlagCode(language)),
                                                  unselectedSpriteRenderer.Get());
    if (selectedSpriteRenderer) selectedSpriteRenderer->sprite = selectedSprite;
    if (unselectedSpriteRenderer) unselectedSpriteRenderer->sprite = unselectedSprite;
}

} // namespace game
