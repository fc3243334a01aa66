#pragma once
/// The save and load button of an older editor. A scene that still holds one gets a warning, and the
/// button removes itself when it starts.

#include "game/app/touch_handler.h"

namespace game {

enum class StorageState { SAVE = 0, LOAD = 1, RESET = 2, EDIT = 3 };

class StorageButton : public TouchHandler {
public:
    void Describe(engine::Fields& fields) override;

    StorageState storageState = StorageState::LOAD;

protected:
    void Start() override;
};

} // namespace game
