// The drives on the real solver, with the shipped templates and belts read from invention texts: an
// engine's band carries a crate, two engines that turn against each other jiggle until a ball on one
// button turns it round, a hit piston slides a cog stick, and an engine winds a winch. Every stop puts
// all back as it was.
#include "../ropes/rope_fixture.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/spring_joint.h"
#include "engine/scene/transform.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/parts/drives/belt_connector.h"
#include "game/parts/drives/belt_connector_sound_player.h"
#include "game/parts/drives/cog_rack.h"
#include "game/parts/drives/conveyor_belt.h"
#include "game/parts/drives/conveyor_belt_sound_player.h"
#include "game/parts/drives/engine.h"
#include "game/parts/drives/piston.h"
#include "game/parts/ropes/winch.h"

namespace game {
namespace {

using engine::Vec3;

// Each test lays parts with Place or opens an invention text, starts the invention, steps the
// engine by frames or seconds and reads wheels, bodies and transforms directly. The static helpers
// walk from a part down to its belt wheel, that wheel's body or its engine side. Tests that check
// a stop take positions or the saved text before the start and compare after the stop, so those
// readings must come before StartInvention.
class Drives : public RopeFixture {
protected:
    // Takes the first belt wheel found under the part and dereferences it unchecked, so pass only
    // parts that have one.
    static BeltConnector& WheelOf(InventionPart& part) {
        return *part.object().GetComponentInChildren<BeltConnector>(true);
    }
    static engine::Rigidbody& BodyOf(BeltConnector& wheel) { return *wheel.GetComponent<engine::Rigidbody>(); }
    // Turn speed about z, where positive is counter-clockwise and negative clockwise; the sign
    // tells which way a belt runs.
    static double Spin(InventionPart& part) { return BodyOf(WheelOf(part)).AngularVelocity().z; }
    // An engine part can hold several Engine components, of which the one on an active object is
    // in use. If none is active, the first one found is returned, so the part must hold at least
    // one.
    static Engine& EngineOf(InventionPart& part) {
        for (Engine* side : part.object().GetComponentsInChildren<Engine>())
            if (side->object().IsActiveInHierarchy()) return *side;
        return *part.object().GetComponentInChildren<Engine>(true);
    }
    // True only when the clockwise arrow is on and the other one is off; a missing arrow object
    // would be dereferenced, so the paths must match the template.
    static bool ShowsClockwise(InventionPart& part) {
        const engine::Transform& side = EngineOf(part).transform();
        return side.Find("EngineFrontPivot/EngineFront/ArrowCW")->object().IsActiveSelf() &&
               !side.Find("EngineFrontPivot/EngineFront/ArrowCCW")->object().IsActiveSelf();
    }
    std::string Saved() { return StorageControl::GetItemsSaveStringWithoutSaving({}); }
    /// Every part gone, then the text opened again.
    std::vector<InventionPart*> Reopen(const std::string& text) {
        // Old parts are destroyed and a frame is run before the text is loaded. Pointers and
        // references taken earlier are useless afterwards, so callers must go on with the returned
        // list.
        for (engine::Transform* child : InventionController::inventionPartsParent()->Children())
            engine::SceneObject::Destroy(&child->object());
        engine.RunFrame();
        std::vector<InventionPart*> parts;
        // The list keeps the order the loader returns, and tests pick parts by index, so that
        // order matters to them.
        for (engine::SceneObject* object : StorageControl::LoadItemsFromString(text, false))
            parts.push_back(object->GetComponent<InventionPart>());
        engine.RunFrame();
        return parts;
    }
};

TEST_F(Drives, AnEngineBeltedToAConveyorCarriesACrateAlsoAfterSaveAndReload) {
    std::vector<InventionPart*> parts = Open("conveyor_crate.txt");
    ASSERT_EQ(parts.size(), 4u);
    ASSERT_TRUE(WheelOf(*parts[0]).ContainsBeltConnector(&WheelOf(*parts[1]).object())) << "the belt is laid";
    EXPECT_NE(parts[0]->object().GetComponentInChildren<BeltConnectorSoundPlayer>(), nullptr);
    EXPECT_EQ(parts[1]->object().GetComponentInChildren<BeltConnectorSoundPlayer>(), nullptr)
        << "the conveyor's wheel sounds as the conveyor";
    EXPECT_NE(WheelOf(*parts[1]).GetComponent<ConveyorBeltSoundPlayer>(), nullptr);
    const std::string text = Saved();
    // The first pass runs the parts as opened from the file, the second those reloaded from the
    // saved text, so a belt lost in saving would show up in the second.
    for (int pass = 0; pass < 2; ++pass) {
        InventionPart& crate = *parts[3];
        // Read anew in each pass, because the reload at the end of the previous one replaced the
        // crate.
        const Vec3 placed = crate.transform().Position();
        InventionController::StartInvention();
        engine.RunSeconds(2);
        EXPECT_LT(Spin(*parts[1]), -4) << "the band's wheel turns clockwise with the engine's";
        EXPECT_GT(crate.transform().Position().x, placed.x + 1.5) << "pass " << pass << ": the crate rides right";
        EXPECT_GT(crate.transform().Position().y, placed.y - 0.1) << "on the band, not off it";
        EXPECT_NE(parts[1]->GetComponent<ConveyorBelt>()->ScrollOffset(), 0) << "the band's picture runs";
        InventionController::StopInvention();
        engine.RunFrames(2);
        // Compared exactly, not within a tolerance: the stop must put back the placed position
        // itself, and the saved text must not have changed through the run.
        EXPECT_EQ(crate.transform().Position(), placed);
        EXPECT_EQ(Saved(), text);
        parts = Reopen(text);
        ASSERT_EQ(parts.size(), 4u);
    }
}

TEST_F(Drives, TheTopBandGivesARestingCrateAQuarterOfItsSpinThenSlowsIt) {
    InventionPart& conveyor = Place("Parts/ConveyorBelt", {0, -1.5, 0});
    InventionPart& crate = Place("Parts/CardboardBox", {0, -0.64, 0});
    engine.RunFrame();
    InventionController::StartInvention();
    for (int frame = 0; frame < 20; ++frame) {
        // No engine drives this wheel, so its spin is set again before each frame to hold it at 4
        // while the crate is carried.
        BodyOf(WheelOf(conveyor)).SetAngularVelocity({0, 0, 4});
        engine.RunFrame();
    }
    // A counter-clockwise wheel moves its top to the left, hence the -1. A quarter of 4 is 1, and
    // nine tenths of that remain, so the crate should move at about -0.9.
    EXPECT_NEAR(crate.GetComponent<engine::Rigidbody>()->Velocity().x, 0.25 * 4 * -1 * 0.9, 0.002)
        << "less its own drag";
}

TEST(ConveyorScroll, ThePictureScrollsAtMostATenthAStepAndWrapsAtAHundred) {
    // Each case is offset, spin and next offset. A step is 0.008 of the spin: 4 gives 0.032, while
    // 50 would give 0.4 and is held to 0.1. From 99.95 that step would reach 100.05, so the offset
    // jumps to -100 exactly and the excess is not carried over; the negative side mirrors this.
    const std::tuple<double, double, double> cases[] = {{0, 4, 0.032},     {0, 50, 0.1},       {0, -50, -0.1},
                                                        {99.95, 50, -100}, {-99.95, -50, 100}, {12, -1, 11.992}};
    for (auto [offset, spin, next] : cases)
        EXPECT_NEAR(ConveyorBelt::NextScrollOffset(offset, spin), next, 1e-9) << offset << " at " << spin;
}

// The first engine starts clockwise and the second the other way, so the belt between them is
// fought over until the ball swaps the first.
TEST_F(Drives, OpposedEnginesJiggleUntilABallOnOneButtonTurnsItThenAllTurnAndTheStopRestoresTheArrow) {
    std::vector<InventionPart*> parts = Open("engines_opposed.txt");
    ASSERT_EQ(parts.size(), 4u);
    InventionPart& a = *parts[0];
    InventionPart& b = *parts[1];
    EXPECT_TRUE(ShowsClockwise(a));
    EXPECT_FALSE(ShowsClockwise(b));
    InventionController::StartInvention();
    bool left = false, right = false;
    for (int frame = 0; frame < 30; ++frame) {
        engine.RunFrame();
        // The first two frames are left out, so that only the settled jiggle is measured.
        if (frame < 2) continue;
        for (InventionPart* part : {&a, &b}) {
            // The size of the spin must stay at the broken-twist speed while its sign may change,
            // so the sign is noted separately below.
            EXPECT_NEAR(std::abs(Spin(*part)), BeltConnector::BROKEN_TWIST_SPEED, 0.01) << "frame " << frame;
            (Spin(*part) > 0 ? right : left) = true;
        }
    }
    EXPECT_TRUE(left && right) << "back and forth";
    // With the 30 frames above this makes three seconds, time for the ball to reach the button and
    // for both wheels to come up to speed.
    engine.RunSeconds(2.5);
    EXPECT_FALSE(ShowsClockwise(a)) << "the ball pushed the button in and the arrow swapped";
    EXPECT_FALSE(WheelOf(a).broken);
    // Both spins are now positive: the first engine gave up its clockwise turn and agrees with the
    // second, so the belt is no longer broken.
    EXPECT_NEAR(Spin(a), 5, 0.01);
    EXPECT_NEAR(Spin(b), 5, 0.01);
    InventionController::StopInvention();
    EXPECT_TRUE(ShowsClockwise(a));
    // The swap happened during the run and must not survive it; -1 on z is the clockwise direction
    // the engine was opened with.
    EXPECT_EQ(WheelOf(a).beltConnectorAngularDirection, Vec3(0, 0, -1));
}

TEST_F(Drives, FlippedWhileEditingTheEngineAndThePistonShowTheirOtherArrow) {
    InventionPart& engineParts = Place("Parts/Engine", {-2, -2.8, 0});
    InventionPart& piston = Place("Parts/Piston", {2, -2.75, 0});
    engine.RunFrame();
    const engine::SceneObject& flippedFace = piston.transform().Find("BeltWheel/Body/BeltWheelArrowFlipped")->object();
    EXPECT_FALSE(flippedFace.IsActiveSelf());
    // Starts with the flipped state, returns to the normal one and flips again, so both changes
    // are seen, and one of them twice. The invention is never started, so the arrows must follow
    // the flip while editing.
    for (int flip : {-1, 1, -1}) {
        engineParts.SetFlip(flip);
        piston.SetFlip(flip);
        engine.RunFrame();
        EXPECT_EQ(ShowsClockwise(engineParts), flip == 1);
        EXPECT_EQ(flippedFace.IsActiveSelf(), flip == -1);
    }
}

TEST_F(Drives, AnEngineButtonSwapsOnceEachTimeItGoesInPastTheGap) {
    InventionPart& part = Place("Parts/Engine", {0, -2.8, 0});
    engine.RunFrame();
    Engine& side = EngineOf(part);
    engine::Transform& button = *side.transform().Find("Button");
    InventionController::StartInvention();
    engine.RunFrame();
    // A kinematic body is not moved by forces, so the button stays at the distance each step sets.
    button.object().GetComponent<engine::Rigidbody>()->isKinematic = true; // the test holds it
    const Vec3 middle = part.transform().Position();
    // Distances are from the part's middle. Going in from 0.80 to 0.715 swaps -1 to 1. Backing out
    // to 0.74 is not enough to arm it again, so the next 0.715 changes nothing; 0.76 is enough,
    // and the last 0.715 swaps back to -1.
    const std::pair<double, double> steps[] = {{0.80, -1}, {0.715, 1}, {0.74, 1}, {0.715, 1}, {0.76, 1}, {0.715, -1}};
    for (auto [distance, direction] : steps) {
        button.SetPosition(middle + Vec3(0, distance, 0));
        engine.RunFrame();
        EXPECT_EQ(side.Wheel()->beltConnectorAngularDirection.z, direction) << distance;
    }
}

TEST_F(Drives, EnginesShareOneSoundWhichLastsWhileAnyRunsAndAlwaysEndsAtTheStop) {
    SoundManager& sounds = engine::SceneObject::Create("Root").AddComponent<SoundManager>();
    int loops = 0;
    // Counts starts of the engine sound only. The handler holds a reference to the local counter,
    // which is why the subscriptions are cleared at the end of the test.
    SoundManager::soundPlayed.Subscribe([&](const std::string& name) { loops += name == SFX::engine_running; });
    InventionPart* first = &Place("Parts/Engine", {-2, -2.8, 0});
    InventionPart* second = &Place("Parts/Engine", {2, -2.8, 0});
    engine.RunFrame();
    InventionController::StartInvention();
    engine.RunFrame();
    // Two engines started together, yet the sound began once.
    EXPECT_EQ(loops, 1);
    engine::SceneObject::Destroy(&first->object());
    engine.RunFrames(2);
    EXPECT_TRUE(sounds.IsPlayingThisSound(SFX::engine_running)) << "the other engine still runs";
    engine::SceneObject::Destroy(&second->object());
    engine.RunFrames(2);
    EXPECT_FALSE(sounds.IsPlayingThisSound(SFX::engine_running));
    InventionController::StopInvention();

    // The earlier engines were destroyed, so both pointers are set to new parts before the second
    // run.
    first = &Place("Parts/Engine", {-2, -2.8, 0});
    second = &Place("Parts/Engine", {2, -2.8, 0});
    engine.RunFrame();
    InventionController::StartInvention();
    engine.RunFrame();
    // The count goes on from the first run: one start there and one here.
    EXPECT_EQ(loops, 2);
    const engine::Transform& housing = *EngineOf(*first).transform().Find("Housing");
    double squat = 1;
    // Keeps the lowest height scale of 30 frames, since a single reading could catch the shake at
    // its rest value of 1.
    for (int frame = 0; frame < 30; ++frame, engine.RunFrame()) squat = std::min(squat, housing.LocalScale().y);
    EXPECT_LT(squat, 0.99) << "a running engine shakes on its foot";
    InventionController::StopInvention();
    // The sound must end within the stop itself, before another frame runs; the housing is given
    // two frames to return to its scale.
    EXPECT_FALSE(sounds.IsPlayingThisSound(SFX::engine_running));
    engine.RunFrames(2);
    EXPECT_EQ(housing.LocalScale().y, 1) << "and stands still again";
    // The event is static and outlives this test, so a handler left on it would write to a counter
    // that no longer exists.
    SoundManager::soundPlayed.Clear();
}

TEST_F(Drives, AHitPistonSlidesItsCogStickWhichSlowsAndTheStopPutsAllBack) {
    std::vector<InventionPart*> parts = Open("piston_cog_stick.txt");
    ASSERT_EQ(parts.size(), 4u);
    engine::Transform& stick = *parts[1]->transform().Find("Normal/CogStickMoving");
    const Vec3 placed = stick.Position();
    const Vec3 boxPlaced = parts[3]->transform().Position();
    InventionController::StartInvention();
    double fastest = 0;
    // Three seconds at 60 frames a second. The peak speed is kept because the stick is nearly
    // still again by the end, where a single reading would not show that it was hit.
    for (int frame = 0; frame < 60 * 3; ++frame) {
        engine.RunFrame();
        fastest = std::max(fastest, stick.object().GetComponent<engine::Rigidbody>()->Velocity().x);
    }
    EXPECT_GT(fastest, 0.8) << "the stick slid off to the right";
    EXPECT_GT(stick.Position().x, placed.x + 0.4);
    EXPECT_LT(std::abs(stick.object().GetComponent<engine::Rigidbody>()->Velocity().x), 0.05) << "and slowed";
    InventionController::StopInvention();
    engine.RunFrames(2);
    EXPECT_EQ(stick.Position(), placed);
    EXPECT_EQ(parts[3]->transform().Position(), boxPlaced);
    EXPECT_EQ(Spin(*parts[0]), 0);
}

TEST_F(Drives, TheCogStickJoltsItsStickEachTimeTheCogTurnsRoundByTheWayItTurnedBefore) {
    InventionPart& part = Place("Parts/CogStick", {0, -2.2, 0});
    engine.RunFrame();
    engine::Rigidbody& cog = BodyOf(WheelOf(part));
    engine::Rigidbody& stick =
        *part.transform().Find("Normal/CogStickMoving")->object().GetComponent<engine::Rigidbody>();
    InventionController::StartInvention();
    engine.RunFrames(2);
    // Sets the cog's spin before each frame, so the stick cannot slow it, and returns the stick's
    // speed after the last one. The calls build on each other: each starts from the motion the
    // previous one left, so their order matters.
    const auto turn = [&](double spin, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            cog.SetAngularVelocity({0, 0, spin});
            engine.RunFrame();
        }
        return stick.Velocity().x;
    };
    // The stick follows the cog's teeth, 0.38 above its middle; a turn round adds 400 N for one step, the
    // frame after, by the way the cog turned before.
    EXPECT_GT(turn(-2, 2), 2) << "jolted right";
    // At 0.38 above the middle, a spin of 2 moves the teeth at 0.76. Twenty frames let the jolt
    // die away, leaving that speed alone; clockwise drives the stick right.
    EXPECT_NEAR(turn(-2, 20), 0.76, 0.05) << "meshed";
    EXPECT_LT(turn(2, 2), -2) << "jolted left";
    EXPECT_NEAR(turn(2, 20), -0.76, 0.05) << "meshed";
}

TEST_F(Drives, APushAddsAboutSixtySevenToThePistonWhichFallsByTheWheelsDragEachFrame) {
    InventionPart& part = Place("Parts/Piston", {0, -2.75, 0});
    engine.RunFrame();
    Piston& piston = *part.transform().Find("Normal")->object().GetComponent<Piston>();
    engine::Transform& head = *piston.transform().Find("PistonHead");
    InventionController::StartInvention();
    engine.RunFrame();
    // Without this the head could spring back out and be pushed again, which would spoil the drag
    // count below.
    head.object().GetComponent<engine::Rigidbody>()->isKinematic = true; // the test holds it in
    head.SetPosition(head.Position() - Vec3(0, 0.12, 0));
    engine.RunFrame();
    const double drag = BodyOf(*piston.Wheel()).angularDrag;
    // A push of 4000 over one sixtieth of a second adds about 66.67, and one frame's drag has
    // already been taken off.
    EXPECT_NEAR(piston.TargetForce(), 4000.0 / 60 - drag, 1e-3);
    engine.RunFrames(10);
    // Ten more frames make eleven drags in all; a second push would leave the value about 67 too
    // high.
    EXPECT_NEAR(piston.TargetForce(), 4000.0 / 60 - 11 * drag, 1e-3) << "no second push while held in";
    engine.RunSeconds(2);
    // Exactly zero: the force stops there and does not go on below it.
    EXPECT_EQ(piston.TargetForce(), 0);
    InventionController::StopInvention();
    EXPECT_EQ(piston.Wheel()->beltConnectorForce, 0);
}

TEST_F(Drives, AnEngineBeltedToAWinchLiftsABagTheDrumThickensAndTheStopPutsAllBack) {
    std::vector<InventionPart*> parts = Open("winch_bag.txt");
    ASSERT_EQ(parts.size(), 5u);
    InventionPart& bag = *parts[3];
    const engine::Transform& drum = *parts[1]->transform().Find("Body/Graphics/Rope");
    const Vec3 placed = bag.transform().Position();
    const double drumPlaced = drum.LocalScale().x;
    InventionController::StartInvention();
    engine.RunSeconds(1);
    // Measured after a second, so that the bag's first settling on the rope does not count towards
    // the lift. The remaining three seconds at about 0.4 give 1.2, above the 1 asked for.
    const double hanging = bag.transform().Position().y;
    engine.RunSeconds(3);
    EXPECT_GT(bag.transform().Position().y, hanging + 1) << "about 0.4 units a second";
    EXPECT_GT(drum.LocalScale().x, drumPlaced + 0.05);
    InventionController::StopInvention();
    engine.RunFrames(2);
    EXPECT_EQ(bag.transform().Position(), placed);
    const Rope& rope = *parts[4]->GetComponent<Rope>();
    // The expected scale is worked out from the rope's present length, so this fails if the drum
    // keeps its thicker size or the rope its wound length.
    EXPECT_NEAR(drum.LocalScale().x, parts[1]->GetComponent<Winch>()->DrumScale(rope.CalculateRopeLength()), 1e-6)
        << "sized from the rope that hangs there again";
}

} // namespace
} // namespace game
