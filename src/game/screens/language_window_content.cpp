/*
 * Builds the grid on the first Activate, with the grid reference itself telling whether that has
 * happened.
 */
#include "game/screens/language_window_content.h"

#include "engine/scene/scene_object.h"
#include "game/screens/language_button_group.h"

namespace game {

REGISTER_COMPONENT(LanguageWindowContent);

// Makes a new grid at each call; the check in Activate is what keeps it to one.
void LanguageWindowContent::CreateContent() {
    engine::SceneObject& grid = engine::SceneObject::Create("LanguageButtonGroup", &transform());
    grid.transform().SetLocalPosition(engine::Vec3(0));
    languageButtonGroup = &grid.AddComponent<LanguageButtonGroup>();
    content = &grid;
    languageButtonGroup->CreateButtonGroup();
}

void LanguageWindowContent::Activate(bool activate) {
    if (!languageButtonGroup) CreateContent();
    if (languageButtonGroup) languageButtonGroup->object().SetActive(activate);
}

} // namespace game
