#pragma once
/// A piston: a drive that turns its belt wheel only while its head is pushed in. Each push adds a burst
/// of speed that dies away by the wheel body's angular drag, a little every frame; its wheel hands its
/// turn on with strength 2, so it overrides plain wheels that turn the other way. An idle piston still
/// counts as a drive that holds its wheel still.
///
/// It sits on each side of its part ("Normal" and "Flipped"), each with its own head "PistonHead"; the
/// wheel "BeltWheel/Body" is shared by both sides, and its child "BeltWheelArrowFlipped" is the face that
/// shows the flipped side's arrow.

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "game/parts/drives/push_latch.h"

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class BeltConnector;
class InventionPart;

class Piston : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// The head counts as pushed in nearer than this to the wheel, and as let go beyond the second, units.
    static constexpr float TRIGGER_DISTANCE = 0.9f;
    static constexpr float RESET_DISTANCE = 0.92f;
    /// Drive speed a push adds, rad/s per second of the frame it happens in: about 67 at 60 frames.
    static constexpr float PUSH_FORCE = 4000;
    /// The piston's wheel wins against plain wheels that turn the other way.
    static constexpr int PISTON_STRENGTH = 2;

    engine::Ref<InventionPart> myInventionPart;
    /// This side shows the flipped arrow on the wheel.
    bool isTheFlippedPiston = false;

    void SetCorrectBeltGraphics();
    /// The wheel's drive direction from the part's side: clockwise unless flipped.
    void DetermineRotationDirection();
    void Reset();
    /// One push's worth of speed.
    void AddRotationalForce();

    BeltConnector* Wheel() const;
    float TargetForce() const { return _targetForce; }
    bool IsBeingPressed() const { return _headLatch.IsPushed(); }

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void OnStartInventionEvent();
    void OnStopInventionEvent();

    engine::Transform* _transform = nullptr;
    engine::Transform* _beltTrans = nullptr;
    engine::Ref<BeltConnector> _beltConnector;
    engine::Ref<engine::SceneObject> _beltFlippedGfx;
    engine::Transform* _buttonTrans = nullptr;
    float _currentDistance = 0;
    PushLatch _headLatch{TRIGGER_DISTANCE, RESET_DISTANCE};
    float _targetForce = 0;
    bool initialized = false;
};

} // namespace game
