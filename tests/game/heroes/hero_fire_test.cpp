// The fire hero in real physics with its shipped template: the flame's timing, the blast that sets off
// the heroes ahead of it, a stop before the shot, a flipped hero that keeps firing left through freezes
// and stops, and the push of its own flame while it is in the air.
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "game/app/sfx.h"
#include "game/heroes/hero_fire.h"
#include "game/invention/game_event_manager.h"
#include "hero_fixture.h"

namespace game {
namespace {

using engine::Vec3;

// Sets fire heroes off by event and checks, frame by frame or after a chosen time, when the flame
// burns, whom the blast reaches and how the shot moves the shooter. The tests place their heroes
// first, start the invention, and then throw the activation at one or two of them. Other heroes
// serve as detectors: one that is triggering has been hit. Distances and waiting times are chosen
// around the 0.45 s before the shot, so changing that delay means revisiting the waits.
constexpr double GROUND_Y = -2.9; // a hero standing on the fixture's ground

class FireHero : public HeroFixture {
protected:
    static engine::ParticleSystem* Flame(HeroFire& hero) {
        return hero.transform()
            .Find("Normal/Body/GunPivot/Gun/FireParticles")
            ->object()
            .GetComponent<engine::ParticleSystem>();
    }
    /// Which way the flame's particles fly in the world: +1 right, -1 left.
    static double FlameDirection(HeroFire& hero) {
        // Column 1 of the world matrix is where the local y axis points in the world, with any
        // mirroring by the parents included. An x of exactly 0 would count as left.
        const engine::Transform& t = Flame(hero)->transform();
        return t.LocalToWorld()[1].x > 0 ? 1 : -1; // the cone's axis is the emitter's +y
    }
    // True needs every collider under the blow area enabled, so a false result says that at least
    // one is off, not that all are.
    static bool AreaOn(HeroFire& hero) {
        for (engine::Collider* c : hero.BlowArea()->GetComponentsInChildren<engine::Collider>(true))
            if (!c->IsEnabled()) return false;
        return true;
    }
};

TEST_F(FireHero, ItShootsFor2point8SecondsStarting0point45SecondsAfterItIsSetOff) {
    HeroFire& hero = PlaceHero<HeroFire>("Parts/HeroFire", {0, GROUND_Y, 0});
    ASSERT_NE(hero.BlowArea(), nullptr);
    EXPECT_FALSE(AreaOn(hero));
    InventionController::StartInvention();
    GameEventManager::ThrowActivateHeroPowerEvent(&PartOf(hero));
    // -1 stands for not seen yet, which makes each time be recorded once.
    double litAt = -1, outAt = -1;
    for (int frame = 1; frame <= 60 * 4; ++frame) {
        engine.RunFrame();
        // Falls inside the delay, at 0.17 s. If it restarted the wait, the flame would light near
        // frame 37 instead of 28 and miss the window below.
        if (frame == 10) GameEventManager::ThrowActivateHeroPowerEvent(&PartOf(hero)); // a second call: nothing
        if (litAt < 0 && hero.IsBurning()) {
            litAt = frame / 60.0;
            EXPECT_TRUE(AreaOn(hero));
            EXPECT_TRUE(Playing(SFX::fireHero_power));
        }
        if (litAt > 0 && outAt < 0 && !hero.IsBurning()) outAt = frame / 60.0;
        if (frame == 60) { EXPECT_GT(Flame(hero)->emitter.Particles().size(), 10u) << "flames fly"; }
    }
    // Accepts frames 27 to 29, as 0.45 s is 27 frames; the 1e-9 keeps the outer ones from failing
    // on rounding.
    EXPECT_NEAR(litAt, 0.45 + 1 / 60.0, 1 / 60.0 + 1e-9);
    EXPECT_NEAR(outAt - litAt, 2.8, 2 / 60.0);
    EXPECT_FALSE(AreaOn(hero));
    EXPECT_FALSE(hero.IsTriggering());
    // The flame goes out near frame 196 of 240, which leaves the particles about 0.7 s to die.
    EXPECT_TRUE(Flame(hero)->emitter.Particles().empty()) << "the last puffs have died away";
}

TEST_F(FireHero, TheBlastSetsOffHeroesBetween1point1And4point1AheadOnly) {
    HeroFire& hero = PlaceHero<HeroFire>("Parts/HeroFire", {0, GROUND_Y, 0});
    HeroFire& ahead = PlaceHero<HeroFire>("Parts/HeroFire", {2.6, GROUND_Y, 0});
    HeroFire& behind = PlaceHero<HeroFire>("Parts/HeroFire", {-2.6, GROUND_Y, 0});
    HeroFire& far = PlaceHero<HeroFire>("Parts/HeroFire", {5.8, GROUND_Y, 0});
    InventionController::StartInvention();
    GameEventManager::ThrowActivateHeroPowerEvent(&PartOf(hero));
    engine.RunSeconds(0.4);
    EXPECT_FALSE(ahead.IsTriggering()) << "no blast before the shot";
    // Now 0.5 s in, just past the shot. Waiting much longer would spoil the check on far: the hero
    // ahead fires its own blast about 0.45 s after being hit, and far is 5.8 - 2.6 = 3.2 from it,
    // within reach.
    engine.RunSeconds(0.1);
    EXPECT_TRUE(ahead.IsTriggering());
    EXPECT_FALSE(behind.IsTriggering());
    EXPECT_FALSE(far.IsTriggering());
}

TEST_F(FireHero, AStopBeforeTheShotMeansNoBlastAndNoFlame) {
    HeroFire& hero = PlaceHero<HeroFire>("Parts/HeroFire", {0, GROUND_Y, 0});
    HeroFire& ahead = PlaceHero<HeroFire>("Parts/HeroFire", {2.6, GROUND_Y, 0});
    InventionController::StartInvention();
    GameEventManager::ThrowActivateHeroPowerEvent(&PartOf(hero));
    engine.RunSeconds(0.3);
    InventionController::StopInvention();
    // Runs well past the moment the shot was due, so a countdown that survived the stop would show
    // up.
    engine.RunSeconds(1);
    EXPECT_FALSE(hero.IsTriggering());
    EXPECT_FALSE(ahead.IsTriggering());
    EXPECT_FALSE(AreaOn(hero));
    EXPECT_FALSE(Playing(SFX::fireHero_voice));
}

TEST_F(FireHero, TurnedLeftItFiresLeftAlsoInTheRunAfterOneInWhichItWasFrozen) {
    HeroFire& hero = PlaceHero<HeroFire>("Parts/HeroFire", {0, GROUND_Y, 0}, true);
    HeroFire& left = PlaceHero<HeroFire>("Parts/HeroFire", {-2.6, GROUND_Y, 0});
    InventionPart& part = PartOf(hero);
    // Three runs, because the freeze in the first may show its effect in a later one. Each waits
    // 0.6 s, enough for the shot at 0.45 s to reach the hero on the left.
    for (int run = 0; run < 3; ++run) {
        InventionController::StartInvention();
        EXPECT_EQ(FlameDirection(hero), -1) << "run " << run;
        GameEventManager::ThrowActivateHeroPowerEvent(&part);
        engine.RunSeconds(0.6);
        EXPECT_TRUE(left.IsTriggering()) << "the blast goes left, run " << run;
        if (run == 0) part.Freeze(); // the reset of a freeze must not turn the flame round
        EXPECT_EQ(FlameDirection(hero), -1) << "run " << run;
        InventionController::StopInvention();
        EXPECT_EQ(FlameDirection(hero), -1) << "after run " << run;
        engine.RunFrame();
    }
}

TEST_F(FireHero, InTheAirItsFlamePushesItBackAndOnTheGroundItStands) {
    HeroFire& flying = PlaceHero<HeroFire>("Parts/HeroFire", {-5, 9, 0});
    HeroFire& standing = PlaceHero<HeroFire>("Parts/HeroFire", {5, GROUND_Y, 0});
    InventionController::StartInvention();
    GameEventManager::ThrowActivateHeroPowerEvent(&PartOf(flying));
    GameEventManager::ThrowActivateHeroPowerEvent(&PartOf(standing));
    // Leaves about 0.85 s of flame after the delay. A free fall of 1.3 s covers roughly 8.3, so
    // the hero dropped from 9 is still above the ground when its speed is read. The two stand 10
    // apart, beyond each other's blast.
    engine.RunSeconds(1.3);
    EXPECT_LT(flying.GetComponent<engine::Rigidbody>()->Velocity().x, -0.1) << "pushed against its facing";
    EXPECT_NEAR(standing.transform().Position().x, 5, 1e-6);
}

} // namespace
} // namespace game
