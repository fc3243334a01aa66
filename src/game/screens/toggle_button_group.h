#pragma once
/// A group of toggles under one label.

#include "game/screens/settings_menu_button_group.h"

namespace game {

class ToggleButtonGroup : public SettingsMenuButtonGroup {
public:
    /// Makes the label ("MenuStrip/Settings/SettingsLabel") and starts an empty list of buttons.
    void CreateButtonGroup() override;
};

} // namespace game
