#pragma once
/// A trapdoor of a level: during a run its board hangs on a hinge at its own origin. A latch, a stiff
/// spring toward level, holds it shut under a resting weight, even one standing tall in its middle; a
/// knock or a weight off its middle that turns it past `openAngle` springs the latch, and from then on
/// the board swings freely until the run stops. Outside a run there is no hinge and it holds still.

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class HingeJoint;
}

namespace game {

class PlatformHatch : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    engine::HingeJoint* Hinge() const { return _hingeJoint.Get(); }
    /// Whether the latch has let the board go in this run.
    bool IsOpen() const { return _open; }

    /// The latch's hold, N*m per radian. A body of mass m whose middle stands h above the pin tips the
    /// board with m * 9.81 * h per radian: the penguin's 1.5 kg at 0.6 needs 9, so 40 holds it with room.
    double latchSpring = 40;
    /// N*m*s per radian: enough that a held board does not ring after a landing.
    double latchDamper = 2;
    /// Degrees turned at which the latch lets go. A bath ball resting 0.8 off the middle turns the held
    /// board by about 3.4; the penguin standing 0.1 off it, by 2.7.
    double openAngle = 3;

protected:
    void Start() override;
    void Step() override;

private:
    void OnStartInventionEvent();
    void OnStopInventionEvent();

    engine::Ref<engine::HingeJoint> _hingeJoint;
    bool _open = false;
};

} // namespace game
