#pragma once
/// The level designers' panel, only in the development environment (`COGWRIGHTS_DEV=1`): three fingers
/// on the screen, or the F10 key, open it for the rest of the scene. Its checkbox switches developer level
/// editing (`SceneTransitionManager::canDevEditLevelScenes`): the tray then offers every part, 99 of
/// each, and the developer save button shows beside the tick.
///
/// Outside the development environment the panel removes itself as it is made.

#include "engine/core/object.h"
#include "game/app/touch_handler.h"

namespace engine {
class SceneObject;
}

namespace game {

class DevPanelInventionEdit : public TouchHandler {
public:
    static constexpr int OPEN_FINGERS = 3;
    /// Stands in for three fingers where there is no touch screen.
    static constexpr const char* OPEN_KEY = "F10";

    void Describe(engine::Fields& fields) override;

    bool IsActivated() const { return activated; }

    /// The checkbox's touch area, its tick mark, the panel's contents and the developer save button.
    engine::Ref<engine::SceneObject> editLevelCheckBox, editLevelCheck, content, saveButton;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;

private:
    void ShowFlag();

    bool activated = false;
};

} // namespace game
