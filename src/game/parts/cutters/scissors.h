#pragma once
/// A pair of scissors hung where they are put. Each blade is a body of its own, hinged at the pivot
/// ("CenterpiecePivot/Top" and "CenterpiecePivot/Bottom"). In a run a blow on a handle ring, or the
/// blades drifting within `_manualTrigDist` of each other, switches on the spring between the blades
/// (the `SpringJoint` on the bottom blade), which snaps them shut; once shut within `_targetDist` they
/// cut every rope whose straight line passes between them ("Trigger/ScissorsCutArea") and tell the hub,
/// so that cuttable objects there are cut too. They cut once per run; the stop opens them again.
///
/// The flipped scissors have their own blades, drawn pointing left; the cutting area is mirrored.

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Rigidbody;
class SceneObject;
class SpringJoint;
class Transform;
} // namespace engine

namespace game {

class InventionPart;

class Scissors : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Blade distance that switches the spring on, world units: a little less than the open blades' gap.
    static constexpr double _manualTrigDist = 0.6;
    /// Blade distance that cuts: the blades are shut.
    static constexpr double _targetDist = 0.08;
    /// The template of the area that cuts ropes, placed by its own position from the pivot.
    static constexpr const char* CUT_AREA = "Trigger/ScissorsCutArea";
    /// The snip's pitch, a little different each time.
    static constexpr float CUT_PITCH_LOW = 0.9f, CUT_PITCH_HIGH = 1.1f;

    /// The spring's strength while closing, N per unit.
    float scissorSpringStrength = 1000;
    bool hasCut = false;

    /// Switches the closing spring on; once until the next reset.
    void TriggeredScissorsManually();
    void ResetScissors();
    /// Shuts on the ropes between the blades.
    void Cut();
    bool IsTriggered() const { return _triggered; }
    /// The straight distance between the check points on the two blades.
    double BladeDistance() const;
    engine::SceneObject* Top() const { return top.Get(); }
    engine::SceneObject* Bottom() const { return bottom.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    void OnStopInventionEvent() { ResetScissors(); }
    void OnCutObject(engine::SceneObject* cuttedObject, engine::SceneObject* cuttpreformingObject);
    static void PlayCutSound();

    engine::Ref<engine::SceneObject> bottom, top;
    engine::Transform* _transform = nullptr;
    engine::Ref<engine::SceneObject> _checkPointTop, _checkPointBottom, _rotatingTransform;
    bool _triggered = false;
    engine::Ref<engine::SpringJoint> _scissorSpring;
    engine::Ref<InventionPart> _myInventionPart;
};

} // namespace game
