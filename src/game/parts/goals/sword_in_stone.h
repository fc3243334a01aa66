#pragma once
/// The sword in the stone: its goal area is won only by the sword itself, pulled out and carried there.
/// The first `AreaGoal` below it is told so when it starts and at every run start and stop.
///
///     - SwordInStone: {sword: Sword}

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}

namespace game {

class SwordInStone : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("sword", sword); }

    engine::Ref<engine::SceneObject> sword;

    /// The goal area waits for the sword and nothing else.
    void SetupScipts();

protected:
    void Start() override;
};

} // namespace game
