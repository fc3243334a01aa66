#pragma once
/// The developers' save button of an older editor. A scene that still holds one gets a warning, and the
/// button removes itself when it starts.

#include "game/app/touch_handler.h"

namespace game {

class DevInventionSave : public TouchHandler {
protected:
    void Start() override;
};

} // namespace game
