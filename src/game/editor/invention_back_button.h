#pragma once
/// An older back button of the level scenes, replaced by the function menu's map button. A scene that
/// still holds one gets a warning, and the button removes itself when it starts.

#include "game/app/touch_handler.h"

namespace game {

class InventionBackButton : public TouchHandler {
protected:
    void Start() override;
};

} // namespace game
