#pragma once
/// The music button: a brass button with a note that switches the music on or off, and shows its child
/// "Off" (a red stroke across the note) while the music is off. It sits on the chapter screen and on the
/// editor's function menu; elsewhere, and while the function menu is in, it does nothing.

#include "game/app/touch_handler.h"

namespace engine {
class SceneObject;
}

namespace game {

class SoundGuy : public TouchHandler {
public:
    /// In the workshop, where the menu's buttons are smaller, it shrinks by this much...
    static constexpr double EDIT_SCALE = 0.75;
    /// ...and moves this far down, in its parent's units, to stay clear of the first button.
    static constexpr double EDIT_DROP = 20;
    /// How much a press punches its scale, and for how long (s).
    static constexpr double PUNCH = 0.25;
    static constexpr double PUNCH_TIME = 0.5;

protected:
    void Start() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;

private:
    engine::SceneObject* _sceneObject = nullptr;
    engine::SceneObject* off = nullptr;
};

} // namespace game
