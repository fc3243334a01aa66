#pragma once
/// The music button: a touch switches the music off or on again, remembered across starts, and its child
/// "Off" shows while the music is off. It answers on the chapter screen, and in the editor while the
/// function menu is open; under the open side menu it cannot be hit.

#include "engine/core/object.h"
#include "game/app/touch_handler.h"

namespace engine {
class SceneObject;
}

namespace game {

class SoundGuy : public TouchHandler {
public:
    /// A press's punch of the button's scale.
    static constexpr engine::Vec3 CLICK_PUNCH{0.25, 0.25, 0};
    static constexpr double CLICK_PUNCH_TIME = 0.5; // s
    /// In the editor the button sits smaller on the function menu, and a little lower.
    static constexpr double EDITOR_SCALE = 0.75;
    static constexpr double EDITOR_DROP = 20;

    /// What the side menu announces: while it is open the button takes no touches.
    void OnMenuOpened(bool opened);

protected:
    void Start() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;

private:
    void ShowOff();

    engine::Ref<engine::SceneObject> off;
};

} // namespace game
