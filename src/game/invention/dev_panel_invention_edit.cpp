/*
 * Keeps a panel closed until a gesture or key opens it, then lets its checkbox switch the level
 * editing flag. That flag is static in `SceneTransitionManager`, so the tick mark and the save
 * button are set from it and no copy is held here.
 */
#include "game/invention/dev_panel_invention_edit.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/platform/platform_settings.h"
#include "engine/scene/scene_object.h"
#include "game/app/scene_transition_manager.h"

namespace game {

REGISTER_COMPONENT(DevPanelInventionEdit);

void DevPanelInventionEdit::Describe(engine::Fields& fields) {
    fields("editLevelCheckBox", editLevelCheckBox)("editLevelCheck", editLevelCheck)("content", content)(
        "saveButton", saveButton)("activated", activated);
}

void DevPanelInventionEdit::Awake() {
    if (!engine::Engine::Current().settings().IsDevelopment()) engine::SceneObject::Destroy(&object());
}

void DevPanelInventionEdit::Start() {
    TouchHandler::Start();
    // The flag may already be on before this panel starts, so the tick is matched to it at once.
    ShowFlag();
    if (content) content->SetActive(false);
}

void DevPanelInventionEdit::Update() {
    if (!activated) {
        // Needs exactly three touches; four do not open the panel. Until it opens, the save button
        // is not handled either.
        if (engine::Input::TouchCount() != OPEN_FINGERS && !engine::Input::KeyDown(OPEN_KEY)) return;
        activated = true;
        if (content) content->SetActive(true);
    }
    // The save button hides itself when it first starts; it shows while level editing is on.
    if (saveButton && saveButton->IsActiveSelf() != SceneTransitionManager::canDevEditLevelScenes)
        saveButton->SetActive(SceneTransitionManager::canDevEditLevelScenes);
}

// A closed panel ignores touches, even those that would hit the checkbox.
void DevPanelInventionEdit::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    if (!activated || !TouchHitSceneObject(touch, editLevelCheckBox.Get())) return;
    SceneTransitionManager::canDevEditLevelScenes = !SceneTransitionManager::canDevEditLevelScenes;
    ShowFlag();
}

void DevPanelInventionEdit::ShowFlag() {
    if (editLevelCheck) editLevelCheck->SetActive(SceneTransitionManager::canDevEditLevelScenes);
}

} // namespace game
