#pragma once
/// A cage with a lever on its side. During a run, once the lever has been pushed round by more than 50
/// degrees against the cage, the hatch comes unlatched and swings open on its hinge, and whatever was
/// shut inside gets out. A stop latches the hatch again.
///
/// Children, by name: "Cage", "Lever" (turning on a hinge of its own) and "Hatch" (its `HingeJoint`
/// carries the latch as limits).

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class HingeJoint;
class SceneObject;
} // namespace engine

namespace game {

class ConsequenceCage : public engine::Component {
public:
    /// Limits of a hatch hinge, degrees.
    struct Limits {
        double min = 0, max = 0;
    };

    /// Unlatches the hatch, once.
    void Open();
    /// Latches the hatch again.
    void Reset();

    bool IsLocked() const { return _isLocked; }
    /// The angle between the lever and the cage, degrees.
    double LeverAngle() const;

    /// The lever must turn further than this to open the hatch, degrees.
    static constexpr double OPEN_LEVER_ANGLE = 50;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::SceneObject> _cage;
    engine::Ref<engine::SceneObject> _lever;
    engine::Ref<engine::HingeJoint> _hatchHinge;
    bool _isLocked = true;
    /// The hatch swings down by up to 115 degrees when open, and not at all while latched.
    Limits _openLimits{0, -115};
    Limits _lockedLimits{0, 0};
};

} // namespace game
