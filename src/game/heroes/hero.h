#pragma once
/// The base of the nine wind-up heroes. It has no power of its own: it decides when a hero's power goes
/// on and off and hands that to `ActivatePower` and `DeactivatePower`, which each hero gives a meaning.
///
/// A power goes on, while the hero's own part is not frozen, when
///  - a laser beam hits the hero (`hitByLazerEvent`);
///  - another part asks for it (`activateHeroPowerEvent`: a fire hero's blast, a wind hero's gust, an
///    alarm clock, a jack-in-the-box);
///  - in a run, before the goal, something solid touches the hero's head or body;
///  - a horn is blown within 7 units in front of it (`hornBlownEvent`).
/// It goes off when the hero's part freezes in a run or leaves play in a run. For its first 0.1 s a hero
/// hears nothing: then it gets its face (an `EyeHandler`) and learns its part.
///
/// A hero template holds, by these paths from its root (which carries the body, the `Animator` and the
/// `InventionPart`): "Normal/__PointOfGravity" (the centre of mass), the power colliders
/// "Normal/Body/HeadPivot/Head/__HeadCollider", "Normal/Body/__BodyCollider1" and
/// "Normal/Body/__BodyCollider2", and the face "Normal/Body/HeadPivot/Head/Face" with its frame-animated
/// "Eyes" (pupils at "Eyes/F0/_Neutral/EyeNormalLeft/Center/Pupil" and "...EyeNormalRight...") and
/// "Mouth". Its state machine has at least the trigger "Idle".

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "game/app/effect_random.h"

#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Collider;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class EyeHandler;
class InventionPart;
enum class FreezeState;

class Hero : public engine::Component {
public:
    /// The hero stands on something: a probe 0.65 down from the right edge of its foot line, then 0.8
    /// across to the left edge, in world axes whatever its facing, finds a solid collider of another object.
    virtual bool CheckGrounded();
    /// True when some hit is a solid collider that is not the hero's own.
    bool ContainsAHit(const std::vector<engine::RaycastHit>& hits) const;

    /// The face, once made (0.1 s after the start).
    EyeHandler* Eyes() const;
    /// The hero's part as activations know it: none for the first 0.1 s.
    InventionPart* ActivationPart() const;
    bool IsFrozenRecord() const { return isFrozen; }

    /// Whether a horn at `horn` (flipped: blowing to the left) reaches a hero standing at `hero`.
    static bool HornReaches(const engine::Vec2& horn, bool hornFlipped, const engine::Vec2& hero);

    /// Length of the downward probe of the ground test, units.
    static constexpr double HERO_GROUND_CHECK_Y = 0.65;
    /// Half the width of the ground test, units.
    static constexpr double HERO_GROUND_CHECK_HALF_X = 0.4;
    /// How long after its start a hero gets its face and hears activations, s.
    static constexpr double EYE_SETUP_DELAY = 0.1;

protected:
    void Awake() override;
    void Start() override;
    void OnContactBegan(const engine::Contact& contact) override;

    virtual void InitializeHeroPowerColliders();
    virtual void OnHitByLazer(InventionPart* iPart, engine::Collider* hitCollider);
    virtual void OnActivateHeroPowerEvent(InventionPart* iPart);
    virtual void OnActiveStatusEvent(bool isActivate, InventionPart* iPart);
    virtual void Frozen();
    virtual void Thawed();
    virtual void ActivatePower() {}
    virtual void DeactivatePower() {}
    /// The run's start and stop and a reached goal, as each hero gives them a meaning; the base
    /// subscribes them for every hero, after its own handlers, and ends them when the hero goes.
    virtual void OnStartInventionEvent() {}
    virtual void OnStopInventionEvent() {}
    virtual void BecomeHappyCauseLevelIsFinished(InventionPart* part) { (void)part; }

    /// The hero's own part, from its first frame on (`_myInventionPart` comes only 0.1 s later). Run
    /// handlers read flags through this, so that an early stop or start finds the part.
    InventionPart* OwnPart() const;
    /// Ends in the frame after the state machine's base layer is seen in the named state.
    engine::Routine AwaitAnimationState(std::string_view stateName);
    /// The flinch that opens a shot: the "Hit" trigger, then either the state machine's "Hit" state or
    /// `seconds`.
    engine::Routine Flinch(bool waitForState, float seconds);
    /// Sets the centre of mass of the hero's body to "Normal/__PointOfGravity" (z kept at 0 unless asked).
    void SetCenterOfMassFromPointOfGravity(bool withZ);
    /// Sets a trigger or bool only when there is a state machine.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    /// Gives `particles` the x-scale sign that points them the way the hero's part faces: heroes face
    /// by a mirrored root, which the particles already follow.
    void FaceForward(engine::Transform& particles) const;
    /// Plays and stops an effect while the sound manager exists.
    static void PlaySound(std::string_view key, float pitch = 1);
    static void StopSound(std::string_view key);

    engine::Ref<engine::SceneObject> _sceneObject;
    engine::Ref<EyeHandler> _eyeHandler;
    std::vector<engine::Ref<engine::Collider>> _powerColliders;
    engine::Ref<InventionPart> _myInventionPart;
    engine::Ref<engine::Animator> animator;
    bool isFrozen = false;
    bool inventionGoalAchieved = false;

private:
    void SetupEyeHandler();
    void OnInventionStart();
    void OnGoalAchievedEvent(InventionPart* part);
    void OnFreezeEvent(FreezeState state, InventionPart* part);
    void OnHornBlown(engine::Vec2 position, bool isFlipped);
    /// A power collider and a solid collider meet at this point.
    bool Counts(const engine::Collider* own, const engine::Collider* other) const;
};

} // namespace game
