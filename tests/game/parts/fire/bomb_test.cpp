// Bombs in real physics with the shipped parts: fire spreads from a candle through a camp fire to ice and
// a bomb, whose blast scatters crates and lights the next bomb; the freeze beam defuses a burning bomb for
// the rest of the run.
#include "../../invention/invention_fixture.h"
#include "engine/physics/collider.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/invention/game_event_manager.h"
#include "game/parts/fire/bomb.h"
#include "game/parts/fire/camp_fire.h"
#include "game/parts/fire/meltable.h"

namespace game {
namespace {

using engine::Vec3;

// Bombs are laid on the ground at a chosen x, the run is stepped one frame at a time, and fuse
// times are measured with SecondsUntil. A blown bomb is switched off, not destroyed, so references
// to it stay usable after the blast and the stop can bring it back. Tests therefore read the same
// Bomb before, during and after a run.
class BombRun : public InventionFixture {
protected:
    Bomb& PlaceBomb(double x) { return *Place("Parts/Bomb", {x, -2.98, 0}).object().GetComponent<Bomb>(); }
    static bool Blown(const Bomb& bomb) { return !bomb.object().IsActiveSelf(); }
    /// Frames until `done`, at most `seconds`; the seconds it took, or -1.
    template <typename F>
    double SecondsUntil(F done, double seconds) {
        // Counts 60 frames to the second. The condition is first tested after one frame, so
        // success is always above 0 and cannot be mistaken for the -1 of a timeout.
        for (int frame = 1; frame <= int(seconds * 60); ++frame) {
            engine.RunFrame();
            if (done()) return frame / 60.0;
        }
        return -1;
    }
};

TEST_F(BombRun, ACandleLightsAFireThatMeltsIceAndABombWhoseBlastScattersCratesAndLightsTheNextBomb) {
    Meltable& ice = *Place("Parts/IceBlock", {-2.1, -3, 0}).object().GetComponent<Meltable>();
    CampFire& fire = *Place("Parts/CampFire", {-0.95, -3.15, 0}).object().GetComponent<CampFire>();
    Place("Parts/CandleLit", {0, -3.13, 0});
    Bomb& first = PlaceBomb(0.85);
    engine::SceneObject& crate = Place("Parts/CardboardBox", {2.2, -3.1, 0}).object();
    Bomb& second = PlaceBomb(3.6);
    int exploded = 0;
    engine::SceneObject& listener = engine::SceneObject::Create("Listener");
    // Counts every part that explodes, so the total of 2 at the end also shows that neither bomb
    // went off twice.
    GameEventManager::inventionPartExplodedEvent.Subscribe(&listener, [&](InventionPart*) { ++exploded; });
    engine.RunFrame();

    InventionController::StartInvention();
    engine.RunFrame();
    EXPECT_TRUE(fire.IsLit());
    EXPECT_TRUE(first.IsLit());
    // Measured from after the first frame, in which the fire and the first fuse were already lit.
    EXPECT_NEAR(SecondsUntil([&] { return ice.IsMelted(); }, 1), 0.32, 0.03);
    const double blast = SecondsUntil([&] { return Blown(first); }, 3);
    // The fuse had been burning for about 0.33 s when this wait began, one frame plus the 0.32 s
    // until the ice melted, so about 1.17 s are left.
    EXPECT_NEAR(blast, 1.5 - 0.33, 0.05) << "the fuse burns for 1.5 s";
    EXPECT_TRUE(second.IsLit()) << "the blast lit the second bomb's fuse";
    // Checked in the very frame of the first blast: the second bomb must take the blast as a light
    // for its fuse, not as its own end.
    EXPECT_FALSE(Blown(second)) << "and did not blow it up at once";
    engine.RunSeconds(0.5);
    EXPECT_GT(crate.transform().Position().x, 3) << "the crate is thrown clear";
    // The second fuse was lit at the first blast and half a second has run since, which leaves one
    // second.
    EXPECT_NEAR(SecondsUntil([&] { return Blown(second); }, 3), 1.5 - 0.5, 0.05);
    EXPECT_EQ(exploded, 2);

    InventionController::StopInvention();
    for (const Bomb* bomb : {&first, &second}) {
        EXPECT_FALSE(Blown(*bomb));
        EXPECT_FALSE(bomb->IsLit());
    }
    EXPECT_EQ(first.transform().Position(), Vec3(0.85, -2.98, 0)) << "back where it was laid";
    EXPECT_EQ(second.transform().Position(), Vec3(3.6, -2.98, 0));
    EXPECT_FALSE(ice.IsMelted());
}

TEST_F(BombRun, FrozenWhileBurningItStaysDefusedBesideAFlameUntilTheStop) {
    Place("Parts/CandleLit", {0, -3.13, 0});
    Bomb& bomb = PlaceBomb(0.85);
    engine.RunFrame();
    InventionController::StartInvention();
    // A third of the 1.5 s fuse, so the bomb is burning but has not yet blown when it is frozen.
    engine.RunSeconds(0.5);
    ASSERT_TRUE(bomb.IsLit());
    bomb.GetComponent<InventionPart>()->Freeze();
    EXPECT_TRUE(bomb.IsDefused());
    // About two seconds remain after the thaw, longer than a whole fuse, so a bomb that caught
    // fire again would have blown by now.
    engine.RunSeconds(10); // it thaws after 8 s, still beside the flame
    EXPECT_FALSE(bomb.IsLit());
    EXPECT_FALSE(Blown(bomb));
    InventionController::StopInvention();
    EXPECT_FALSE(bomb.IsDefused());
    InventionController::StartInvention();
    // Any positive time will do; a bomb still defused from the last run would give -1.
    EXPECT_GT(SecondsUntil([&] { return Blown(bomb); }, 3), 0) << "ready again in the next run";
}

TEST_F(BombRun, TheLaserLightsItOnlyOnItsFuse) {
    Bomb& bomb = PlaceBomb(0);
    engine.RunFrame();
    InventionController::StartInvention();
    InventionPart& part = *bomb.GetComponent<InventionPart>();
    // The hit is thrown as an event, with no laser in the scene. The part is the same both times
    // and only the collider differs: the bomb's own must leave it unlit, the fuse's must light it.
    GameEventManager::ThrowHitByLazerEvent(&part, bomb.GetComponent<engine::Collider>());
    EXPECT_FALSE(bomb.IsLit());
    GameEventManager::ThrowHitByLazerEvent(
        &part, bomb.transform().Find("FuseCollider")->object().GetComponent<engine::Collider>());
    EXPECT_TRUE(bomb.IsLit());
}

TEST_F(BombRun, EachBombHissesAndFallsSilentOnItsOwn) {
    // Created before the run because the last check asks the manager's instance.
    engine::SceneObject::Create("Sounds").AddComponent<SoundManager>();
    Place("Parts/CandleLit", {0, -3.13, 0});
    // One candle stands midway between the bombs, so both fuses catch within the first frame.
    Bomb& first = PlaceBomb(-0.85);
    Bomb& second = PlaceBomb(0.85);
    engine.RunFrame();
    InventionController::StartInvention();
    engine.RunFrame();
    ASSERT_TRUE(first.IsHissing());
    ASSERT_TRUE(second.IsHissing());
    // The second was lit last; freezing it must not silence the first.
    second.GetComponent<InventionPart>()->Freeze();
    // Read straight after the freeze with no frame between, so the hiss must end in the freeze
    // itself and only for this bomb.
    EXPECT_FALSE(second.IsHissing());
    EXPECT_TRUE(first.IsHissing());
    InventionController::StopInvention();
    EXPECT_FALSE(first.IsHissing());
    EXPECT_FALSE(SoundManager::Instance()->IsPlayingThisSound(SFX::fuse)) << "no hiss outlasts the stop";
}

} // namespace
} // namespace game
