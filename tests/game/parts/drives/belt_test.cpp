// Belts in real physics with the shipped wheels: the loop as it is drawn, the links a wheel keeps, how
// spin is handed over a belt, a jammed group, the hum of a turning wheel, and a belt saved and read again.
#include "../../invention/invention_fixture.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/templates.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/storage_control.h"
#include "game/parts/drives/belt.h"
#include "game/parts/drives/belt_connector.h"
#include "game/parts/drives/belt_connector_sound_player.h"
#include "game/parts/drives/belt_renderer.h"
#include "game/parts/drives/conveyor_belt_sound_player.h"
#include "support/invention_text.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <tuple>

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec3;

// Lays belts between wheels in a running engine and checks the drawn loop, the links, the spin and
// the sounds. Lay joins two wheels in the same steps a drag does, and Drive gives a wheel a speed
// of its own, which then reaches the others over their links while a run is on. Spin reads the
// turning rate about z, where a negative value is clockwise. Frames are run between a change and
// its check, since links, spin and sounds are worked out as the engine updates. The later tests
// write the parts to text and load them again, also with belts whose wheels are missing.
class BeltRun : public InventionFixture {
protected:
    void SetUp() override {
        InventionFixture::SetUp();
        // The sound manager, as the app root carries it.
        SceneObject::Create("Sounds").AddComponent<SoundManager>();
    }

    BeltConnector& Wheel(const Vec3& at, const char* name = "Parts/BeltWheel") {
        InventionPart& part = Place(name, at);
        return *part.GetComponent<BeltConnector>();
    }
    /// A belt laid between two wheels, as the wheel that ends a drag lays it.
    Belt& Lay(BeltConnector& a, BeltConnector& b) {
        // One call links both wheels. It fails the test if the two are linked already or this
        // wheel has no free slot.
        EXPECT_TRUE(a.TrySetAsConnectedBeltConnector(b.object()));
        SceneObject* made = engine::Templates::Instantiate("Parts/Belt");
        Belt& belt = *made->GetComponent<Belt>();
        belt.SetBeltConnections(&a.object(), &b.object());
        belt.DrawBelt();
        return belt;
    }
    static engine::Rigidbody& Body(BeltConnector& wheel) { return *wheel.GetComponent<engine::Rigidbody>(); }
    static double Spin(BeltConnector& wheel) { return Body(wheel).AngularVelocity().z; }
    // Sets the wheel's own drive without touching its body, so the spin follows only in a run:
    // direction -1 with speed 5 settles at -5. It may also be called during a run, as the jam test
    // does.
    static void Drive(BeltConnector& wheel, double direction, float speed) {
        wheel.beltConnectorAngularDirection = {0, 0, direction};
        wheel.beltConnectorForce = speed;
    }
    std::vector<Belt*> Belts() const {
        return InventionController::inventionPartsParent()->object().GetComponentsInChildren<Belt>(true);
    }
};

TEST_F(BeltRun, TheLoopRunsRoundBothWheelsAtTheGrooveInFrontOfThem) {
    BeltConnector& a = Wheel({-2, 0, 0});
    BeltConnector& b = Wheel({1, 0, 0});
    Belt& belt = Lay(a, b);
    engine.RunFrame();
    const engine::LineRenderer& line = *belt.line;
    // Points 0 to 18 go round the far wheel, 36 lies under the near one and 37 repeats point 0 to
    // close the loop.
    ASSERT_EQ(line.PositionCount(), 38u);
    EXPECT_EQ(line.positions.front(), line.positions.back()) << "closed";
    const std::vector<Vec3> world = line.WorldPositions();
    // The far wheel's half circle begins under it and ends on top; the near one's goes back round. (Side
    // by side, the far end is lifted by a hair so that the loop has a direction.)
    EXPECT_NEAR(glm::length(world[0] - Vec3(1, -0.42, -1)), 0, 0.02);
    // The groove's radius is 0.42. The tolerance of 0.02 leaves room for the 0.01337 by which the
    // far end is lifted when both wheels have the same height.
    EXPECT_NEAR(glm::length(world[18] - Vec3(1, 0.42, -1)), 0, 0.02);
    EXPECT_NEAR(glm::length(world[36] - Vec3(-2, -0.42, -1)), 0, 0.02);
    for (const Vec3& p : world) EXPECT_NEAR(p.z, -1, 1e-9) << "in front of the wheels";
}

