#pragma once
/// A person or animal standing, sitting or sleeping in a level, that reacts to what happens to its part
/// during a run: it flinches when something hits it hard, flails when it has touched nothing for a while,
/// lies down when tipped over, stiffens when frozen, and cheers when the level's goal is reached.
///
/// Every reaction is a parameter of the character's animation state machine (bools "Hit", "InAir",
/// "Happy", "Freeze", "Lying" and the pose bools, triggers "Hit" and "Reset"); the hooks `Hit`, `InAir`,
/// `Happy`, `Idle`, `LayDown` and `InheritedStopEvent` let a subclass add a voice (`GeneralCharacter`).
/// Outside runs a character holds its still pose ("Freeze").

#include "engine/core/object.h"
#include "game/invention/advance_collision.h"

#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Animator;
class Collider;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class InventionPart;

class ObjectCharacter : public AdvanceCollision {
public:
    void Describe(engine::Fields& fields) override;

    /// Only the first call counts: the part, the face, the state machine (may be none), the pose flags and
    /// the colliders that can be hit (none or an empty list: all of them).
    void Init(InventionPart* part, engine::Transform* faceTransform, engine::Animator* stateMachine, bool sitting,
              bool standing, bool sleeping, bool crocodileBaby,
              const std::vector<engine::Ref<engine::Collider>>& hitColliders);

    void OnAdvancedCollisionEnter(const engine::Contact& contact) override { OnHitContact(contact); }
    void OnAdvancedCollisionStay(const engine::Contact& contact) override { OnHitContact(contact); }
    void OnAdvancedCollisionExit(const engine::Contact& contact) override;

    /// Cheer only when the goal is reached by this character's own part (set by the template).
    bool onlyBeHappyIfIAmTheCause = false;
    /// Time without contact before a character flails, s.
    float inAirDelayTimerLegacy = 0.7f;
    float initialAirDelayTimer = 0.7f;
    /// Seconds between two hits.
    float minHitInterval = 0.25f;
    /// Speed that makes a contact a hit, units/s: a ball rolling gently against a character is no hit.
    float minimumFallingVelocity = 3.337f;

    /// How long a partner stays remembered after its contact ended, s.
    static constexpr float CONTACT_MEMORY_TIME = 0.337f;
    /// What a character touches within this long of a run's start, s, it was already touching when the
    /// run began (its body wakes against the ground): remembered, but no knock.
    static constexpr double ALREADY_TOUCHING_TIME = 0.1;
    /// How long after its start a character gets its eyes, s.
    static constexpr double EYE_SETUP_DELAY = 0.1;
    /// A character tipped by more than this lies down, degrees.
    static constexpr double LYING_ANGLE = 30;

    InventionPart* Part() const { return inventionPart.Get(); }
    bool IsLyingDown() const { return isLyingDown; }

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

    // ---- hooks for a subclass's voice; empty here
    virtual void CheckLyingDown();
    virtual void ReactToFreezeBeam();
    virtual void LayDown() {}
    virtual void Idle() {}
    virtual void Hit() {}
    virtual void InAir() {}
    virtual void Happy() {}
    virtual void InheritedStopEvent() {}

    /// The cheer: the `Happy` hook's voice with the state machine's "Happy" pose.
    void Cheer();

    engine::Ref<InventionPart> inventionPart;
    engine::Ref<engine::Animator> animator;

private:
    void ResetAnimator();
    /// Gives a character with a face its `EyeHandler`, on a child of its own.
    void SetupEyeHandler();
    void WritePoseBools();
    /// A bool is written only when there is an active state machine and the value differs.
    void SetAnimatorBool(std::string_view name, bool value);
    /// A trigger is fired only when there is an active state machine.
    void FireAnimatorTrigger(std::string_view name);
    bool AnimatorIsActive() const;
    void OnHitContact(const engine::Contact& contact);
    bool PassesHitColliderTest(const engine::Contact& contact) const;
    static engine::SceneObject* PartnerKey(const engine::Collider& collider);
    bool IsFast(const engine::Contact& contact) const;
    void PlayHit();
    void GoInAir();
    void GoIdle();
    void OnGoalAchieved(InventionPart* part);
    void OnStartInvention();
    void OnStopInvention();
    void ClearContactMemory();
    /// The remembered time of a partner, or null.
    float* Remembered(const engine::SceneObject* partner);

    engine::Ref<engine::SceneObject> face; // the root of the face, for the eyes
    engine::Ref<engine::SceneObject> _animatorSceneObject;
    bool isStanding = false, isSitting = false, isSleeping = false, isCrocodileBabyChar = false;
    bool isLyingDown = false;
    /// The state machine's bool for the lying pose.
    static constexpr std::string_view _lyingDownState = "Lying";
    // Partners in contact and their remaining memory time, s, in the order they were met.
    std::vector<std::pair<engine::Ref<engine::SceneObject>, float>> colliderMem;
    std::vector<engine::Ref<engine::SceneObject>> removeColliderMem;
    float inAirDelayTimer = 0.7f;
    bool _isAllowHit = true;
    double lastHitTime = 0;
    double _runStartTime = 0;
    bool _initialized = false;
    std::vector<engine::Ref<engine::Collider>> _hitColliders;
    bool _isFrozen = false;
};

} // namespace game
