#pragma once
/// Makes the app root from the template "_GameController" when its scene is created, unless it exists.
/// Every scene that needs the root carries one.

#include "engine/scene/component.h"

namespace game {

class GameControllerInitializer : public engine::Component {
public:
    static constexpr const char* ROOT_NAME = "_GameController";

protected:
    void Awake() override;
};

} // namespace game
