#pragma once
/// The side menu's language button: the flag of the current language, framed while the language
/// window shows. It follows every change of language.

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/screens/language.h"
#include "game/screens/menu_strip_button.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class MenuStripLanguageButton : public MenuStripButton {
public:
    /// Frames the flag, or not; the flag itself always shows.
    void Select(bool select) override;
    /// Puts the flag of `language` and the frame on the button.
    void LoadSpritesForLanguage(Language language);
    void OnLanguageChanged(Language language) { LoadSpritesForLanguage(language); }

    engine::Sprite selectedSprite, unselectedSprite;
    engine::Ref<engine::SpriteRenderer> selectedSpriteRenderer, unselectedSpriteRenderer;

protected:
    void Awake() override;
};

} // namespace game
