#pragma once
/// A basketball hoop with a score board: when a ball drops through its own goal area and wins the level,
/// the board counts the basket and the crowd cheers. A stop clears the board.
///
/// Children, by name: "Display" (a state machine with the triggers "Animate" and "Reset") and
/// "GoalArea" (an `AreaGoal`).

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace game {

class AreaGoal;
class InventionPart;

class BasketCase : public engine::Component {
protected:
    void Start() override;

private:
    void OnGoalAchived(InventionPart* part);
    void OnStopInvention();

    engine::Ref<engine::Animator> _animator;
    engine::Ref<AreaGoal> _basketCaseAreaGoal;
};

} // namespace game