TEST_F(BeltRun, AWheelMovedWhileEditingTakesItsBeltAlongButNotDuringARun) {
    BeltConnector& a = Wheel({-2, 0, 0});
    BeltConnector& b = Wheel({2, 0, 0});
    Belt& belt = Lay(a, b);
    engine.RunFrame();
    // The reference is taken before the move, so the same pick-up object must follow the belt.
    const SceneObject& pick = *belt.colliderObject;
    b.transform().SetPosition({2, 3, 0});
    engine.RunFrame();
    // The wheels now differ in both x and y, so no nudge is added and the radius can be checked
    // tightly.
    EXPECT_NEAR(glm::length(belt.line->WorldPositions()[0] - Vec3(2, 3, -1)), 0.42, 1e-6) << "round the moved wheel";
    // The pick-up object sits halfway between the wheels, (-2, 0) and (2, 3), and at their depth,
    // not at the belt's -1.
    EXPECT_NEAR(glm::length(pick.transform().Position() - Vec3(0, 1.5, 0)), 0, 1e-9) << "and picked up there";

    InventionController::StartInvention();
    b.transform().SetPosition({2, -2, 0});
    engine.RunFrame();
    // The wheel is at y = -2 by now, yet the loop still goes round the place it had when the run
    // started.
    EXPECT_NEAR(glm::length(belt.line->WorldPositions()[0] - Vec3(2, 3, -1)), 0.42, 1e-6) << "as it was at the start";
    InventionController::StopInvention();
}

TEST_F(BeltRun, WheelsInLineAreNudgedApartAndEitherDirectionDrawsTheSameDepth) {
    struct Case {
        Vec3 from, to, end; // the end wheel's centre as drawn
    };
    // The nudge of 0.01337 is added to the far end on one axis only, and x comes first: in the
    // third case y is equal too, but only x moves. That case also shows that a gap of 0.001 still
    // counts as in line, giving 0.001 + 0.01337 = 0.01437.
    const Case cases[] = {
        {{0, -2, 0}, {0, 1, 0}, {0.01337, 1, 0}},    // above each other: nudged right
        {{-2, 0, 0}, {1, 0, 0}, {1, 0.01337, 0}},    // side by side: nudged up
        {{0, 0, 0}, {0.001, 0, 0}, {0.01437, 0, 0}}, // on top of each other: only x
        {{2, 1, 0}, {-1, -1, 0}, {-1, -1, 0}},       // right to left
    };
    for (const Case& c : cases) {
        BeltConnector& a = Wheel(c.from);
        BeltConnector& b = Wheel(c.to);
        Belt& belt = Lay(a, b);
        const std::vector<Vec3> world = belt.line->WorldPositions();
        // Points 0 and 18 lie opposite each other on the far half circle, so the radius cancels
        // out and their middle is the centre as drawn.
        const Vec3 farCentre = (world[0] + world[18]) * 0.5;
        EXPECT_NEAR(farCentre.x, c.end.x, 1e-6) << c.to.x;
        EXPECT_NEAR(farCentre.y, c.end.y, 1e-6) << c.to.y;
        for (const Vec3& p : world) EXPECT_NEAR(p.z, -1, 1e-9);
        // Belt and wheels go before the next case, whose wheels may stand in the same places.
        SceneObject::Destroy(&belt.object());
        SceneObject::Destroy(&a.object());
        SceneObject::Destroy(&b.object());
        engine.RunFrame();
    }
}

