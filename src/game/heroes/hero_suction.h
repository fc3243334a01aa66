#pragma once
/// The suction hero: a violet wind-up toy with a vacuum funnel. Set off in a run, it flinches and then
/// sucks for 2.6 s: every free body in its air is drawn toward it along the ground's line while the hero
/// itself is held back, and parts held in place that the wind turns are turned the other way. No hero is
/// set off by it. The suck kicks it back a little, and off the ground its air pulls it forwards. Only a
/// run stop ends it early; a freeze does not.

#include "game/heroes/air_hero.h"

namespace engine {
class Animator;
}

namespace game {

class HeroSuction : public AirHero {
public:
    HeroSuction();

    void EnteredBlowAreaTrigger(engine::Collider& collider) override;
    /// Ends a suck under way and puts the air and particles out.
    void Reset();

    /// The pull on a free body in the air, force units each step, toward the hero along world x.
    static constexpr double PULL = 15;
    /// What is left of the hero's own sideways speed at each pull: it holds its ground.
    static constexpr double SELF_BRAKE = 0.1;
    /// The turn of a part held in place, torque units each step.
    static constexpr double TURN = 7;

protected:
    void Start() override;
    engine::Routine WaitForTheShot(float& animDuration) override;
    void OnStopInventionEvent() override;

private:
    engine::Ref<engine::Animator> _animator;
};

} // namespace game
