// The parts tray in the real level scene, through the real input path: drawing a part out of the tray,
// giving it back, dropping it where it does not fit, the last piece under two fingers, and a run started
// or stopped while parts are held.
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "game/app/part_counter.h"
#include "game/editor/invention_start_stop_button.h"
#include "game/invention/collision_indicator.h"
#include "tray_fixture.h"

namespace game {
namespace {

constexpr const char* PLANK = "PlatformHorizontalLong";
constexpr const char* BALL = "BathingBall";

using engine::Vec2;
using engine::Vec3;

class Tray : public TrayFixture {};

TEST_F(Tray, AStoryTrayShowsTheStarterPartsInOrderOnTheInventoryTab) {
    BootWithMouse("[W]:PlatformHorizontalLong,2:[W][W]:BathingBall,1:[W]");
    ASSERT_EQ(tray->menuTabs().size(), 1u);
    EXPECT_EQ(tray->ActiveTab()->iTabType, InventionTabType::starterItems);
    EXPECT_EQ(tray->ActiveTab()->menuIconNames, (std::vector<std::string>{PLANK, BALL}));
    EXPECT_EQ(tray->AmountOf(PLANK), 2);
    EXPECT_EQ(tray->AmountOf(BALL), 1);

    // Both icons lie inside the tray, left to right, on the screen; the tray is the bottom eighth.
    EXPECT_LT(IconOnScreen(PLANK).x, IconOnScreen(BALL).x);
    for (const char* name : {PLANK, BALL}) {
        const Vec2 at = IconOnScreen(name);
        EXPECT_GT(at.x, 0) << name;
        EXPECT_GT(at.y, HEIGHT * (1 - 0.125)) << name;
        EXPECT_LT(at.y, HEIGHT) << name;
        EXPECT_TRUE(tray->IsOverMenu(Icon(name)->transform().Position())) << name;
    }
    // The badge shows 2 on the plank and nothing on the single ball.
    auto badgeText = [&](const char* name) { return Icon(name)->GetComponentInChildren<engine::TextMesh>(true)->text; };
    EXPECT_EQ(badgeText(PLANK), "2");
    EXPECT_EQ(badgeText(BALL), "");
}

TEST_F(Tray, APlankDrawnOutLandsInPlayAndLowersTheCountAndComesBackOverTheTray) {
    BootWithMouse("[W]:PlatformHorizontalLong,2:[W]");
    const Vec2 icon = IconOnScreen(PLANK);

    // Pressed and moved within the tray: a part is made but waits out of sight, and nothing is taken.
    mouse->PointerDown(icon.x, icon.y);
    engine->RunFrame();
    mouse->PointerMove(icon.x + 4, icon.y - 4);
    engine->RunFrame();
    ASSERT_EQ(Parts(PLANK).size(), 1u);
    InventionPart& plank = *Parts(PLANK).front();
    EXPECT_GT(plank.transform().Position().y, 40000);
    EXPECT_EQ(tray->AmountOf(PLANK), 2);

    // Out over the play area: one is taken, and the plank hangs under the finger, drawn above the parts.
    const Vec2 target = OnScreen(1, 2);
    for (int i = 1; i <= 10; ++i) {
        mouse->PointerMove(icon.x + (target.x - icon.x) * i / 10, icon.y + (target.y - icon.y) * i / 10);
        engine->RunFrame();
    }
    EXPECT_EQ(tray->AmountOf(PLANK), 1);
    EXPECT_NEAR(plank.transform().Position().x, 1, 0.05);
    EXPECT_NEAR(plank.transform().Position().y, 2, 0.05);
    EXPECT_TRUE(plank.IsGrabbed());
    EXPECT_GE(plank.Renderers().front()->sortingOrder, InventionController::ON_TOP_SORT_ORDER);

    mouse->PointerUp(target.x, target.y);
    engine->RunFrames(2);
    EXPECT_FALSE(plank.IsGrabbed());
    EXPECT_TRUE(plank.hasBeenPlaced);
    EXPECT_EQ(plank.GrabID(), GrabManager::NO_ID);
    EXPECT_LT(plank.Renderers().front()->sortingOrder, InventionController::ON_TOP_SORT_ORDER);
    EXPECT_NEAR(plank.transform().Position().y, 2, 0.05) << "it stays where it was dropped";

    // Picked up again and dragged back over the tray, it is given back before the finger lifts.
    mouse->PointerDown(target.x, target.y);
    engine->RunFrame();
    for (int i = 1; i <= 10; ++i) {
        mouse->PointerMove(target.x + (icon.x - target.x) * i / 10, target.y + (icon.y - target.y) * i / 10);
        engine->RunFrame();
    }
    EXPECT_EQ(tray->AmountOf(PLANK), 2);
    EXPECT_TRUE(Parts(PLANK).empty());
    mouse->PointerUp(icon.x, icon.y);
    engine->RunFrames(2);
    EXPECT_EQ(tray->AmountOf(PLANK), 2);
}

TEST_F(Tray, ATapOnAnIconThatNeverLeavesTheTrayTakesNothing) {
    BootWithMouse("[W]:PlatformHorizontalLong,2:[W]");
    const Vec2 icon = IconOnScreen(PLANK);
    Drag(icon, icon + Vec2(30, 0), 4);
    EXPECT_TRUE(Parts(PLANK).empty());
    EXPECT_EQ(tray->AmountOf(PLANK), 2);
}

TEST_F(Tray, ADropOnAnotherPartGoesBackToItsLastValidPlaceOrToTheTray) {
    BootWithMouse("[W]:PlatformHorizontalLong,3:[W]");
    Drag(IconOnScreen(PLANK), OnScreen(0, 0));
    Drag(IconOnScreen(PLANK), OnScreen(0, 3));
    ASSERT_EQ(Parts(PLANK).size(), 2u);
    InventionPart* first = Parts(PLANK)[0];
    InventionPart* second = Parts(PLANK)[1];
    if (first->transform().Position().y > second->transform().Position().y) std::swap(first, second);
    ASSERT_NEAR(first->transform().Position().y, 0, 0.05);

    // The upper plank dropped onto the lower one goes back to where it last fitted, above it.
    Drag(OnScreen(0, 3), OnScreen(0.4, 0.05), 20);
    EXPECT_EQ(Parts(PLANK).size(), 2u);
    const double gap = second->transform().Position().y - first->transform().Position().y;
    EXPECT_GT(gap, 0.22) << "the outlines do not overlap";
    EXPECT_LT(gap, 3) << "it went back only as far as it had to";
    EXPECT_EQ(tray->AmountOf(PLANK), 1);

    // A plank that never fitted anywhere goes back to the tray.
    const Vec2 icon = IconOnScreen(PLANK);
    mouse->PointerDown(icon.x, icon.y);
    engine->RunFrame();
    const Vec2 onFirst = OnScreen(0.3, 0);
    mouse->PointerMove(onFirst.x, onFirst.y);
    engine->RunFrame();
    mouse->PointerMove(onFirst.x + 2, onFirst.y);
    engine->RunFrame();
    EXPECT_EQ(tray->AmountOf(PLANK), 0);
    mouse->PointerUp(onFirst.x + 2, onFirst.y);
    engine->RunFrames(2);
    EXPECT_EQ(Parts(PLANK).size(), 2u);
    EXPECT_EQ(tray->AmountOf(PLANK), 1);
}

TEST_F(Tray, ThePartFollowsTheGroundWhenTheFingerGoesBelowIt) {
    BootWithMouse("[W]:BathingBall,1:[W]");
    // The ground's top is at -3.5 and the ball's lowest point 0.5 below its middle.
    Drag(IconOnScreen(BALL), OnScreen(2, -3.9), 16);
    ASSERT_EQ(Parts(BALL).size(), 1u);
    EXPECT_NEAR(Parts(BALL).front()->transform().Position().y, -3.0, 0.02);
    EXPECT_NEAR(Parts(BALL).front()->transform().Position().x, 2, 0.05);
}

TEST_F(Tray, TheLastPieceUnderTwoFingersIsTakenOnceAndComesBack) {
    BootWithFingers("[W]:PlatformHorizontalLong,1:[W]");
    const Vec2 icon = IconOnScreen(PLANK);
    fingers->Down(0, icon);
    fingers->Down(1, icon + Vec2(6, 0));
    engine->RunFrame();
    const Vec2 left = OnScreen(-5, 2), right = OnScreen(5, 2);
    for (int i = 1; i <= 8; ++i) {
        fingers->Move(0, icon + (left - icon) * (i / 8.0));
        fingers->Move(1, icon + Vec2(6, 0) + (right - icon - Vec2(6, 0)) * (i / 8.0));
        engine->RunFrame();
    }
    ASSERT_EQ(Parts(PLANK).size(), 2u);
    EXPECT_EQ(tray->AmountOf(PLANK), 0) << "the second finger found nothing left to take";
    EXPECT_FALSE(Icon(PLANK)->IsActiveSelf()) << "an empty icon hides";
    int following = 0;
    for (InventionPart* part : Parts(PLANK)) following += part->transform().Position().y < 100;
    EXPECT_EQ(following, 1) << "only the piece that was taken follows its finger";

    fingers->Up(0, left);
    fingers->Up(1, right);
    engine->RunFrames(2);
    ASSERT_EQ(Parts(PLANK).size(), 1u);
    EXPECT_EQ(tray->AmountOf(PLANK), 0);

    // Given back, the piece counts again and its icon shows.
    fingers->Down(0, left);
    engine->RunFrame();
    for (int i = 1; i <= 8; ++i) {
        fingers->Move(0, left + (icon - left) * (i / 8.0));
        engine->RunFrame();
    }
    fingers->Up(0, icon);
    engine->RunFrames(2);
    EXPECT_TRUE(Parts(PLANK).empty());
    EXPECT_EQ(tray->AmountOf(PLANK), 1);
    EXPECT_TRUE(Icon(PLANK)->IsActiveSelf());
}

TEST_F(Tray, AStartedRunTakesHeldPartsBackAndATouchDuringARunStopsItFirst) {
    BootWithFingers("[W]:PlatformHorizontalLong,2:[W]");
    auto drag = [&](int finger, Vec2 from, Vec2 to) {
        fingers->Down(finger, from);
        engine->RunFrame();
        for (int i = 1; i <= 8; ++i) {
            fingers->Move(finger, from + (to - from) * (i / 8.0));
            engine->RunFrame();
        }
    };
    drag(0, IconOnScreen(PLANK), OnScreen(0, 0));
    fingers->Up(0, OnScreen(0, 0));
    engine->RunFrames(2);
    ASSERT_EQ(Parts(PLANK).size(), 1u);
    InventionPart& placed = *Parts(PLANK).front();

    // A second plank is held while another finger presses start: it goes back into the tray.
    drag(0, IconOnScreen(PLANK), OnScreen(-4, 3));
    EXPECT_EQ(tray->AmountOf(PLANK), 0);
    ASSERT_NE(InventionStartStopButton::instance, nullptr);
    const Vec2 start = OnScreen(InventionStartStopButton::instance->transform().Find("Looks/F0")->Position());
    fingers->Down(1, start);
    engine->RunFrame();
    fingers->Up(1, start);
    engine->RunFrames(2);
    EXPECT_TRUE(InventionController::isInventionRunning);
    EXPECT_EQ(tray->AmountOf(PLANK), 1);
    EXPECT_EQ(Parts(PLANK).size(), 1u);
    fingers->Up(0, OnScreen(-4, 3));
    engine->RunFrames(2);
    EXPECT_EQ(Parts(PLANK).size(), 1u) << "the lifted finger drops nothing";

    // During the run a touch on the placed plank first stops the run, then picks it up where it stood.
    const Vec2 onPlank = OnScreen(placed.transform().Position());
    fingers->Down(0, onPlank);
    engine->RunFrame();
    EXPECT_FALSE(InventionController::isInventionRunning);
    EXPECT_TRUE(placed.IsGrabbed());
    fingers->Move(0, OnScreen(3, 2));
    engine->RunFrame();
    fingers->Up(0, OnScreen(3, 2));
    engine->RunFrames(2);
    EXPECT_NEAR(placed.transform().Position().x, 3, 0.05);
    EXPECT_NEAR(placed.transform().Position().y, 2, 0.05);
}

} // namespace
} // namespace game