TEST_F(BeltRun, TheDragLoopHasAHalfCircleRoundEachEnd) {
    SceneObject& s = SceneObject::Create("S");
    SceneObject& e = SceneObject::Create("E");
    s.transform().SetPosition({1, 2, 0.5});
    e.transform().SetPosition({1, 5, 0.5}); // 3 apart, straight above
    BeltRenderer& renderer = SceneObject::Create("BeltRenderer").AddComponent<BeltRenderer>();
    renderer.DrawBeltBetween(s.transform(), e.transform());
    const engine::LineRenderer& line = *renderer.line;
    ASSERT_EQ(line.PositionCount(), 38u);
    // Half of the 38 positions: the count is per end, not for the whole loop.
    EXPECT_EQ(renderer.vertexCount, 19);
    EXPECT_EQ(line.positions.front(), line.positions.back());
    // The straight runs leave the half circles at their tops and bottoms.
    for (int i : {0, 18, 36}) EXPECT_NEAR(std::abs(line.positions[size_t(i)].y), 0.42, 1e-6) << i;
    // Exactly the distance of 3, although both ends share the same x: the loop drawn during a drag
    // gets no nudge, which would show at this tolerance.
    EXPECT_NEAR(line.positions[0].x, 3, 1e-9) << "the far half circle is round the far end";
    // Its local x runs from the first end to the second.
    EXPECT_NEAR(glm::length(renderer.transform().TransformPoint({3, 0, 0}) - e.transform().Position()), 0, 1e-9);
}

TEST_F(BeltRun, AWheelHoldsAHundredLinksFilledFromTheTop) {
    BeltConnector& hub = Wheel({0, 0, 0});
    std::vector<BeltConnector*> others;
    // One wheel more than there are slots, set out in rows of ten so that no two share a place.
    for (int i = 0; i < BeltConnector::CONNECTION_SLOTS + 1; ++i)
        others.push_back(&Wheel({double(i % 10), 2.0 + i / 10, 0}));
    for (int i = 0; i < BeltConnector::CONNECTION_SLOTS; ++i) {
        // Slots are handed out from the highest index down: the first link takes 99, the hundredth
        // takes 0.
        EXPECT_EQ(hub.GetEmptyConnectionSlotIndex(), BeltConnector::CONNECTION_SLOTS - 1 - i);
        ASSERT_TRUE(hub.TrySetAsConnectedBeltConnector(others[size_t(i)]->object()));
    }
    EXPECT_FALSE(hub.HasEmptyConnectionSlot());
    EXPECT_FALSE(hub.TrySetAsConnectedBeltConnector(others.back()->object())) << "the 101st is refused";
    EXPECT_FALSE(others.back()->HasAtleastOneConnection()) << "and nothing changed on the other";
    // The hub made this link from its side, so it must be known on both sides to be refused here.
    EXPECT_FALSE(others[0]->TrySetAsConnectedBeltConnector(hub.object())) << "linked already";
    // The list runs in slot order, and the last link went into slot 0.
    EXPECT_EQ(hub.GetConnectionList().front(), others[99]) << "the latest link comes first";
    hub.RemoveBeltConnectorFromList(&others[5]->object());
    // The wheel numbered 5 was linked sixth and sat in slot 99 - 5 = 94. Removing it frees that
    // very slot and moves none of the others.
    EXPECT_EQ(hub.GetEmptyConnectionSlotIndex(), 94);
}

TEST_F(BeltRun, ADriveSpinsItsBeltedWheelsAlongTheChain) {
    BeltConnector& a = Wheel({-3, 0, 0});
    BeltConnector& b = Wheel({0, 0, 0});
    BeltConnector& c = Wheel({3, 0, 0});
    Lay(a, b);
    Lay(b, c);
    Drive(a, -1, 5);
    engine.RunFrame();
    InventionController::StartInvention();
    // Only the first wheel is driven, and the last has no belt to it, so its spin must pass
    // through the middle one within these three frames.
    engine.RunFrames(3);
    EXPECT_NEAR(Spin(a), -5, 0.05);
    EXPECT_NEAR(Spin(b), -5, 0.05) << "a resting wheel takes the spin of a belted one";
    EXPECT_NEAR(Spin(c), -5, 0.05) << "and hands it on";
    EXPECT_FALSE(a.broken || b.broken || c.broken);
    engine.RunSeconds(1);
    EXPECT_NEAR(Spin(c), -5, 0.05) << "the drive keeps them going";
    InventionController::StopInvention();
    EXPECT_EQ(Spin(c), 0);
    // After a stop the bodies are kinematic again, so physics no longer turns them.
    EXPECT_TRUE(Body(c).isKinematic);
}

