#pragma once
/// A picture button of the settings window: pressed, it tells the side menu its name.

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/screens/settings_menu_button.h"

#include <string>

namespace engine {
class SpriteRenderer;
}

namespace game {

class CustomButton : public SettingsMenuButton {
public:
    /// Shows `buttonSprite` on the object's renderer, with a collider as large, and takes the object's
    /// name as its own.
    void Init() override;
    void OnButtonClick() override;

    engine::Sprite buttonSprite;
    std::string buttonName;

private:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
};

} // namespace game
