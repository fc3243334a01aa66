#pragma once
/// A wooden catapult whose spoon arm is held down by a rope. The moment that rope is gone (cut, burnt
/// through by the laser) the arm is let go and a steady torque swings it up for the rest of the run,
/// throwing whatever lies in the spoon. Run start and stop hold the arm down again.
///
/// Each side of the part has its own arm body and rope; the flipped arm swings the other way.

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Rigidbody;
class SceneObject;
} // namespace engine

namespace game {

class Catapult : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// The throw's pitch, a little different each time.
    static constexpr float SHOOT_PITCH_LOW = 0.9f, SHOOT_PITCH_HIGH = 1.1f;

    engine::Ref<engine::Rigidbody> armRigidbody, armRigidbodyFlipped;
    engine::Ref<engine::SceneObject> rope, ropeFlipped;
    /// Strength of the swing: the torque each physics step is this times the step, N m.
    float forceOntheArm = 0;
    bool fired = false;

    /// Holds both arms frozen at their resting angle and clears `fired`.
    void ResetForcetoArm();
    /// Lets the arms go.
    void FireCatapult();
    /// The shown arm's torque for one step.
    void ApplyForceToArm();

protected:
    void Start() override;
    void Update() override;
    void Step() override;

private:
    void OnStartInvention() { ResetForcetoArm(); }
    void OnStopInvention() { ResetForcetoArm(); }

    int originalRigidbodyConstraints = 0;
};

} // namespace game
