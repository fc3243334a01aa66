// A part's own side of dragging, without the tray: taking hold, drawing on top, grab ids, flipping.
#include "engine/render/renderer.h"
#include "game/editor/grab_manager.h"
#include "game/invention/invention_part_capabilities.h"
#include "invention_fixture.h"

namespace game {
namespace {

// Grabs parts directly and checks what changes on them: the grab id, the sorting order, the stored
// offset and the mirroring. Ids come from GrabManager, which all parts share, and are handed out
// from 9 down to 1. TearDown therefore resets the manager before the base fixture goes, so each
// test starts with 9 free.
class PartDragging : public InventionFixture {
protected:
    void TearDown() override {
        GrabManager::Reset();
        InventionFixture::TearDown();
    }
};

TEST_F(PartDragging, AHeldPartDrawsOnTopByItsGrabIdAndASecondGrabChangesNothing) {
    InventionPart& plank = Place("Parts/PlatformHorizontalLong", {0, 0, 0});
    InventionPart& ball = Place("Parts/BathingBall", {2, 0, 0});
    const int plankOrder = plank.Renderers().front()->sortingOrder;

    ASSERT_TRUE(plank.Grab({0.5, -0.2, 0}, true));
    EXPECT_EQ(plank.GrabID(), 9);
    EXPECT_TRUE(plank.IsGrabbed());
    EXPECT_EQ(plank.Renderers().front()->sortingOrder, plankOrder + InventionController::ON_TOP_SORT_ORDER + 9);
    // A refused grab must leave the first offset and id as they were.
    EXPECT_FALSE(plank.Grab({0, 0, 0}, true)) << "already held";
    EXPECT_EQ(plank.grabOffsetVector, engine::Vec3(0.5, -0.2, 0));
    EXPECT_EQ(plank.GrabID(), 9);

    ASSERT_TRUE(ball.Grab({0, 0, 0}, false));
    EXPECT_EQ(ball.GrabID(), 8) << "the part taken last draws above";

    // A part that snaps to the ground keeps its orders.
    ball.GetInventionPartCapabilitys()->snappToGround = true;
    // Give back the id and the raised order first, so the next call is judged from the part's
    // normal order.
    GrabManager::ReleaseID(ball);
    ball.RevertRenderQueues();
    ball.ForceRenderQueuesToTop();
    EXPECT_LT(ball.Renderers().front()->sortingOrder, InventionController::ON_TOP_SORT_ORDER);

    // Destroyed, a held part gives its id back.
    engine::SceneObject::Destroy(&plank.object());
    // The destruction needs this frame to take effect before the id can be expected back.
    engine.RunFrame();
    InventionPart& next = Place("Parts/PlatformHorizontalLong", {0, 3, 0});
    ASSERT_TRUE(next.Grab({0, 0, 0}, false));
    EXPECT_EQ(next.GrabID(), 9);
}

// Part i gets id 9 - i, so the ninth (index 8) gets 1. The tenth grab still succeeds, with NO_ID
// in place of a number.
TEST_F(PartDragging, AllNineIdsTakenLeavesTheTenthHeldWithoutOne) {
    std::vector<InventionPart*> parts;
    for (int i = 0; i < 10; ++i) parts.push_back(&Place("Parts/BathingBall", {i * 1.5 - 7, 2, 0}));
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(parts[size_t(i)]->Grab({0, 0, 0}, false));
    EXPECT_EQ(parts[8]->GrabID(), 1);
    EXPECT_TRUE(parts[9]->Grab({0, 0, 0}, false));
    EXPECT_EQ(parts[9]->GrabID(), GrabManager::NO_ID);
    EXPECT_TRUE(parts[9]->IsGrabbed());
}

TEST_F(PartDragging, AHeroMirrorsOnlyWhenTheSignAsksForTheOtherSide) {
    InventionPart& ball = Place("Parts/BathingBall", {0, 0, 0});
    ball.SetFlip(-1);
    EXPECT_FALSE(ball.isFlipped) << "a ball cannot flip";

    ball.GetInventionPartCapabilitys()->isHero = true;
    // The cases run in sequence on one ball: -9 after -7 must leave it mirrored rather than flip
    // it back, and 6.5 then restores it. The size of the number has no effect.
    for (const auto& [sign, flipped, scaleX] :
         {std::tuple{0.0, false, 1.0}, {8.0, false, 1.0}, {-7.0, true, -1.0}, {-9.0, true, -1.0}, {6.5, false, 1.0}}) {
        ball.SetFlip(sign);
        EXPECT_EQ(ball.isFlipped, flipped) << sign;
        EXPECT_EQ(ball.transform().LocalScale().x, scaleX) << sign;
    }
}

} // namespace
} // namespace game
