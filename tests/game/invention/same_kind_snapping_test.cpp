// Same-kind snapping in the editor: a plank drawn from the tray and let go near the end of another plank
// lands end to end with it, through the real pointer; the rules of what counts as one kind stand alone.
#include "../editor/tray_fixture.h"
#include "engine/physics/collider.h"
#include "game/editor/invention_start_stop_button.h"
#include "game/invention/object_to_same_kind_of_object_snap.h"

#include <cmath>

namespace game {
namespace {

using engine::Vec3;

constexpr const char* PLANK = "PlatformHorizontalLong";
/// A plank's length, end point to end point, world units.
constexpr double PLANK_LENGTH = 3;
/// Open sky over the middle of the level, where the first plank hangs.
const Vec3 FIRST_AT{-2, 1, 0};

class SameKindSnapping : public TrayFixture {
protected:
    void SetUp() override { BootWithMouse("[W]:PlatformHorizontalLong,3:[W][W]:BathingBall,1:[W]"); }

    /// Draws a plank from the tray and lets it go at `at`; the newest plank.
    InventionPart& DropPlank(const Vec3& at) {
        Drag(IconOnScreen(PLANK), OnScreen(at));
        std::vector<InventionPart*> planks = Parts(PLANK);
        EXPECT_FALSE(planks.empty());
        return *planks.back();
    }
    void PressStartStop() {
        const engine::Vec2 at = OnScreen(InventionStartStopButton::instance->transform().Find("Looks/F0")->Position());
        mouse->PointerDown(at.x, at.y);
        mouse->PointerUp(at.x, at.y);
        engine->RunFrames(2);
    }
};

TEST_F(SameKindSnapping, APlankLetGoNearEitherEndOfAnotherLandsEndToEndWithIt) {
    InventionPart& first = DropPlank(FIRST_AT);
    const Vec3 anchor = first.transform().Position();
    ASSERT_NEAR(anchor.x, FIRST_AT.x, 0.05) << "the first plank hangs where it was dropped";

    // Let go a little off the joint, by less than the snapping radius in x and in y.
    const struct { double side; } ends[] = {{+1}, {-1}};
    for (const auto& end : ends) {
        const Vec3 joint = anchor + Vec3(end.side * PLANK_LENGTH, 0, 0);
        InventionPart& second = DropPlank(joint + Vec3(0.06 * end.side, -0.05, 0));
        EXPECT_NEAR(second.transform().Position().x, joint.x, 1e-6) << "side " << end.side;
        EXPECT_NEAR(second.transform().Position().y, joint.y, 1e-6) << "side " << end.side;
        EXPECT_TRUE(second.IsSnappingRightNow());
    }
    EXPECT_EQ(Parts(PLANK).size(), 3u) << "no plank went back to the tray";
}

TEST_F(SameKindSnapping, APlankLetGoBeyondTheRadiusStaysWhereItWasPut) {
    InventionPart& first = DropPlank(FIRST_AT);
    const Vec3 away = first.transform().Position() + Vec3(PLANK_LENGTH + 0.4, 0.3, 0);
    InventionPart& second = DropPlank(away);
    EXPECT_FALSE(second.IsSnappingRightNow());
    EXPECT_NEAR(second.transform().Position().x, away.x, 0.05);
    EXPECT_NEAR(second.transform().Position().y, away.y, 0.05);
}

TEST_F(SameKindSnapping, APlacedPlankPickedUpNearAJointSnapsThereEvenWhenLetGoUnmoved) {
    InventionPart& first = DropPlank(FIRST_AT);
    const Vec3 joint = first.transform().Position() + Vec3(PLANK_LENGTH, 0, 0);
    InventionPart& second = DropPlank(joint + Vec3(PLANK_LENGTH, 1, 0));
    ASSERT_FALSE(second.IsSnappingRightNow());
    // Put down a little off the joint, as an opened invention may hold it.
    const Vec3 offJoint = joint + Vec3(0.06, -0.05, 0);
    second.transform().SetPosition(offJoint);
    engine->RunFrame();
    Click(OnScreen(offJoint));
    EXPECT_NEAR(second.transform().Position().x, joint.x, 1e-6);
    EXPECT_NEAR(second.transform().Position().y, joint.y, 1e-6);
    EXPECT_TRUE(second.IsSnappingRightNow());
}

TEST_F(SameKindSnapping, ASnapIntoAThirdPartIsRefusedAndThePlankStaysWhereItWasPut) {
    InventionPart& first = DropPlank(FIRST_AT);
    const Vec3 joint = first.transform().Position() + Vec3(PLANK_LENGTH, 0, 0);
    // Let go a little above the joint; snapped, the plank would come down onto a ball under its far end.
    constexpr double BALL_OUTLINE_RADIUS = 0.46, PLANK_OUTLINE_HALF_HEIGHT = 0.11, LIFT = 0.1;
    const Vec3 letGo = joint + Vec3(0, LIFT, 0);
    const Vec3 ballAt = joint + Vec3(1.2, LIFT - PLANK_OUTLINE_HALF_HEIGHT - 0.03 - BALL_OUTLINE_RADIUS, 0);
    Drag(IconOnScreen("BathingBall"), OnScreen(ballAt));
    ASSERT_EQ(Parts("BathingBall").size(), 1u);

    InventionPart& second = DropPlank(letGo);
    EXPECT_FALSE(second.IsSnappingRightNow());
    EXPECT_NEAR(second.transform().Position().x, letGo.x, 0.01) << "not pulled into the ball";
    EXPECT_NEAR(second.transform().Position().y, letGo.y, 0.01);
    EXPECT_EQ(Parts(PLANK).size(), 2u);
}

TEST_F(SameKindSnapping, TheSnappedPairKeepsItsJointThroughARunAndNothingSnapsDuringIt) {
    InventionPart& first = DropPlank(FIRST_AT);
    InventionPart& second = DropPlank(first.transform().Position() + Vec3(PLANK_LENGTH + 0.05, 0.04, 0));
    const Vec3 a = first.transform().Position(), b = second.transform().Position();
    ASSERT_NEAR(b.x - a.x, PLANK_LENGTH, 1e-6);

    engine->RunSeconds(1.2); // the start button is locked for its first second
    PressStartStop();
    ASSERT_TRUE(InventionController::isInventionRunning);
    for (const auto& point : second.GetObjectSnapping()->SnappingPoints())
        EXPECT_FALSE(point->GetComponent<engine::Collider>()->IsEnabled()) << "no snapping during a run";
    engine->RunSeconds(2);
    PressStartStop();
    ASSERT_FALSE(InventionController::isInventionRunning);
    EXPECT_NEAR(glm::length(first.transform().Position() - a), 0, 1e-9);
    EXPECT_NEAR(glm::length(second.transform().Position() - b), 0, 1e-9);
    for (const auto& point : second.GetObjectSnapping()->SnappingPoints())
        EXPECT_TRUE(point->GetComponent<engine::Collider>()->IsEnabled());

    // After the stop the pair still joins: the first plank, picked up and let go by its joint, snaps back.
    Drag(OnScreen(a), OnScreen(a + Vec3(-0.07, 0.05, 0)));
    EXPECT_NEAR(first.transform().Position().x, a.x, 1e-6);
    EXPECT_NEAR(first.transform().Position().y, a.y, 1e-6);
}

TEST_F(SameKindSnapping, APlankTurnedByItsRingUntilItsEndNearsAnotherPlanksEndSnapsThere) {
    InventionPart& first = DropPlank(FIRST_AT);
    const Vec3 joint = first.transform().Position() + Vec3(PLANK_LENGTH / 2, 0, 0);
    // Dropped with its left end well away from the joint; a turn of one ring step brings it near.
    constexpr double STEP = glm::radians(22.5);
    const Vec3 fromCentre = Vec3(std::cos(STEP), std::sin(STEP), 0) * (PLANK_LENGTH / 2);
    const Vec3 nearly{0.05, -0.04, 0};
    InventionPart& second = DropPlank(joint + fromCentre + nearly);
    ASSERT_FALSE(second.IsSnappingRightNow());

    // A finger on the ring's band sweeps 30 degrees; the ring turns one step.
    const Vec3 centre = second.transform().Position();
    constexpr double ON_BAND = 1.7;
    auto onBand = [&](double degrees) {
        const double a = glm::radians(degrees);
        return OnScreen(centre + Vec3(std::cos(a), std::sin(a), 0) * ON_BAND);
    };
    mouse->PointerDown(onBand(0).x, onBand(0).y);
    engine->RunFrame();
    for (int i = 1; i <= 12; ++i) {
        mouse->PointerMove(onBand(30.0 * i / 12).x, onBand(30.0 * i / 12).y);
        engine->RunFrame();
    }
    mouse->PointerUp(onBand(30).x, onBand(30).y);
    engine->RunFrames(2);

    ASSERT_NEAR(second.transform().Euler().z, 22.5, 1e-6);
    EXPECT_TRUE(second.IsSnappingRightNow());
    EXPECT_NEAR(glm::length(second.transform().Position() - (joint + fromCentre)), 0, 1e-6)
        << "its end lies on the joint";
}

TEST(SameKindRotation, HalfTurnsMatchQuarterTurnsDoNotAndAnglesJustAboveZeroAreZero) {
    const struct {
        double mine, theirs;
        bool match;
    } cases[] = {
        {0, 0, true},     {0, 180, true},  {180, 0, true},    {0, 90, false},    {1.5, 0, true},
        {0, 181.5, true}, {90, 270, true}, {45, 44.95, true}, {45, 44.8, false}, {2.5, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ObjectToSameKindOfObjectSnap::RotationIsSameOrMirrored(c.mine, c.theirs), c.match)
            << c.mine << " against " << c.theirs;
}

TEST(SameKindPosition, OnlyAHundredthOnEveryAxisIsTheSamePlace) {
    const struct {
        Vec3 offset;
        bool same;
    } cases[] = {
        {{0.009, -0.009, 0.009}, true}, {{0.011, 0, 0}, false}, {{0, -0.011, 0}, false}, {{0, 0, 0.011}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(ObjectToSameKindOfObjectSnap::IsAtSamePositionAsTheOther(Vec3(1, 2, 0), Vec3(1, 2, 0) + c.offset),
                  c.same);
}

} // namespace
} // namespace game