TEST_F(BeltRun, AStrongerWheelIsNotOverruledByAFasterWeakerOne) {
    BeltConnector& plain = Wheel({-2, 0, 0});
    BeltConnector& strong = Wheel({2, 0, 0});
    strong.strenght = 2;
    Lay(plain, strong);
    Drive(strong, 1, 2);
    engine.RunFrame();
    InventionController::StartInvention();
    engine.RunFrame();
    // The weaker wheel gets the higher speed, 3 against 2, and the opposite direction. If speed
    // alone decided, both would end at -3; strength comes first, so both end at 2.
    Body(plain).SetAngularVelocity({0, 0, -3});
    engine.RunFrames(2);
    EXPECT_NEAR(Spin(plain), 2, 0.05);
    EXPECT_NEAR(Spin(strong), 2, 0.05);
}

TEST_F(BeltRun, TwoDrivesTurningApartJamTheGroupUntilOneSwaps) {
    BeltConnector& a = Wheel({-3, 0, 0});
    BeltConnector& b = Wheel({0, 0, 0});
    BeltConnector& c = Wheel({3, 0, 0});
    Lay(a, b);
    Lay(b, c);
    Drive(a, 1, 4);
    // The driven wheels are not linked directly, so the conflict has to be found across the
    // undriven one between them.
    Drive(c, -1, 4);
    engine.RunFrame();
    InventionController::StartInvention();
    engine.RunFrame();
    EXPECT_TRUE(a.broken && b.broken && c.broken) << "every wheel of the group";
    // It jiggles at 7 one way, then the other (less what the axle's drag takes in a step), never at its
    // drive speed.
    std::vector<double> seen;
    // A second of samples is kept because the jammed wheel keeps changing direction, and a single
    // reading would show only one side of it.
    for (int i = 0; i < 60; ++i) {
        engine.RunFrame();
        seen.push_back(Spin(a));
    }
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](double w) { return std::abs(w - 7) < 0.1; }));
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](double w) { return std::abs(w + 7) < 0.1; }));
    // Readings within 0.5 of the drive speed 4, either way round, would mean that a drive still
    // gets through to the jammed wheel.
    EXPECT_TRUE(std::none_of(seen.begin(), seen.end(), [](double w) { return std::abs(std::abs(w) - 4) < 0.5; }));

    Drive(c, 1, 4); // both the same way now
    // The jam is judged anew while the run goes on, so it clears without a stop.
    engine.RunFrames(2);
    EXPECT_FALSE(a.broken || b.broken || c.broken);
    // The idle wheel still turning the old way at speed is not overruled by a slower drive: it slows on
    // its axle until the drives win it over.
    engine.RunSeconds(4);
    EXPECT_NEAR(Spin(b), 4, 0.05);
    InventionController::StopInvention();
    EXPECT_FALSE(a.broken || b.broken || c.broken);
}

