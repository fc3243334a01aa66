#pragma once
/// Brings a face to life: the pupils drift to a new point every 2 to 3 s and the eyes blink every 2 to
/// 4 s; the eyes follow a part the player holds, and in a run the nearest moving part that comes within
/// 5 units; the mouth smiles at a hero near by, gapes at a dangerous part, and stays agape while the
/// face's own part is frozen.
///
/// Heroes and level characters each make one on a child object shortly after they start and hand it
/// their face with `Init`:
///
///     EyeHandler& eyes = child.AddComponent<EyeHandler>();
///     eyes.Init(leftPupil, rightPupil, face, part, animator, eyesAnimator, mouthAnimator);
///
/// The face's art gives the frame animations "Blink" and "Neutral" to the eyes and "Neutral", "Smile" and
/// "Surprised" to the mouth. While the owner's state machine is in a busy state (anything but idling,
/// resetting, jumping, frozen or waiting) the face leaves the eyes and mouth to the state machine's clips.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Collider;
class SceneObject;
class SphereCollider;
class Transform;
} // namespace engine

namespace game {

class InventionPart;
class ObjectAnimator;
enum class FreezeState;

class EyeHandler : public engine::Component {
public:
    enum class MouthState { Neutral = 0, Smile = 1, Surprised = 2 };

    void Describe(engine::Fields& fields) override;

    /// Only the first call counts. The part may be none (logged); the animator may be none (then the face
    /// always animates).
    void Init(engine::Transform* eye1, engine::Transform* eye2, engine::Transform* eyeCenterish,
              InventionPart* inventionPart, engine::Animator* animator, ObjectAnimator* eyesObjectAnimator,
              ObjectAnimator* mouthObjectAnimator);

    /// Whether the owner's state machine lets the face play its own frames now.
    bool IsAllowAnimation() const;

    /// The farthest a pupil moves from its rest point, units.
    float eyeRadius = 0.06f;

    // ---- read by tests and by what the face is looked at from
    InventionPart* Target() const { return _targetIPart.Get(); }
    MouthState Mouth() const { return _mouthState; }
    bool IsFrozen() const { return _isFrozen; }
    bool IsInitialized() const { return _initialized; }
    engine::SphereCollider* SenseArea() const;

    /// How far around the face it notices parts, units.
    static constexpr double SENSE_RADIUS = 5;
    /// How fast the pupils drift to their next point, units/s.
    static constexpr double DRIFT_SPEED = 0.5;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnTriggerEntered(engine::Collider& other) override;

private:
    engine::Vec2 SightVector(const engine::Vec3& worldPoint) const;
    void PickRandomLookPoint();
    void ResetLook();
    double DistanceToTarget();
    void OnLookAt(InventionPart* part, float timeOut);
    void OnStopLookingAt(InventionPart* part);
    void OnFreeze(FreezeState state, InventionPart* part);
    void OnRunStartOrStop() { ResetLook(); }
    void EvaluateProximity();
    void UpdateMouth();
    void SetMouth(MouthState state);
    bool OwnerFlipped() const;
    void PlaceEye(engine::Transform* eye, const engine::Vec2& at) const;
    void DriftEye(engine::Transform* eye, const engine::Vec2& toward) const;
    engine::Routine BlinkRoutine();
    engine::Routine LookAboutRoutine();

    bool _initialized = false;
    engine::Ref<engine::SceneObject> _eye1, _eye2, _eyeCenterish;
    engine::Ref<InventionPart> _inventionPart;
    engine::Ref<InventionPart> _targetIPart;
    engine::Ref<engine::SceneObject> _lookAtTrans;
    double _distanceToTarget = -1;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<ObjectAnimator> _eyesObjectAnimator, _mouthObjectAnimator;
    bool _allowBlink = true, _allowLookAbout = true;
    float _resetLookTimeOut = -1;
    engine::Vec2 _eyeTargetPos{0};
    engine::Ref<engine::SphereCollider> _senseArea;
    bool _collidedThisFrame = false;
    /// The states of the owner's state machine in which the face plays its own frames.
    uint32_t idleLoopStateHash = 0, resetStateHash = 0, jumpUpStateHash = 0, jumpFallStateHash = 0, frozenStateHash = 0,
             awaitingIntructionStateHash = 0;
    std::vector<engine::Ref<engine::Collider>> _collidersInProximity;
    bool _isFrozen = false;
    MouthState _mouthState = MouthState::Neutral;
};

} // namespace game
