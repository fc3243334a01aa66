#pragma once
/// The finish line of a race: when its own goal area sees the winner through, the crowd cheers until
/// the run stops. Another goal of the level leaves it quiet.

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace game {

class AreaGoal;
class InventionPart;

class RaceGoal : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Kept for the template; the race goal goes by its own part instead.
    engine::Ref<AreaGoal> _basketCaseAreaGoal;

protected:
    void Start() override;

private:
    void OnGoalAchived(InventionPart* part);
    void OnStopInvention();

    engine::Ref<InventionPart> inventionPart;
};

} // namespace game
