#pragma once
/// What the standing and the hanging scale share: a moving point (the bowl, the hook) that a load pulls away
/// from the scale's rest point, a dial needle that shows how far (88 degrees empty, -88 at full travel),
/// and a stick that the scale shoots out sideways once the load reaches full travel. It shoots again only
/// after the point has come all the way back. The stick's pose and body are put back by the part at a stop.

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Rigidbody;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class InventionPart;

class WeighingScale : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// The needle's angle about z when empty, degrees; full travel turns it by SWEEP the other way.
    static constexpr double SWEEP = 176;

    /// The travel that counts as full, units.
    float _maxDistance = 0.5f;
    float _initialRotation = 88;

    /// The load's travel as a share of full travel, 0 to 1.
    float CurrentDistance() const { return _currentDistance; }
    bool IsStickEjected() const { return _isStickEjected; }
    /// Shoots the stick out sideways (away from the flipped side when flipped).
    void EjectStick();

protected:
    void Start() override;
    void Update() override;

    /// The object that moves under load, the needle and the stick's object, found when the scale starts.
    virtual engine::Transform* FindMovingPoint() = 0;
    virtual engine::Transform* FindMeter() = 0;
    virtual engine::Transform* FindStick() = 0;
    /// The stick's push, N·s.
    virtual double StickImpulse() const = 0;
    virtual void OnStartInventionEvent();

    engine::Ref<engine::Rigidbody> _stickRigidbody;

private:
    void OnStopInventionEvent();
    void UpdateMeter();
    void SetNeedle(double degrees);

    engine::Ref<engine::SceneObject> _movingTransform, _meterTransform;
    engine::Ref<InventionPart> iPart;
    float _currentDistance = 0;
    bool _isStickEjected = false;
};

} // namespace game
