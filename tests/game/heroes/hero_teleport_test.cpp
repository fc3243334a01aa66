// The teleport hero in real physics with its shipped template: two heroes on the ground open their portals
// 0.32 s and a step into the run and a ball passes from one to the other; the goal closes both for good.
// A plank in the way gives the puffs and the buzz, and the hero tries again every 1.3 s until the plank is
// gone. In the air it waits to land; knocked away from its portal it opens a new one where it stands. No
// activation sets it off, a freeze closes its portal, and a deleted hero takes its portal with it.
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "game/app/sfx.h"
#include "game/heroes/hero_teleport.h"
#include "game/invention/game_event_manager.h"
#include "game/parts/portals/portal.h"
#include "hero_fixture.h"

namespace game {
namespace {

using engine::Vec3;

constexpr double GROUND_Y = -2.9;

class TeleportHero : public HeroFixture {
protected:
    static bool Open(const HeroTeleport& hero) { return hero.OwnPortal() && hero.OwnPortal()->IsEnabled(); }
    static engine::Rigidbody& BodyOf(const engine::Component& c) {
        return *c.object().GetComponent<engine::Rigidbody>();
    }
};

TEST_F(TeleportHero, TwoOpenTheirPortalsAfterAThirdOfASecondABallPassesAndTheGoalClosesBoth) {
    HeroTeleport& left = PlaceHero<HeroTeleport>("Parts/HeroTeleport", {-6, GROUND_Y, 0});
    HeroTeleport& right = PlaceHero<HeroTeleport>("Parts/HeroTeleport", {6, GROUND_Y, 0}, true);
    EXPECT_FALSE(Open(left));
    EXPECT_FALSE(left.IsRodSparkling()) << "dark in the workshop";
    // High enough that it reaches the portal's place only after the portal has opened.
    InventionPart& ball = Place("Parts/BathingBall", left.GetPortalEffectPosition() + Vec3(0, 3.5, 0));
    engine.RunFrame();

    InventionController::StartInvention();
    engine.RunSeconds(0.28);
    EXPECT_FALSE(Open(left));
    EXPECT_FALSE(Open(right));
    engine.RunSeconds(0.12);
    ASSERT_TRUE(Open(left));
    ASSERT_TRUE(Open(right));
    EXPECT_TRUE(left.IsRodSparkling());
    const Vec3 in = left.OwnPortal()->Position(), out = right.OwnPortal()->Position();
    EXPECT_LT(glm::length(in - left.GetPortalEffectPosition()), 1e-6) << "at its hero's portal point, z and all";
    EXPECT_GT(in.x, -6 + 2) << "ahead of the hero facing right";
    EXPECT_LT(out.x, 6 - 2) << "ahead of the flipped one, facing left";

    bool cameOut = false;
    for (int frame = 0; frame < 180 && !cameOut; ++frame) {
        engine.RunFrame();
        cameOut = glm::length(ball.transform().Position() - out) < 0.6;
    }
    EXPECT_TRUE(cameOut) << "dropped into one portal, the ball comes out of the other";
    EXPECT_TRUE(Open(left) && Open(right)) << "the portals stay open";

    GameEventManager::ThrowGoalAchivedEvent(&ball);
    engine.RunFrame();
    EXPECT_FALSE(Open(left));
    EXPECT_FALSE(Open(right));
    engine.RunSeconds(2);
    EXPECT_FALSE(Open(left) || Open(right)) << "closed for the rest of the run";

    InventionController::StopInvention();
    engine.RunFrames(2);
    EXPECT_FALSE(Open(left) || Open(right));
    EXPECT_FALSE(left.IsTriggering());
}

TEST_F(TeleportHero, APlankWhereThePortalWouldBeMakesItRetryEvery1point3SecondsUntilItIsGone) {
    HeroTeleport& hero = PlaceHero<HeroTeleport>("Parts/HeroTeleport", {-4, GROUND_Y, 0});
    const Vec3 at = hero.GetPortalEffectPosition();
    InventionPart& plank = Place("Parts/PlatformHorizontalLong", at);
    engine.RunFrame();

    InventionController::StartInvention();
    engine.RunSeconds(0.45);
    EXPECT_FALSE(Open(hero));
    EXPECT_TRUE(hero.IsRodSparkling()) << "it tries";
    engine.RunSeconds(0.5);
    EXPECT_TRUE(Playing(SFX::teleportHero_PortalBlocked)) << "and buzzes: no room";
    EXPECT_FALSE(hero.IsRodSparkling());
    EXPECT_FALSE(Open(hero));

    // One try takes 0.32 s, a step and a second; the plank goes between the second and the third.
    engine.RunSeconds(0.9);
    EXPECT_FALSE(Open(hero)) << "the second try is blocked too";
    plank.object().SetActive(false);
    engine.RunSeconds(1.3);
    EXPECT_TRUE(Open(hero)) << "the place is free";
    EXPECT_LT(glm::length(hero.OwnPortal()->Position() - at), 1e-6);
}

TEST_F(TeleportHero, InTheAirItWaitsToLandKnockedAwayItOpensANewPortalWhereItStands) {
    HeroTeleport& hero = PlaceHero<HeroTeleport>("Parts/HeroTeleport", {-8, 2, 0});
    InventionController::StartInvention();
    GameEventManager::ThrowActivateHeroPowerEvent(&PartOf(hero));
    engine.RunSeconds(0.5);
    EXPECT_FALSE(Open(hero)) << "still falling; an activation means nothing to it";
    engine.RunSeconds(1.5);
    ASSERT_TRUE(Open(hero)) << "it landed";
    const Vec3 first = hero.OwnPortal()->Position();

    // Slide it along the ground, past 3 units from its portal.
    hero.transform().SetPosition(hero.transform().Position() + Vec3(6, 0, 0));
    engine.RunFrames(2);
    EXPECT_FALSE(Open(hero)) << "too far: it closes";
    engine.RunSeconds(0.5 + 0.32 + 0.15);
    ASSERT_TRUE(Open(hero));
    EXPECT_NEAR(hero.OwnPortal()->Position().x, first.x + 6, 0.05) << "a new one where it stands now";
}

TEST_F(TeleportHero, AFreezeClosesThePortalAThawOpensItAndTheStopLeavesItClosed) {
    HeroTeleport& hero = PlaceHero<HeroTeleport>("Parts/HeroTeleport", {0, GROUND_Y, 0});
    InventionController::StartInvention();
    engine.RunSeconds(0.5);
    ASSERT_TRUE(Open(hero));
    PartOf(hero).Freeze();
    engine.RunFrame();
    EXPECT_FALSE(Open(hero));
    EXPECT_FALSE(hero.IsRodSparkling());
    PartOf(hero).ResetFreeze();
    engine.RunSeconds(0.5);
    EXPECT_TRUE(Open(hero)) << "thawed, it opens its portal again";

    PartOf(hero).Freeze();
    InventionController::StopInvention(); // thaws it, then stops it
    engine.RunSeconds(1);
    EXPECT_FALSE(Open(hero)) << "no portal outside a run";
    EXPECT_FALSE(hero.IsTriggering());
}

TEST_F(TeleportHero, ADeletedHeroTakesItsPortalWithIt) {
    HeroTeleport& hero = PlaceHero<HeroTeleport>("Parts/HeroTeleport", {0, GROUND_Y, 0});
    engine::Ref<Portal> portal = hero.OwnPortal();
    ASSERT_TRUE(portal);
    engine::SceneObject::Destroy(&hero.object());
    engine.RunFrames(2);
    EXPECT_FALSE(portal) << "no gate is left in the level with nobody to open it";
}

} // namespace
} // namespace game
