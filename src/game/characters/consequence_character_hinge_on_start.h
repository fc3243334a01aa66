#pragma once
/// Hangs a character on a hinge in the world for the length of a run, so that it swings when something
/// hits it and, with the spring on, swings back to where it stood. Outside runs there is no hinge.
///
///     - ConsequenceCharacterHingeOnStart:
///         hingeAtSceneObject: Feet      # its local position is the hinge's anchor
///         spring: 200
///         damper: 10

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class HingeJoint;
class SceneObject;
} // namespace engine

namespace game {

class ConsequenceCharacterHingeOnStart : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Its local position, taken as it stands in this object's own frame, is where the hinge holds.
    engine::Ref<engine::SceneObject> hingeAtSceneObject;
    bool useSpring = true;
    /// Pull back toward the rest angle, N*m per radian, and its damping, N*m*s per radian.
    float spring = 200;
    float damper = 10;
    bool useLimits = false;
    /// Degrees either way from the rest angle.
    float minLimit = 0, maxLimit = 0;

    /// The hinge of the current run, or null between runs.
    engine::HingeJoint* Hinge() const { return _hingeJoint.Get(); }

private:
    void Start() override;
    void OnStartInvention();
    void OnStopInvention();

    engine::Ref<engine::SceneObject> _sceneObject;
    engine::Ref<engine::HingeJoint> _hingeJoint;
};

} // namespace game
