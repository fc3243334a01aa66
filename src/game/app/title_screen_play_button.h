#pragma once
/// The play button of the welcome screen: a tap on it grows it a little and opens the chapter selection,
/// once.

#include "game/app/touch_handler.h"

namespace game {

class TitleScreenPlayButton : public TouchHandler {
public:
    /// How much the button grows when pressed.
    static constexpr double PRESSED_SCALE = 1.15;

protected:
    void Start() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;

private:
    engine::Ref<engine::SceneObject> _sceneObject;
    bool clickable = true;
};

} // namespace game
