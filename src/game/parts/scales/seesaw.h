#pragma once
/// A seesaw: a plank that tips on its middle. While a run goes on its middle turns on a hinge to the world
/// at the pivot, with a little damping, up to 60 degrees one way (toward the side the drawing tips to);
/// outside a run there is no hinge and it holds still. The two sides of the part each have their own
/// middle, "Normal/Middle" and "Flipped/Middle".

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class HingeJoint;
class SceneObject;
} // namespace engine

namespace game {

class InventionPart;

class Seesaw : public engine::Component {
public:
    void Describe(engine::Fields&) override {}

    /// How far the middle may turn, degrees: 0 to 60 normal, -60 to 0 flipped.
    static constexpr double TILT_LIMIT = 60;
    /// The hinge's damping, N·m·s per radian: a tip is quick but does not bounce back.
    static constexpr double HINGE_DAMPER = 25;

    engine::HingeJoint* Hinge() const { return _seesawHinge.Get(); }

protected:
    void Start() override;

private:
    struct Limits {
        double min = 0, max = 0;
    };
    void OnStartInventionEvent();
    void OnStopInventionEvent();

    engine::Ref<InventionPart> _myInventionPart;
    engine::Ref<engine::HingeJoint> _seesawHinge;
    engine::Ref<engine::SceneObject> _seesawMiddle, _seesawMiddleFlipped;
    Limits _normalLimits, _flippedLimits;
};

} // namespace game
