#pragma once
/// One flag of the language window: the flag of its language, and as its first child the frame that
/// marks the chosen one. The grid tests the touches for all its flags; a flag never does.

#include "engine/render/sprite.h"
#include "game/screens/language.h"
#include "game/screens/settings_menu_button.h"

#include <string>
#include <string_view>

namespace engine {
class SceneObject;
class SpriteRenderer;
} // namespace engine

namespace game {

class LanguageButton : public SettingsMenuButton {
public:
    static constexpr std::string_view FLAGS = "MenuStrip/Settings/Flags/";

    /// The code a language's flag is named by ("se" for Swedish); "en" for a language the game does not
    /// offer.
    static std::string_view FlagCode(Language language);
    /// The flag of a language ("MenuStrip/Settings/Flags/SettingsFlag_se"), and the frame of the chosen one.
    static std::string FlagSprite(std::string_view flagCode);
    static std::string ActiveSprite();
    /// The picture `name`, at the density and pivot that `like` shows its own at (or the defaults).
    static engine::Sprite LoadSprite(const std::string& name, const engine::SpriteRenderer* like);

    /// Shows the flag of `language`, framed when it is the current one, and makes the flag hittable.
    void Init() override;
    /// Frames the flag, or not.
    void SelectButton(bool select) override;
    /// Frames the flag, clicks, and makes its language the current one.
    void OnButtonClick() override;
    void LoadButtonSprites(std::string_view flagCode);

    Language language = Language::English;
    engine::Ref<engine::SceneObject> buttonActive;
    engine::Sprite activeButton, inactiveButton;

protected:
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override {}
};

} // namespace game
