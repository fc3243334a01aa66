#pragma once
/// The wind hero: a teal wind-up toy with a propeller on its head and a brass horn. Set off in a run,
/// it flinches and, 0.6 s later, blows for 2.6 s: parts that the wind takes are pushed away the way it
/// faces, wind-turned parts held in place (a mill) are turned, and every hero in its air is set off. The
/// blow kicks it back a little, and off the ground its own air pushes it backwards. A stop, a freeze or
/// leaving play puts the air out at once.

#include "game/heroes/air_hero.h"

namespace game {

class HeroWind : public AirHero {
public:
    HeroWind();
    void Describe(engine::Fields& fields) override;

    void EnteredBlowAreaTrigger(engine::Collider& collider) override;
    /// Back to rest: no air, no routine, the idle face.
    void Reset();

    /// Wait for the state machine's states rather than fixed times.
    bool useAnimatorYielding = false;
    /// From the flinch to the blow when not waiting for states, s.
    float timeBeforeTriggering = 0.6f;

    /// The blow's length when not waiting for states, s; the air flows for 0.75 of it.
    static constexpr float SHOT_LENGTH = 3.483f;
    /// The wind's push on a free part, force units per second of step, along world x.
    static constexpr double PUSH = 1500;
    /// The wind's turn of a part held in place, torque units per second of step.
    static constexpr double TURN = 7000;

protected:
    void Start() override;
    void OnDestroy() override;
    void DeactivatePower() override;
    engine::Routine WaitForTheShot(float& animDuration) override;
    void OnStopInventionEvent() override { Reset(); }
};

} // namespace game
