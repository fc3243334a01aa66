#pragma once
/// The elevator: a box with a push button on top and a sprung hatch. It sits on the part's root beside
/// the body whose contacts it hears, and hands each contact to the button of the side on show
/// (`ElevatorButton`, under "Normal" and under "Flipped").

#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <array>

namespace engine {
class SceneObject;
}

namespace game {

class ElevatorButton;

class Elevator : public engine::Component {
public:
    /// Where each side's button logic is, below the part.
    static constexpr const char* NORMAL_BUTTON = "Normal/ElevatorBox/Button/__ButtonLogic";
    static constexpr const char* FLIPPED_BUTTON = "Flipped/ElevatorBox/Button/__ButtonLogic";

    /// The button of the normal side, then of the flipped side (either may be missing).
    ElevatorButton* Button(size_t side) const { return _elevatorButtons[side].Get(); }

protected:
    void Start() override;
    void OnContactBegan(const engine::Contact& contact) override;

private:
    std::array<engine::Ref<ElevatorButton>, 2> _elevatorButtons;
    std::array<engine::Ref<engine::SceneObject>, 2> _buttons;
};

} // namespace game
