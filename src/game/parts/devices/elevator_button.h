#pragma once
/// One side's button of the elevator. A body that hits it during a run presses it: the button sinks,
/// the hatch swings open for `OPEN_TIME` and shuts, and once nothing lies on the button any more it rises
/// and can be pressed again. A stop puts button and hatch back at once.
///
/// It sits on "__ButtonLogic", a collider below the moving "Button"; the side's root ("Normal" or
/// "Flipped") is three nodes up and holds "Hatch", a hinged body whose spring swings it.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
class HingeJoint;
class Transform;
struct Contact;
} // namespace engine

namespace game {

class InventionPart;

class ElevatorButton : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("buttonCheckOffset", buttonCheckOffset); }

    /// How far the button sinks, world units.
    static constexpr double PRESS_DEPTH = 0.15;
    /// How long it takes to sink, and to rise again, s.
    static constexpr double SLIDE_TIME = 0.6;
    /// The most it moves in a second, units/s.
    static constexpr double SLIDE_SPEED = 2;
    /// How far the hatch swings open, degrees (the flipped side swings the other way).
    static constexpr double OPEN_ANGLE = 135;
    /// How long the hatch stays open, and how long it is given to shut, s.
    static constexpr double OPEN_TIME = 3, CLOSE_TIME = 1.3;
    /// How often a button held down looks again whether it may rise, s.
    static constexpr double CLEAR_CHECK_INTERVAL = 0.1;
    /// Radius of the test for something lying on the button, world units.
    static constexpr double CHECK_RADIUS = 0.36;

    /// Height of the test above the button, world units.
    float buttonCheckOffset = 0.3f;

    /// Called by the elevator for each contact on its body.
    void OnElevatorCollisionEnter(const engine::Contact& contact);
    void SetHatchSpring(double targetPosition);
    void Open();
    void Close() { SetHatchSpring(0); }
    /// Whether nothing but the elevator itself lies above the button.
    bool IsButtonAreaClear() const;
    /// Hatch shut and the button free; a hard reset also stops the press and puts the button up at once.
    void Reset(bool isHardReset);
    bool IsTriggered() const { return _isTriggered; }

protected:
    void Start() override;

private:
    engine::Routine ButtonPressedRoutine();
    engine::Routine Slide(engine::Vec3 target);
    void OnStopInvention() { Reset(true); }

    engine::Ref<InventionPart> _myInventionPart;
    engine::Transform* _elevatorTransform = nullptr;
    engine::Transform* _button = nullptr;
    engine::Ref<engine::HingeJoint> _hatchSpring;
    engine::Ref<engine::Collider> _buttonCollider;
    engine::Vec3 _buttonOriginalPosition{0}, _buttonTargetPosition{0};
    bool _isTriggered = false;
};

} // namespace game
