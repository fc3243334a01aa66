#pragma once
/// A trapdoor of a level: during a run its board hangs on a hinge at its own origin and swings open under
/// a weight; outside a run there is no hinge and it holds still.

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class HingeJoint;
}

namespace game {

class PlatformHatch : public engine::Component {
public:
    void Describe(engine::Fields&) override {}
    engine::HingeJoint* Hinge() const { return _hingeJoint.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnStartInventionEvent();
    void OnStopInventionEvent();

    engine::Ref<engine::HingeJoint> _hingeJoint;
    bool _subscribed = false;
};

} // namespace game
