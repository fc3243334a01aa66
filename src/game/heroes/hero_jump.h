#pragma once
/// The jumping hero: a green wind-up toy on a big spring. In a run it needs no setting off: whenever its
/// feet touch something solid and its 0.6 s pause is over it hops straight up, turns to face the way it
/// moves, and acts on what it took off from: a loose body is pushed at the point of contact (harder the
/// faster the hero landed), a part held in place is spun for a few steps. Standing on the ground it keeps
/// hopping. Activations (lasers, horns, blasts) mean nothing to it.

#include "game/heroes/hero.h"

namespace engine {
class CapsuleCollider;
class Collider;
class Rigidbody;
struct ContactPoint;
} // namespace engine

namespace game {

class HeroJump : public Hero {
public:
    void Describe(engine::Fields& fields) override;

    /// The jump check of one contact report: at most one jump, off the first solid collider under the feet.
    void JumpProcedure(const engine::Contact& contact);
    /// True when one collider of the point is the feet and the other is solid; gives back the two.
    bool GetColliderCollidingWithFeetFromContactPoint(const engine::ContactPoint& point, engine::Collider*& feet,
                                                      engine::Collider*& touched) const;
    /// Sets the body's spin, in a run and while it is not kinematic.
    static void FrameVelocityLogic(engine::Rigidbody& body, const engine::Vec3& angularVelocity);

    float JumpTimer() const { return jumpTimer; }

    /// The pause after each jump, s.
    float jumpTimerLegacy = 0.6f;

    /// The vertical speed of every jump, units/s: a hop of about 1.5 units.
    static constexpr double JUMP_SPEED = 5.5337;
    /// Sideways speeds below this are dropped at the jump and do not turn the hero, units/s.
    static constexpr double DEAD_SIDEWAYS = 0.7;
    /// The push on a loose body at take-off, per unit/s of the hero's vertical speed (force, one step).
    static constexpr double PUSH_PER_SPEED = 300;
    /// The spin given to a part held in place, rad/s (the body's spin cap still applies).
    static constexpr double HELD_SPIN = 1000;
    /// The steps after the jump for which that spin is held.
    static constexpr int SPIN_STEPS = 5;

protected:
    void Start() override;
    void Update() override;
    void OnContactBegan(const engine::Contact& contact) override { JumpProcedure(contact); }
    void OnContactStayed(const engine::Contact& contact) override { JumpProcedure(contact); }
    void ActivatePower() override { Hero::ActivatePower(); }
    void DeactivatePower() override;

private:
    void OnStartInventionEvent() override;
    void OnStopInventionEvent() override;
    void BecomeHappyCauseLevelIsFinished(InventionPart*) override;
    void JumpOff(engine::Collider& touched, const engine::ContactPoint& point);
    engine::Routine ConfibrulatedJump(engine::Ref<engine::Rigidbody> body, engine::Vec3 spin);

    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::CapsuleCollider> feetColliderTrigger;
    bool goalHasBeenAchived = false;
    float jumpTimer = 0;
    bool jumpDir = false;
    bool lastDir = false;
    double heroDirection = -7;
};

} // namespace game
