// Small inventions that need a hero, opened from their texts and run in real physics: a ball dropped into
// one teleport hero's portal shrinks away in 0.2 s and falls out of the other's as fast as it went in, and
// with one hero it is gone until the stop; a horn blows a light ball away and sets off the hero in front of
// it; the man in a box that the ball bumps sets off the hero beside him; a horn wakes a fire hero whose
// flame, 0.45 s later, lights a bomb's fuse while its blast sets off the hero ahead.
#include "engine/physics/rigidbody.h"
#include "game/heroes/hero_fire.h"
#include "game/heroes/hero_magnet.h"
#include "game/heroes/hero_teleport.h"
#include "game/heroes/hero_wind.h"
#include "game/parts/devices/horn.h"
#include "game/parts/devices/man_in_a_box.h"
#include "game/parts/fire/bomb.h"
#include "game/parts/portals/portal.h"
#include "hero_fixture.h"

#include <algorithm>

namespace game {
namespace {

using engine::Vec3;

class HeroScenes : public HeroFixture {
protected:
    static engine::Rigidbody& BodyOf(InventionPart& part) { return *part.GetComponent<engine::Rigidbody>(); }
};

TEST_F(HeroScenes, ABallDroppedIntoOnePortalShrinksAwayAndFallsOutOfTheOtherAsFastAsItWentIn) {
    const std::vector<InventionPart*> parts = Open("teleport_heroes.txt");
    ASSERT_EQ(parts.size(), 3u);
    const Portal& exit = *parts[1]->GetComponent<HeroTeleport>()->OwnPortal();
    InventionPart& ball = *parts[2];
    const Vec3 size = ball.transform().LocalScale();
    engine.RunSeconds(Hero::EYE_SETUP_DELAY + 0.05);

    InventionController::StartInvention();
    // Caught, the ball is held by the portal (no longer moved by physics) until it is let out.
    double entrySpeed = 0, caughtAt = -1, smallest = 1, exitAt = -1, exitSpeed = 0;
    for (int frame = 1; frame <= 180 && exitAt < 0; ++frame) {
        const double speed = glm::length(BodyOf(ball).Velocity());
        engine.RunFrame();
        const double t = frame / 60.0;
        const bool held = BodyOf(ball).isKinematic;
        if (caughtAt < 0 && held) {
            caughtAt = t;
            entrySpeed = speed;
        }
        if (caughtAt >= 0) smallest = std::min(smallest, ball.transform().LocalScale().x / size.x);
        if (caughtAt >= 0 && !held) {
            exitAt = t;
            engine.RunFrame(); // its speed given back shows after the next step
            exitSpeed = glm::length(BodyOf(ball).Velocity());
        }
    }
    ASSERT_GE(caughtAt, 0) << "the ball reached the open portal";
    ASSERT_GE(exitAt, 0) << "and came out again";
    EXPECT_LE(smallest, 2 * Portal::SHRUNK_SCALE) << "it shrank away";
    EXPECT_NEAR(exitAt - caughtAt, Portal::ANIMATION_TIME, 0.05) << "in 0.2 s";
    EXPECT_EQ(ball.transform().LocalScale(), size) << "out at full size";
    EXPECT_LT(glm::length(engine::Vec2(ball.transform().Position() - exit.Position())), 0.5)
        << "out of the other portal";
    EXPECT_GT(entrySpeed, 4) << "it fell into the portal";
    // A frame or two of falling either side of the portal is all that may differ.
    EXPECT_NEAR(exitSpeed, entrySpeed, 0.1 * entrySpeed) << "and leaves as fast as it went in";
}

TEST_F(HeroScenes, WithOneTeleportHeroTheBallIsGoneUntilTheStop) {
    const std::vector<InventionPart*> parts = Open("teleport_hero_alone.txt");
    ASSERT_EQ(parts.size(), 2u);
    InventionPart& ball = *parts[1];
    const Vec3 placed = ball.transform().Position(), size = ball.transform().LocalScale();
    engine.RunSeconds(Hero::EYE_SETUP_DELAY + 0.05);

    InventionController::StartInvention();
    engine.RunSeconds(2);
    EXPECT_TRUE(ball.IsRemovedFromLevel()) << "no other portal: the ball is gone";
    engine.RunSeconds(2);
    EXPECT_TRUE(ball.IsRemovedFromLevel()) << "for the rest of the run";
    InventionController::StopInvention();
    EXPECT_FALSE(ball.IsRemovedFromLevel()) << "and back for the next";
    EXPECT_EQ(ball.transform().Position(), placed);
    EXPECT_EQ(ball.transform().LocalScale(), size) << "whole again";
}

TEST_F(HeroScenes, AHornBlowsALightBallAwayAndSetsOffOnlyTheHeroInFrontOfIt) {
    const std::vector<InventionPart*> parts = Open("horn_sets_off_a_hero.txt");
    ASSERT_EQ(parts.size(), 5u);
    InventionPart& light = *parts[2];
    const HeroWind& inFront = *parts[3]->GetComponent<HeroWind>();
    const HeroMagnet& behind = *parts[4]->GetComponent<HeroMagnet>();
    const double lightAt = light.transform().Position().x;
    engine.RunSeconds(Hero::EYE_SETUP_DELAY + 0.05);

    InventionController::StartInvention();
    bool fired = false, behindFired = false;
    for (int frame = 0; frame < 120; ++frame) {
        engine.RunFrame();
        fired = fired || inFront.IsTriggering();
        behindFired = behindFired || behind.IsTriggering();
    }
    EXPECT_TRUE(fired) << "6.5 in front of the horn, the wind hero blows";
    EXPECT_FALSE(behindFired) << "behind the horn, the magnet hero hears nothing";
    EXPECT_GT(light.transform().Position().x, lightAt + 1) << "the light ball is blown away";
}

TEST_F(HeroScenes, TheManInABoxThatTheBallBumpsSetsOffTheHeroBesideHim) {
    const std::vector<InventionPart*> parts = Open("jester_sets_off_a_hero.txt");
    ASSERT_EQ(parts.size(), 5u);
    const ManInABox& box = *parts[3]->object().GetComponentInChildren<ManInABox>();
    const HeroFire& hero = *parts[4]->GetComponent<HeroFire>();
    engine.RunSeconds(Hero::EYE_SETUP_DELAY + 0.05);

    InventionController::StartInvention();
    bool firedBeforeTheBox = false, fired = false;
    for (int frame = 0; frame < 240 && !fired; ++frame) {
        engine.RunFrame();
        if (!box.HasScared()) firedBeforeTheBox = firedBeforeTheBox || hero.IsTriggering();
        fired = box.HasScared() && hero.IsTriggering();
    }
    EXPECT_FALSE(firedBeforeTheBox) << "7.3 from the horn, the honk does not reach it";
    EXPECT_TRUE(fired) << "2.3 from the man in a box, his pop sets it off";
}

TEST_F(HeroScenes, AHornWakesAFireHeroWhoseFlameLightsAFuseAndSetsOffTheHeroAhead) {
    const std::vector<InventionPart*> parts = Open("horn_fire_hero_fuse.txt");
    ASSERT_EQ(parts.size(), 5u);
    const Horn& horn = *parts[0]->object().GetComponentInChildren<Horn>();
    const HeroFire& fire = *parts[2]->GetComponent<HeroFire>();
    const Bomb& bomb = *parts[3]->object().GetComponentInChildren<Bomb>();
    const HeroWind& ahead = *parts[4]->GetComponent<HeroWind>();
    engine.RunSeconds(Hero::EYE_SETUP_DELAY + 0.05);

    InventionController::StartInvention();
    double honkedAt = -1, firedAt = -1, burntAt = -1, aheadAt = -1, litAt = -1;
    for (int frame = 1; frame <= 240; ++frame) {
        engine.RunFrame();
        const double t = frame / 60.0;
        if (honkedAt < 0 && horn.IsTriggering()) honkedAt = t;
        if (firedAt < 0 && fire.IsTriggering()) firedAt = t;
        if (burntAt < 0 && fire.IsBurning()) burntAt = t;
        if (aheadAt < 0 && ahead.IsTriggering()) aheadAt = t;
        if (litAt < 0 && bomb.IsLit()) litAt = t;
    }
    ASSERT_GE(honkedAt, 0) << "the ball honks the horn";
    EXPECT_NEAR(firedAt, honkedAt, 2 / 60.0) << "4.5 in front, the fire hero hears it";
    EXPECT_NEAR(burntAt - firedAt, fire.timeBeforeTriggering, 2 / 60.0) << "and shoots 0.45 s later";
    EXPECT_NEAR(aheadAt, burntAt, 2 / 60.0) << "its blast sets off the hero ahead, out of the horn's reach";
    EXPECT_GE(litAt, burntAt) << "the flame lights the bomb's fuse";
}

} // namespace
} // namespace game
