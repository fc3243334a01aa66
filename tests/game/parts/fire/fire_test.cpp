// Fire in real physics with the shipped parts: flames light their neighbours, melt ice and come back as
// they were laid at the stop; the beams put fires out and light them.
#include "../../invention/invention_fixture.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/invention/game_event_manager.h"
#include "game/parts/fire/camp_fire.h"
#include "game/parts/fire/candle.h"
#include "game/parts/fire/explosion_control.h"
#include "game/parts/fire/meltable.h"

namespace game {
namespace {

using engine::Vec3;

// Candles, camp fires and ice are laid, a frame passes, the run starts, and the flames act on what
// is near while frames run. Two things are kept apart throughout: how a part was laid, which the
// stop brings back, and what happened to it during the run. Laser and freeze beam hits are thrown
// as events by hand, so no beam has to be laid or aimed.
class FireRun : public InventionFixture {
protected:
    Candle& PlaceCandle(const char* name, double x) {
        // The fixed height leaves x as the one distance between candles; the name has to be that
        // of a part with a Candle on it.
        return *Place(name, {x, -3.13, 0}).object().GetComponent<Candle>();
    }
    /// Frames until `done`, at most `seconds`; the seconds it took, or -1.
    template <typename F>
    double SecondsUntil(F done, double seconds) {
        // A frame counts as 1/60 s: a limit of 1 gives 60 tries, and success on the third frame
        // gives 0.05. The check follows the frame, so the least answer is 1/60, even if the
        // condition held from the beginning.
        for (int frame = 1; frame <= int(seconds * 60); ++frame) {
            engine.RunFrame();
            if (done()) return frame / 60.0;
        }
        // -1 is far from the times the caller expects, so running out of time fails its
        // comparison.
        return -1;
    }
    static bool FlameShown(const Candle& candle) {
        // A candle without a Flame child counts as showing none, and so does one whose flame is on
        // but sits under an object that is off.
        const engine::Transform* flame = candle.transform().Find("Flame");
        return flame && flame->object().IsActiveInHierarchy();
    }
};

TEST_F(FireRun, ALitCandleLightsTheOneBesideItAtOnceAndEachIsAsLaidAfterTheStop) {
    Candle& burning = PlaceCandle("Parts/CandleLit", 0);
    Candle& dark = PlaceCandle("Parts/Candle", 0.5);
    engine.RunFrame();
    EXPECT_TRUE(FlameShown(burning));
    EXPECT_FALSE(FlameShown(dark));
    int ignitions = 0;
    engine::SceneObject& listener = engine::SceneObject::Create("Listener");
    // IsChildOf gives a bool, added as 0 or 1, so ignitions of the dark candle are not counted. As
    // a candle ignores its own flame, a rise means that the second candle's flame has reached back
    // to the first.
    GameEventManager::igniteFireEvent.Subscribe(
        &listener, [&](engine::Transform* t, IgnitionType) { ignitions += t->IsChildOf(burning.transform()); });
    InventionController::StartInvention();
    // One frame of the run is enough for the flame to reach a neighbour half a unit away.
    engine.RunFrame();
    EXPECT_TRUE(dark.lit);
    EXPECT_TRUE(FlameShown(dark));
    engine.RunSeconds(0.5);
    EXPECT_GT(ignitions, 0) << "each finds the other's flame";
    InventionController::StopInvention();
    // Checked with no frame in between: StopInvention itself puts the flames back, out for the
    // candle laid dark and burning for the one laid lit.
    EXPECT_FALSE(dark.lit);
    EXPECT_FALSE(FlameShown(dark));
    EXPECT_TRUE(burning.lit);
    EXPECT_TRUE(FlameShown(burning));
}

TEST_F(FireRun, ALoneBurningCandleIgnoresItsOwnFlame) {
    Candle& burning = PlaceCandle("Parts/CandleLit", 0);
    int ignitions = 0;
    engine::SceneObject& listener = engine::SceneObject::Create("Listener");
    // Counts ignitions of whatever type and target, so a candle that found its own flame in one of
    // the 30 frames would show up.
    GameEventManager::igniteFireEvent.Subscribe(&listener, [&](engine::Transform*, IgnitionType) { ++ignitions; });
    engine.RunFrame();
    InventionController::StartInvention();
    engine.RunSeconds(0.5);
    EXPECT_EQ(ignitions, 0);
    EXPECT_TRUE(burning.lit);
}

TEST_F(FireRun, IceMeltsAfterItsExposureTwoFlamesTwiceAsFastABlastAtOnceAndTheStopFreezesItAgain) {
    const struct {
        std::vector<double> candles; // x of each burning candle
        double seconds;              // until the ice has melted
    } CASES[] = {{{-0.87}, 0.32}, {{-0.87, 0.87}, 0.17}};
    for (const auto& c : CASES) {
        // Clears the previous case, whose flames would otherwise heat the new ice too; a frame
        // passes before new parts are laid in the same places.
        for (engine::Transform* t : partsRoot->transform().Children()) engine::SceneObject::Destroy(&t->object());
        engine.RunFrame();
        Meltable& ice = *Place("Parts/IceBlock", {0, -3, 0}).object().GetComponent<Meltable>();
        for (double x : c.candles) PlaceCandle("Parts/CandleLit", x);
        engine.RunFrame();
        InventionController::StartInvention();
        // Two flames halve the time, about 0.16 s in place of 0.32, give or take the whole frames
        // it is measured in: the margin of 0.02 is a little over one frame. Ice that has not
        // melted within 1 s gives -1 and fails here.
        EXPECT_NEAR(SecondsUntil([&] { return ice.IsMelted(); }, 1), c.seconds, 0.02) << c.candles.size();
        EXPECT_FALSE(ice.transform().Find("Solid")->object().IsActiveSelf()) << "nothing stands on a puddle";
        InventionController::StopInvention();
        // The stop undoes the melting at once, with no frame run before the check.
        EXPECT_FALSE(ice.IsMelted());
        EXPECT_TRUE(ice.transform().Find("Solid")->object().IsActiveSelf());
    }
    // A blast melts it in one go.
    Meltable& ice = *Place("Parts/IceBlock", {5, -3, 0}).object().GetComponent<Meltable>();
    engine.RunFrame();
    InventionController::StartInvention();
    // The blast is centred one unit above the ice and reaches 2, so the candles left from the last
    // case, over 4 units away, play no part. No frame runs before the check: the melting happens
    // inside this call.
    ExplosionControl::GrabSurroundingObjectsAndExplodeForceThem({5, -2, 0}, 2);
    EXPECT_TRUE(ice.IsMelted());
}

TEST_F(FireRun, ACampFireCatchesIsPutOutByTheFreezeBeamAndCatchesAgainInTheSameRun) {
    CampFire& fire = *Place("Parts/CampFire", {0, -3.15, 0}).object().GetComponent<CampFire>();
    // Laid dark, so the camp fire has no source until the laser lights it; the fire then lights
    // the candle, and later the candle lights the fire.
    Candle& candle = PlaceCandle("Parts/Candle", 0.9);
    engine.RunFrame();
    InventionController::StartInvention();
    engine.RunFrame();
    EXPECT_FALSE(fire.IsLit()) << "no flame near it yet";
    InventionPart& firePart = *fire.GetComponent<InventionPart>();
    engine::Collider* logs = fire.transform().Find("Logs")->object().GetComponent<engine::Collider>();
    engine::Collider* touch = fire.transform().Find("TouchTrigger")->object().GetComponent<engine::Collider>();
    // The event names both the part and the collider that was hit. The part is the same in both
    // throws, so the collider decides whether the fire catches.
    GameEventManager::ThrowHitByLazerEvent(&firePart, touch);
    EXPECT_FALSE(fire.IsLit()) << "the laser lights only what burns";
    GameEventManager::ThrowHitByLazerEvent(&firePart, logs);
    EXPECT_TRUE(fire.IsLit());
    engine.RunFrame();
    EXPECT_TRUE(candle.lit) << "and the fire lights the candle beside it";

    // Putting the fire out does not depend on a collider, so null is passed. The check has to come
    // before the next frame, in which the burning candle lights the fire again.
    GameEventManager::ThrowHitByFreezeBeamEvent(&firePart, nullptr);
    EXPECT_FALSE(fire.IsLit());
    engine.RunFrame();
    EXPECT_TRUE(fire.IsLit()) << "the candle lights it again";
    InventionController::StopInvention();
    // Laid unlit, so it is out after the stop, though it was burning a moment before.
    EXPECT_FALSE(fire.IsLit());
}

TEST_F(FireRun, ACampFireLaidBurningShowsAStillFlameWhileEditingAndBurnsFromTheStart) {
    CampFire& fire = *Place("Parts/CampFire", {0, -3.15, 0}).object().GetComponent<CampFire>();
    fire.isLitInitially = true;
    engine.RunFrames(2);
    const engine::Transform& flame = *fire.transform().Find("Fire");
    // Looks the sprite up afresh at each call, as it is asked once before the run and once after
    // it.
    const auto stillFlameShown = [&] {
        return flame.Find("F0")->object().GetComponent<engine::SpriteRenderer>()->IsEnabled();
    };
    EXPECT_TRUE(stillFlameShown());
    InventionController::StartInvention();
    // No frame has run since the start: StartInvention itself lights the fire and switches on the
    // flame's collider.
    EXPECT_TRUE(fire.IsLit());
    EXPECT_TRUE(flame.object().GetComponent<engine::Collider>()->IsEnabled());
    engine.RunSeconds(1);
    InventionController::StopInvention();
    engine.RunFrames(2);
    // IsLit speaks of the run and not of the look: while editing it is false, yet the still flame
    // is shown.
    EXPECT_FALSE(fire.IsLit());
    EXPECT_TRUE(stillFlameShown());
    EXPECT_FALSE(flame.object().GetComponent<engine::Collider>()->IsEnabled()) << "off until the next run";
}

TEST_F(FireRun, ACandleThatCatchesCracklesAndPuttingOneOutLeavesTheOthersSound) {
    // Made before the candles are laid, so it is there when the run starts their sounds.
    SoundManager& sounds = engine::SceneObject::Create("Sounds").AddComponent<SoundManager>();
    PlaceCandle("Parts/CandleLit", 0);
    Candle& left = PlaceCandle("Parts/Candle", -0.5);
    Candle& right = PlaceCandle("Parts/Candle", 0.5);
    engine.RunFrame();
    InventionController::StartInvention();
    engine.RunSeconds(1);
    // The checks below need both side candles burning, hence ASSERT, which ends the test here if
    // one is not.
    ASSERT_TRUE(left.lit && right.lit);
    EXPECT_TRUE(sounds.IsPlayingThisSound(SFX::candle_burning)) << "a candle that catches crackles";
    GameEventManager::ThrowHitByFreezeBeamEvent(right.GetComponent<InventionPart>(), nullptr);
    // Read before another frame runs, as the lit candle half a unit away could light it again.
    EXPECT_FALSE(right.lit);
    EXPECT_TRUE(sounds.IsPlayingThisSound(SFX::candle_burning)) << "the other candle burns on, and is heard";
    InventionController::StopInvention();
    EXPECT_FALSE(sounds.IsPlayingThisSound(SFX::candle_burning));
    EXPECT_FALSE(sounds.IsPlayingThisSound(SFX::candle_light));
}

} // namespace
} // namespace game