TEST_F(BeltRun, ATurningWheelHumsAndFallsSilentAtTheGoal) {
    BeltConnector& mill = Wheel({-2, 0, 0}, "Parts/MillWheel");
    mill.object().SetName("MillWheel");
    BeltConnector& plain = Wheel({2, 0, 0});
    engine.RunFrames(2); // the sound players are found or added
    BeltConnectorSoundPlayer* millSound = mill.bcsp.Get();
    ASSERT_NE(millSound, nullptr);
    SoundManager& sounds = *SoundManager::Instance();
    InventionController::StartInvention();
    engine.RunFrame();
    EXPECT_EQ(millSound->mySound, SFX::millwheel_rotating);

    struct Case {
        double spin;
        bool sounds;
    };
    // The limit lies just above 0.1337 and applies to the size of the spin, so -2 sounds as well.
    // The last case, at 0, follows a sounding one and so checks that a loop already playing is
    // ended.
    for (const Case c : {Case{0.1337, false}, Case{0.14, true}, Case{-2, true}, Case{0, false}}) {
        Body(mill).SetAngularVelocity({0, 0, c.spin});
        // Without this, drag could pull the spin of 0.14 below the limit within the frame.
        Body(mill).angularDrag = 0;
        engine.RunFrame();
        EXPECT_EQ(millSound->isPlayingLoopingSound, c.sounds) << c.spin;
        EXPECT_EQ(sounds.IsPlayingThisSound(SFX::millwheel_rotating), c.sounds) << c.spin;
    }
    Body(mill).SetAngularVelocity({0, 0, 3});
    engine.RunFrame();
    // The wheel still turns at 3 with no drag, so the silence comes from the goal and not from a
    // wheel slowing down.
    GameEventManager::ThrowGoalAchivedEvent(nullptr);
    engine.RunFrames(3);
    EXPECT_FALSE(sounds.IsPlayingThisSound(SFX::millwheel_rotating)) << "quiet for the rest of the run";
    InventionController::StopInvention();

    // Belted, it whirrs as a belted wheel during a run.
    Lay(mill, plain);
    engine.RunFrame();
    InventionController::StartInvention();
    engine.RunFrame();
    // The belt takes precedence over the wheel's own sound for the length of the run; the stop
    // below brings the mill wheel's sound back.
    EXPECT_EQ(millSound->mySound, SFX::cog_connected);
    // Two belted wheels turning whirr as one: the second starts no loop of its own.
    Body(mill).SetAngularVelocity({0, 0, 2});
    // Only the mill wheel was set turning; these frames let the belt pass the spin to the plain
    // one.
    engine.RunFrames(3);
    ASSERT_NE(plain.bcsp.Get(), nullptr);
    // Exactly one of the two plays, but which one is left open. It also shows that the silence
    // after the goal ended with the earlier run.
    EXPECT_TRUE(millSound->isPlayingLoopingSound != plain.bcsp->isPlayingLoopingSound);
    EXPECT_EQ(sounds.PlayingCount(), 1u);
    InventionController::StopInvention();
    EXPECT_EQ(millSound->mySound, SFX::millwheel_rotating);
    EXPECT_FALSE(sounds.IsPlayingThisSound(SFX::cog_connected));
}

TEST_F(BeltRun, AConveyorWheelRumblesWhileItTurnsAndNotAfterTheStop) {
    BeltConnector& wheel = Wheel({0, 0, 0});
    // The player is added by hand, since the test uses a plain belt wheel as its conveyor wheel.
    ConveyorBeltSoundPlayer& player = wheel.object().AddComponent<ConveyorBeltSoundPlayer>();
    engine.RunFrame();
    SoundManager& sounds = *SoundManager::Instance();
    InventionController::StartInvention();
    Body(wheel).SetAngularVelocity({0, 0, -2});
    engine.RunFrame();
    EXPECT_TRUE(player.isPlayingLoopingSound);
    EXPECT_TRUE(sounds.IsPlayingThisSound(SFX::coneyorbelt_rolling));
    GameEventManager::ThrowGoalAchivedEvent(nullptr);
    engine.RunFrame();
    // This differs from the belt wheels' own player, which falls silent at the same event.
    EXPECT_TRUE(sounds.IsPlayingThisSound(SFX::coneyorbelt_rolling)) << "a conveyor does not hear the goal";
    InventionController::StopInvention();
    engine.RunFrame();
    EXPECT_FALSE(sounds.IsPlayingThisSound(SFX::coneyorbelt_rolling));
}

