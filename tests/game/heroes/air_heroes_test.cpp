// The wind and suction heroes in real physics with their shipped templates: the wind blows a ball away
// and sets off a hero in its air, the suction draws a ball in and sets off nobody, both come back to rest
// by themselves and at a stop, and their air shows and faces the right way in every run.
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "game/app/sfx.h"
#include "game/heroes/hero_fire.h"
#include "game/heroes/hero_suction.h"
#include "game/heroes/hero_wind.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_part_capabilities.h"
#include "hero_fixture.h"

namespace game {
namespace {

using engine::Vec3;

constexpr double GROUND_Y = -2.9;

// The helpers read the hero's air from the running scene. The particle systems hang deep under the
// gun, so each test names only the last child, and a hero's facing is judged from the particles
// themselves rather than from a flag.
class AirHeroes : public HeroFixture {
protected:
    static engine::ParticleSystem* Air(AirHero& hero, const char* child) {
        return hero.transform()
            .Find(std::string("Normal/Body/GunPivot/Gun/") + child)
            ->object()
            .GetComponent<engine::ParticleSystem>();
    }
    // Column 1 of the matrix is the particles' own up axis in world space, the way the air flies.
    // The sign of its x gives 1 for right and -1 for left; an axis with no x at all counts as
    // left.
    static double AirDirection(AirHero& hero, const char* child) {
        return Air(hero, child)->transform().LocalToWorld()[1].x > 0 ? 1 : -1;
    }
    engine::Rigidbody& BallAt(const Vec3& at) {
        return *Place("Parts/BathingBall", at).GetComponent<engine::Rigidbody>();
    }
};

TEST_F(AirHeroes, TheWindBlowsABallAwayFor2point6SecondsAndSetsOffTheHeroInItsAir) {
    HeroWind& wind = PlaceHero<HeroWind>("Parts/HeroWind", {-3, GROUND_Y, 0});
    engine::Rigidbody& ball = BallAt({-1.2, -3.0, 0});
    HeroFire& fire = PlaceHero<HeroFire>("Parts/HeroFire", {0.3, GROUND_Y, 0});
    InventionController::StartInvention();
    GameEventManager::ThrowActivateHeroPowerEvent(&PartOf(wind));
    engine.RunSeconds(0.55);
    EXPECT_FALSE(wind.IsBlowing());
    EXPECT_NEAR(ball.Velocity().x, 0, 1e-3) << "nothing before the blow";
    double blewAt = -1, stoppedAt = -1;
    bool fireSetOff = false;
    // 210 frames, or 3.5 seconds. The clock starts after the 0.55 seconds already run, which does
    // not matter because only the difference of the two times is compared.
    for (int frame = 1; frame <= 60 * 3.5; ++frame) {
        engine.RunFrame();
        // Kept once seen, since the fire hero may be at rest again by the end of the loop.
        fireSetOff = fireSetOff || fire.IsTriggering();
        // The -1 marks a moment not seen yet, so each time is written once, at the first frame
        // that shows the change.
        if (blewAt < 0 && wind.IsBlowing()) blewAt = frame / 60.0;
        if (blewAt > 0 && stoppedAt < 0 && !wind.IsBlowing()) stoppedAt = frame / 60.0;
    }
    EXPECT_NEAR(stoppedAt - blewAt, 0.75 * HeroWind::SHOT_LENGTH, 2 / 60.0);
    // It started at -1.2, so it has travelled at least 2.7 units and is well past the fire hero at
    // 0.3.
    EXPECT_GT(ball.transform().Position().x, 1.5) << "blown away, the way the hero faces";
    EXPECT_TRUE(fireSetOff) << "the fire hero in the air was set off";
    EXPECT_FALSE(wind.IsTriggering());
    EXPECT_FALSE(Playing(SFX::windHero_power));
}

TEST_F(AirHeroes, TheWindTakesOnlyWhatTheWindTakesAndTurnsAPartHeldInPlace) {
    HeroWind& wind = PlaceHero<HeroWind>("Parts/HeroWind", {-3, GROUND_Y, 0});
    InventionPart& heavy = Place("Parts/BathingBall", {-1.2, -3.0, 0});
    // The same ball at the same place as in the test above, so this flag alone accounts for it
    // staying put.
    heavy.GetInventionPartCapabilitys()->isAffectedByWind = false;
    InventionPart& mill = Place("Parts/BuildingBlock", {1.5, -2.5, 0});
    mill.GetInventionPartCapabilitys()->isRotatedByWind = true;
    engine.RunFrame();
    InventionController::StartInvention();
    engine::Rigidbody& wheel = *mill.GetComponent<engine::Rigidbody>();
    // Only the turn about z is left free, and with gravity off as well, any spin measured below
    // comes from the wind.
    wheel.constraints = engine::FREEZE_POSITION | engine::FREEZE_ROTATION_X | engine::FREEZE_ROTATION_Y;
    wheel.useGravity = false;
    GameEventManager::ThrowActivateHeroPowerEvent(&PartOf(wind));
    engine.RunSeconds(1.5);
    EXPECT_NEAR(heavy.transform().Position().x, -1.2, 0.05) << "not a part the wind takes";
    // The horn's mouth lies below the block's middle and the hero faces right: the wind turns it
    // anticlockwise.
    EXPECT_GT(wheel.AngularVelocity().z, 0.5);
}

TEST_F(AirHeroes, AFreezePutsTheWindOutAtOnceAndTurnedLeftItBlowsLeftInEveryRun) {
    HeroWind& wind = PlaceHero<HeroWind>("Parts/HeroWind", {0, GROUND_Y, 0}, true);
    // The first run is cut short by a freeze, the others are stopped in full blow; neither ending
    // may leave the hero turned round or unable to blow in the next run.
    for (int run = 0; run < 3; ++run) {
        InventionController::StartInvention();
        EXPECT_EQ(AirDirection(wind, "WindParticles"), -1) << "run " << run;
        GameEventManager::ThrowActivateHeroPowerEvent(&PartOf(wind));
        engine.RunSeconds(1);
        ASSERT_TRUE(wind.IsBlowing()) << "run " << run;
        if (run == 0) {
            // No frame runs between the freeze and the checks, so the freeze itself must end the
            // power.
            PartOf(wind).Freeze();
            EXPECT_FALSE(wind.IsTriggering());
            EXPECT_FALSE(wind.IsBlowing());
        }
        InventionController::StopInvention();
        EXPECT_EQ(AirDirection(wind, "WindParticles"), -1) << "after run " << run;
        engine.RunFrame();
    }
}

TEST_F(AirHeroes, TheSuctionDrawsABallInHoldsItsGroundAndSetsOffNobody) {
    HeroSuction& suction = PlaceHero<HeroSuction>("Parts/HeroSuction", {-3, GROUND_Y, 0});
    engine::Rigidbody& ball = BallAt({-0.3, -3.0, 0});
    HeroFire& fire = PlaceHero<HeroFire>("Parts/HeroFire", {-1.2, -1.85, 0}); // held just above the ball
    InventionController::StartInvention();
    // Pinned after the start, the fire hero can neither fall onto the ball nor be pulled along,
    // and stays in the drawn air the whole time.
    fire.GetComponent<engine::Rigidbody>()->constraints = engine::FREEZE_ALL;
    GameEventManager::ThrowActivateHeroPowerEvent(&PartOf(suction));
    engine.RunSeconds(2);
    ASSERT_TRUE(suction.IsBlowing());
    // From -0.3 the ball has come at least 1.1 units nearer to the hero at -3.
    EXPECT_LT(ball.transform().Position().x, -1.4) << "drawn in, up to the funnel";
    EXPECT_FALSE(fire.IsTriggering()) << "the suction sets off no hero";
    EXPECT_NEAR(suction.transform().Position().x, -3, 0.25) << "it holds its ground";
    // 4.5 seconds after it was set off, with no stop in between.
    engine.RunSeconds(2.5);
    EXPECT_FALSE(suction.IsTriggering()) << "back to rest by itself";
}

TEST_F(AirHeroes, TheSuctionShowsItsAirInTheSecondRunTooAndAFreezeDoesNotStopIt) {
    HeroSuction& suction = PlaceHero<HeroSuction>("Parts/HeroSuction", {0, GROUND_Y, 0});
    for (int run = 0; run < 2; ++run) {
        InventionController::StartInvention();
        GameEventManager::ThrowActivateHeroPowerEvent(&PartOf(suction));
        engine.RunSeconds(1.5);
        ASSERT_TRUE(suction.IsBlowing()) << "run " << run;
        EXPECT_GT(Air(suction, "SuctionParticles")->emitter.Particles().size(), 5u) << "run " << run;
        // The hero faces right, yet its air points left: the opposite sign to a wind hero facing
        // the same way.
        EXPECT_EQ(AirDirection(suction, "SuctionParticles"), -1) << "the wisps fly back into the funnel";
        if (run == 0) {
            PartOf(suction).Freeze();
            // A whole frame passes here, so a freeze that took effect only in the next update
            // would be noticed too.
            engine.RunFrame();
            EXPECT_TRUE(suction.IsBlowing()) << "a freeze does not stop a suck";
        }
        InventionController::StopInvention();
        EXPECT_FALSE(suction.IsTriggering());
        engine.RunFrame();
    }
}

} // namespace
} // namespace game
