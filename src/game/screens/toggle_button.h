#pragma once
/// A switch of the settings window for one flag in the preference store (1 on, 0 off): it shows the
/// stored value, or its default while none is stored, and a touch flips and stores it at once.

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/screens/settings_menu_button.h"

#include <string>
#include <string_view>

namespace engine {
class SpriteRenderer;
}

namespace game {

class ToggleButton : public SettingsMenuButton {
public:
    void Describe(engine::Fields& fields) override;

    static constexpr std::string_view ON_SPRITE = "MenuStrip/Settings/ToggleButtonOn";
    static constexpr std::string_view OFF_SPRITE = "MenuStrip/Settings/ToggleButtonOff";

    /// Reads the flag and shows it.
    void Init() override;
    void OnButtonClick() override;
    bool Value() const { return toggleValue; }

    std::string preferencesKey;
    bool defaultToggleValue = false;

private:
    void ShowValue();

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Sprite toggleOn, toggleOff;
    bool toggleValue = false;
};

} // namespace game