// ---- saved and read again

using testing_support::Item;

TEST_F(BeltRun, ASavedBeltFindsItsWheelsAgainAndStillTurnsThem) {
    BeltConnector& a = Wheel({-2, 0, 0});
    BeltConnector& b = Wheel({2, 1, 0}, "Parts/MillWheel");
    a.object().SetName("BeltWheel");
    b.object().SetName("MillWheel");
    Lay(a, b);
    engine.RunFrame();
    const std::string text = StorageControl::GetItemsSaveStringWithoutSaving({});
    EXPECT_NE(text.find("[N]:Belt:[N]"), std::string::npos);
    // In each entry the second number is the wheel's place among the saved items and the third
    // picks a wheel on that item. The belt thus depends on the order of the items in the text.
    EXPECT_NE(text.find("[ABC]:2,0,1:[ABC][ABC]:2,1,1:[ABC]"), std::string::npos) << text;

    // The old parts have to be gone first, or the count of belts and the text saved again would
    // include them.
    for (engine::Transform* child : InventionController::inventionPartsParent()->Children())
        SceneObject::Destroy(&child->object());
    engine.RunFrame();
    const std::vector<SceneObject*> loaded = StorageControl::LoadItemsFromString(text, false);
    ASSERT_EQ(loaded.size(), 3u);
    // The belt gets its wheels back in the frames after the load, so the links are checked only
    // now.
    engine.RunFrames(2);
    ASSERT_EQ(Belts().size(), 1u);
    BeltConnector& wheel = *loaded[0]->GetComponent<BeltConnector>();
    BeltConnector& mill = *loaded[1]->GetComponent<BeltConnector>();
    EXPECT_EQ(Belts().front()->GetConnections()[0], &wheel.object());
    EXPECT_TRUE(wheel.ContainsBeltConnector(&mill.object()) && mill.ContainsBeltConnector(&wheel.object()));
    // The whole text is compared, so the order of the items and of the belt's two ends must
    // survive the round trip.
    EXPECT_EQ(StorageControl::GetItemsSaveStringWithoutSaving({}), text) << "saved again, the same text";

    Drive(wheel, 1, 3);
    InventionController::StartInvention();
    engine.RunFrames(3);
    EXPECT_NEAR(Spin(mill), 3, 0.05);
    InventionController::StopInvention();
}

// tests/game/parts/inventions/mill_wheel_belt.txt: a ball drops onto the mill wheel's paddles; the belt
// round its pulley turns a wheel up on the left, which rolls the ball resting on top of it off.
TEST_F(BeltRun, AFallingBallTurnsTheMillWheelAndItsBeltTurnsTheOtherWheelTheSameEachRun) {
    std::ifstream file(COGWRIGHTS_SOURCE_DIR "/tests/game/parts/inventions/mill_wheel_belt.txt");
    std::stringstream text;
    text << file.rdbuf();
    const std::vector<SceneObject*> loaded = StorageControl::LoadItemsFromString(text.str(), false);
    // An unreadable file gives an empty text and stops the test here, before the items are used by
    // index.
    ASSERT_EQ(loaded.size(), 5u);
    engine.RunFrame();
    ASSERT_EQ(Belts().size(), 1u);
    BeltConnector& mill = *loaded[0]->GetComponent<BeltConnector>();
    BeltConnector& wheel = *loaded[1]->GetComponent<BeltConnector>();
    SceneObject& rider = *loaded[4];
    const Vec3 riderAt = rider.transform().Position();

    auto run = [&] {
        InventionController::StartInvention();
        double fastest = 0;
        for (int i = 0; i < 300; ++i) {
            engine.RunFrame();
            // Clockwise spin is negative, so the smallest value is the fastest clockwise turn.
            // Starting from 0, a wheel that only turned the other way would leave 0 and fail the
            // check below.
            fastest = std::min(fastest, Spin(wheel));
        }
        // Both values are read before the stop, which puts the parts back where they started.
        const Vec3 riderEnd = rider.transform().Position();
        const double turned = wheel.transform().Euler().z;
        InventionController::StopInvention();
        engine.RunFrame();
        return std::tuple(fastest, riderEnd, turned);
    };
    const auto [fastest, riderEnd, turned] = run();
    EXPECT_LT(fastest, -1) << "the mill wheel turns clockwise and the belt turns the wheel with it";
    EXPECT_LT(riderEnd.y, riderAt.y - 4) << "the ball on top is rolled off, down to the ground";
    EXPECT_EQ(wheel.transform().Euler().z, 0) << "the stop turns it back";
    EXPECT_EQ(Spin(mill), 0);
    // Compared without any tolerance: the 300 frames must repeat exactly, so a stop may leave
    // nothing behind that changes the next run.
    EXPECT_EQ(run(), std::tuple(fastest, riderEnd, turned)) << "the second run is the first again";
}

