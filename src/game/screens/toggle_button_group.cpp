/*
 * Makes a label from the settings window's label template and empties the list of buttons;
 * LocalizeLabel is asked for the wording only while the label is empty, so one set beforehand is
 * kept.
 */
#include "game/screens/toggle_button_group.h"

#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/screens/settings_menu_button.h"
#include "game/screens/settings_window_content.h"

namespace game {

REGISTER_COMPONENT(ToggleButtonGroup);

void ToggleButtonGroup::CreateButtonGroup() {
    if (label.empty()) LocalizeLabel();
    if (engine::SceneObject* made = engine::Templates::Instantiate(SettingsWindowContent::LABEL_TEMPLATE)) {
        labelTextMesh = made->GetComponent<engine::TextMesh>();
        if (labelTextMesh) labelTextMesh->text = label;
    }
    buttons.clear();
}

} // namespace game
