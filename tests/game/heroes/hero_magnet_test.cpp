// The magnet hero in real physics with its shipped template: standing, it gathers the iron box and not the
// cardboard one, drops it after 4.8 s and is deaf a second more; in the air it does nothing; frozen while
// it pulls, it stays held instead of floating off; beside the sword in the stone it draws the sword up into
// the glow.
#include "engine/physics/rigidbody.h"
#include "game/heroes/hero_magnet.h"
#include "game/invention/game_event_manager.h"
#include "hero_fixture.h"

namespace game {
namespace {

using engine::Vec3;

constexpr double GROUND_Y = -2.9;

class MagnetHero : public HeroFixture {};

TEST_F(MagnetHero, StandingItGathersIronNotCardboardDropsItAfter4point8SecondsAndRestsASecond) {
    HeroMagnet& magnet = PlaceHero<HeroMagnet>("Parts/HeroMagnet", {0, GROUND_Y, 0});
    InventionPart& iron = Place("Parts/MetalBox", {2, -3.0, 0});
    InventionPart& card = Place("Parts/CardboardBox", {-2.2, -3.0, 0});
    engine.RunFrame();
    const Vec3 cardAt = card.transform().Position();
    InventionController::StartInvention();
    engine.RunFrame();
    const Vec3 ironAt = iron.transform().Position();
    GameEventManager::ThrowActivateHeroPowerEvent(&PartOf(magnet));
    engine.RunSeconds(3);
    ASSERT_TRUE(magnet.IsPulling());
    EXPECT_TRUE(magnet.Holds(iron));
    EXPECT_FALSE(magnet.Holds(card));
    const Vec3 point = magnet.transform().Find("Normal/MagnetParticles")->Position();
    EXPECT_LT(glm::length(engine::Vec2(iron.transform().Position() - point)), 1) << "gathered at the magnet";
    EXPECT_GT(iron.transform().Position().y, ironAt.y + 1.5);
    EXPECT_NEAR(card.transform().Position().x, cardAt.x, 0.01) << "cardboard stays where it is";
    EXPECT_LT(card.transform().Position().y, cardAt.y + 0.01);
    EXPECT_NEAR(magnet.transform().Position().x, 0, 1e-9) << "it holds itself still while it pulls";

    engine.RunSeconds(2.4); // 0.47 s, a step and 4.8 s after the call, it lets go
    EXPECT_FALSE(magnet.IsPulling());
    EXPECT_FALSE(magnet.Holds(iron));
    EXPECT_TRUE(magnet.IsTriggering()) << "and rests";
    GameEventManager::ThrowActivateHeroPowerEvent(&PartOf(magnet));
    engine.RunSeconds(1);
    EXPECT_FALSE(magnet.IsPulling()) << "deaf while it rests";
    EXPECT_LT(iron.transform().Position().y, ironAt.y + 1) << "the box fell back down";
    GameEventManager::ThrowActivateHeroPowerEvent(&PartOf(magnet));
    EXPECT_TRUE(magnet.IsTriggering());
}

TEST_F(MagnetHero, InTheAirItDoesNothing) {
    HeroMagnet& magnet = PlaceHero<HeroMagnet>("Parts/HeroMagnet", {0, 6, 0});
    InventionController::StartInvention();
    engine.RunFrame();
    GameEventManager::ThrowActivateHeroPowerEvent(&PartOf(magnet));
    EXPECT_FALSE(magnet.IsTriggering());
    engine.RunSeconds(2);
    EXPECT_LT(magnet.transform().Position().y, 0) << "it fell, as a toy does";
    GameEventManager::ThrowActivateHeroPowerEvent(&PartOf(magnet));
    EXPECT_TRUE(magnet.IsTriggering()) << "on the ground it works";
}

TEST_F(MagnetHero, FrozenWhileItPullsItStaysHeldAndIsStillInTheWorkshopAfterTheStop) {
    HeroMagnet& magnet = PlaceHero<HeroMagnet>("Parts/HeroMagnet", {0, GROUND_Y, 0});
    InventionPart& iron = Place("Parts/MetalBox", {2, -3.0, 0});
    InventionController::StartInvention();
    GameEventManager::ThrowActivateHeroPowerEvent(&PartOf(magnet));
    engine.RunSeconds(1.5);
    ASSERT_TRUE(magnet.Holds(iron));
    PartOf(magnet).Freeze();
    engine::Rigidbody& body = *magnet.GetComponent<engine::Rigidbody>();
    EXPECT_FALSE(magnet.IsTriggering());
    EXPECT_TRUE(body.isKinematic) << "the freeze holds it";
    body.WakeUp();
    iron.GetComponent<engine::Rigidbody>()->SetVelocity({-3, 0, 0}); // the box drops onto it
    engine.RunSeconds(1);
    EXPECT_NEAR(magnet.transform().Position().x, 0, 1e-9) << "frozen, it is not pushed about";
    InventionController::StopInvention();
    engine.RunFrames(3);
    EXPECT_TRUE(body.isKinematic);
    EXPECT_EQ(magnet.transform().Position(), Vec3(0, GROUND_Y, 0));
}

TEST_F(MagnetHero, BesideTheSwordInTheStoneItDrawsTheSwordStraightUpIntoTheGlowWhereverItStands) {
    // The stone's glow is 2.4 to 3.6 above it; the sword slides only up and down its slot, so a magnet
    // standing a little or a good way off to either side wins alike.
    for (const double x : {-1.35, -2.2, 1.6, 2.6}) {
        SCOPED_TRACE(x);
        int goals = 0;
        GameEventManager::goalAchivedEvent.Subscribe(partsRoot, [&goals](InventionPart*) { ++goals; });
        InventionPart& stone = Place("Parts/SwordInStone", {10, -2.97, 0});
        HeroMagnet& magnet = PlaceHero<HeroMagnet>("Parts/HeroMagnet", {10 + x, GROUND_Y, 0});
        const engine::Transform& sword = *stone.transform().Find("Sword");
        const Vec3 inSlot = sword.Position();
        InventionController::StartInvention();
        engine.RunFrame();
        GameEventManager::ThrowActivateHeroPowerEvent(&PartOf(magnet));
        engine.RunSeconds(2.5);
        EXPECT_EQ(goals, 1);
        EXPECT_NEAR(sword.Position().x, inSlot.x, 1e-6) << "pulled straight up";
        InventionController::StopInvention();
        engine.RunFrame();
        EXPECT_EQ(sword.Position(), inSlot) << "back in the stone";
        GameEventManager::goalAchivedEvent.Unsubscribe(partsRoot);
        engine::SceneObject::Destroy(&stone.object());
        engine::SceneObject::Destroy(&PartOf(magnet).object());
        engine.RunFrame();
    }
}

} // namespace
} // namespace game