TEST_F(BeltRun, ABeltWhoseWheelsCannotBeFoundIsDroppedAndTheRestLoads) {
    const std::string wheels =
        Item(0, "BeltWheel", "(-2,0,0)", "[ID]:1:[ID]") + Item(1, "BeltWheel", "(2,0,0)", "[ID]:2:[ID]");
    // Each text breaks a different step: finding the item, finding the wheel on it, reading the
    // number, and having two ends at all. In all four the first end is good, so a belt could be
    // left tied to one wheel.
    for (const std::string extras : {"[ID]:3:[ID][ABC]:2,0,1:[ABC][ABC]:2,7,1:[ABC]", // no item 7
                                     "[ID]:3:[ID][ABC]:2,0,1:[ABC][ABC]:2,1,4:[ABC]", // no wheel 4 on item 1
                                     "[ID]:3:[ID][ABC]:2,x,1:[ABC][ABC]:2,1,1:[ABC]", // no number
                                     "[ID]:3:[ID][ABC]:2,0,1:[ABC]"}) {               // one wheel only
        const std::vector<SceneObject*> loaded =
            StorageControl::LoadItemsFromString(wheels + Item(2, "Belt", "(0,0,0)", extras), false);
        engine.RunFrames(3);
        // The list was filled during the load and still counts the belt that has been dropped
        // since. Its third entry must not be used here; Belts looks at what is really in the
        // scene.
        EXPECT_EQ(loaded.size(), 3u) << extras;
        EXPECT_TRUE(Belts().empty()) << extras;
        // The colon matters: "Belt:" does not match the wheels, which are saved as "BeltWheel:".
        EXPECT_EQ(StorageControl::GetItemsSaveStringWithoutSaving({}).find("Belt:"), std::string::npos) << extras;
        for (engine::Transform* child : InventionController::inventionPartsParent()->Children()) {
            if (BeltConnector* wheel = child->object().GetComponent<BeltConnector>()) {
                // The wheel that was found must not keep a link to a belt that is gone, or it
                // would hold a slot for nothing.
                EXPECT_FALSE(wheel->HasAtleastOneConnection());
            }
            SceneObject::Destroy(&child->object());
        }
        engine.RunFrame();
    }
}

TEST_F(BeltRun, ABeltGoesWithAWheelAndIsNotSavedHalfWay) {
    BeltConnector& a = Wheel({-2, 0, 0});
    BeltConnector& b = Wheel({2, 0, 0});
    Lay(a, b);
    engine.RunFrame();
    SceneObject::Destroy(&b.object());
    engine.RunFrame();
    // Saved one frame after the wheel went, before the belt itself is required to be gone: a belt
    // with a single end must already be left out of the text.
    EXPECT_EQ(StorageControl::GetItemsSaveStringWithoutSaving({}).find("[ABC]"), std::string::npos);
    engine.RunFrame();
    EXPECT_TRUE(Belts().empty());
    // The remaining wheel gives up its link as well, so its slot can be used again.
    EXPECT_FALSE(a.HasAtleastOneConnection());
}

} // namespace
} // namespace game
