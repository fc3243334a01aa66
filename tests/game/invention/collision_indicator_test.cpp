// The overlap indicator: a held part's outline swept against the others, and the valid poses it keeps.
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "game/editor/item_rotation.h"
#include "game/invention/collision_indicator.h"
#include "game/invention/storage_control.h"
#include "invention_fixture.h"

namespace game {
namespace {

using engine::Vec3;

// Plays a drag or turn by hand on a part's collision indicator: pick up, announce the gesture,
// move the part, then ask. The validity questions answer at once for the current pose, while the
// warning circle and the kept poses are brought up to date by engine frames, so a frame is run
// before those are read. Picking up alone shows nothing; the gesture has to be announced with
// SetMovingObject or SetRotatingObject.
class Overlap : public InventionFixture {
protected:
    CollisionIndicator& IndicatorOf(InventionPart& part) {
        CollisionIndicator* indicator = part.GetCollisionIndicator();
        EXPECT_NE(indicator, nullptr);
        return *indicator;
    }
    bool CircleShown(CollisionIndicator& indicator) {
        // Shown means that the sprite renderer is enabled; whether the circle's object is active
        // is not looked at.
        return indicator.Circle()->GetComponent<engine::SpriteRenderer>()->IsEnabled();
    }
};

TEST_F(Overlap, AHeldBallOverAPlankIsInvalidAndShowsTheCircle) {
    Place("Parts/PlatformHorizontalLong", {0, 0, 0});
    InventionPart& ball = Place("Parts/BathingBall", {0, 3, 0});
    CollisionIndicator& indicator = IndicatorOf(ball);
    engine.RunFrame();
    // Pickup comes first because it gives the outline the body its overlap test needs. Without a
    // body the position is reported as invalid.
    indicator.Pickup();
    indicator.SetMovingObject(true);
    EXPECT_TRUE(indicator.IsAtValidPosition());
    engine.RunFrame();
    EXPECT_FALSE(CircleShown(indicator));

    ball.transform().SetPosition({1.2, 0.3, 0}); // into the plank's end
    EXPECT_FALSE(indicator.IsAtValidPosition());
    // Leaving out the ground does not leave out other parts, so the plank still makes this pose
    // invalid.
    EXPECT_FALSE(indicator.IsAtValidPositionWithExcludedGround());
    engine.RunFrame();
    EXPECT_TRUE(CircleShown(indicator));
    EXPECT_TRUE(indicator.IsAboveOtherObject());

    // Touching the ground counts only where the template asks for it.
    ball.transform().SetPosition({6, -3.3, 0});
    EXPECT_FALSE(indicator.IsAtValidPosition());
    EXPECT_TRUE(indicator.IsAtValidPositionWithExcludedGround());
    engine.RunFrame();
    EXPECT_FALSE(CircleShown(indicator)) << "the ball's template leaves the ground out";
}

TEST_F(Overlap, APlankTurnedIntoAnotherByItsOpenRingShowsItOnTheRingNotByTheCircle) {
    Place("Parts/PlatformHorizontalLong", {0, 0, 0});
    InventionPart& turned = Place("Parts/PlatformHorizontalLong", {1, 0.5, 0}, 30);
    CollisionIndicator& indicator = IndicatorOf(turned);
    ItemRotation* ring = turned.GetItemRotationScript();
    ASSERT_NE(ring, nullptr);
    ring->Init(turned);
    // The same overlap in both rounds; only the ring changes. While the ring is open,
    // IsAboveOtherObject says false although the position is invalid, so it tells whether the
    // circle's warning applies and not whether parts overlap.
    for (const bool open : {true, false}) {
        ring->SetActive(open);
        indicator.Pickup(&turned.transform());
        indicator.SetRotatingObject(true);
        ASSERT_FALSE(indicator.IsAtValidPosition());
        engine.RunFrame();
        EXPECT_EQ(CircleShown(indicator), !open) << "ring open " << open;
        EXPECT_EQ(indicator.IsAboveOtherObject(), !open) << "ring open " << open;
        // Ends the gesture and lets a frame pass, so that the second round starts without the
        // first one's state.
        indicator.Reset();
        engine.RunFrame();
    }
}

TEST_F(Overlap, TheLatestValidPositionNeedsTwoAndKeepsEight) {
    InventionPart& ball = Place("Parts/BathingBall", {0, 0, 0});
    CollisionIndicator& indicator = IndicatorOf(ball);
    ASSERT_EQ(indicator.PositionHistory().size(), 1u) << "the pose it was made at";
    EXPECT_EQ(indicator.GetLatestValidPosition(), CollisionIndicator::NOT_A_VALID_POSITION) << "one is not enough";
    EXPECT_FALSE(indicator.IsLatestValidPositionCloseToInventionArea());
    indicator.Pickup();
    indicator.SetMovingObject(true);
    // Ten poses follow the starting one, more than the eight kept, so the oldest drop out. The
    // newest, at x 1.0, is the one handed back.
    for (int i = 1; i <= 10; ++i) {
        ball.transform().SetPosition({0.1 * i, 0, 0});
        engine.RunFrame();
    }
    EXPECT_EQ(indicator.PositionHistory().size(), 8u);
    EXPECT_NEAR(indicator.GetLatestValidPosition().x, 1.0, 1e-9);
    EXPECT_TRUE(indicator.IsLatestValidPositionCloseToInventionArea());
}

TEST_F(Overlap, WithoutAGestureNothingShowsAndAReleaseMovesTheOutlineBack) {
    Place("Parts/PlatformHorizontalLong", {0, 0, 0});
    InventionPart& ball = Place("Parts/BathingBall", {0, 0.2, 0});
    CollisionIndicator& indicator = IndicatorOf(ball);
    // Remembered before the pickup, which shifts the outline by -5 in z. Release has to undo
    // exactly that, or repeated pickups would move it further each time.
    const double z = indicator.transform().LocalPosition().z;
    indicator.Pickup();
    EXPECT_NEAR(indicator.transform().LocalPosition().z, z - 5, 1e-9);
    engine.RunFrame();
    // The ball overlaps the plank here, yet no circle shows because no gesture was announced.
    EXPECT_FALSE(CircleShown(indicator));
    indicator.Release(false);
    // Removal of the body is put off, so code running right after Release still finds it. One
    // frame later it is gone.
    EXPECT_NE(indicator.GetComponent<engine::Rigidbody>(), nullptr) << "the body goes at the frame's end";
    engine.RunFrame();
    EXPECT_EQ(indicator.GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_NEAR(indicator.transform().LocalPosition().z, z, 1e-9);
    EXPECT_FALSE(indicator.IsAtValidPosition()) << "no body, no test";
}

TEST_F(Overlap, ALoadedPartFallsBackToItsLoadedPoseNotToNoTurnAndSizeOne) {
    const auto loaded = StorageControl::LoadItemsFromString(
        "[I]:[D]:0:[D][N]:BathingBall:[N][P]:(2,1,0):[P][R]:(0.00, 0.00, 30.00):[R][S]:(0.8,0.8,1):[S]"
        "[A]:[ID]:1:[ID]:[A]:[I]",
        false);
    ASSERT_EQ(loaded.size(), 1u);
    CollisionIndicator& indicator = IndicatorOf(*loaded[0]->GetComponent<InventionPart>());
    // Read with no frame or gesture since loading, so the values can only come from the loaded
    // pose: scale 0.8, a turn of 30 degrees, x 2.
    EXPECT_NEAR(indicator.GetLatestValidScale().x, 0.8, 1e-6);
    EXPECT_NEAR(engine::math::ToEuler(indicator.GetLatestValidRotation()).z, 30, 1e-4);
    // A part that was merely placed answers NOT_A_VALID_POSITION at this stage; a loaded one
    // already has a position to fall back to.
    EXPECT_NEAR(indicator.GetLatestValidPosition().x, 2, 1e-6);
}

TEST_F(Overlap, OutlinesDoNotWeighInARun) {
    InventionPart& ball = Place("Parts/BathingBall", {0, 0, 0});
    engine.RunFrame();
    InventionController::StartInvention();
    // The true argument takes in inactive children too, so no collider of the outline is missed.
    for (auto* c : IndicatorOf(ball).object().GetComponentsInChildren<engine::Collider>(true))
        EXPECT_FALSE(c->IsEnabled());
    InventionController::StopInvention();
    // The colliders must come back after the run, because the overlap tests of the next edit rely
    // on them.
    for (auto* c : IndicatorOf(ball).object().GetComponentsInChildren<engine::Collider>(true))
        EXPECT_TRUE(c->IsEnabled());
}

} // namespace
} // namespace game
