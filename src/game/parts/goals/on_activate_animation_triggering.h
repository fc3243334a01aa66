#pragma once
/// Wins the level as soon as the animation state machine of its parent object sets the bool "Activate"
/// during a run: a camp fire that starts to burn, a flower that opens. It sits on a child of the animated
/// object, raises the goal at most once per run, and is armed again by every start and stop.

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace game {

class OnActivateAnimationTriggering : public engine::Component {
public:
    /// The bool of the parent's state machine that reaches the goal.
    static constexpr const char* ACTIVATE_PARAMETER = "Activate";

    bool InteriorGoalLogicLock() const { return interiorGoalLogicLock; }

protected:
    void Start() override;
    void Update() override;

private:
    void Rearm() { interiorGoalLogicLock = false; }

    engine::Ref<engine::Animator> _animator;
    bool interiorGoalLogicLock = false;
};

} // namespace game
