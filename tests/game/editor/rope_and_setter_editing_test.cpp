// Ropes and sizes as a child makes them in the workshop, through the real mouse: a rope drawn from the
// tray between two attach points, a rope that finds no end going back, a rope coming back to the tray
// with its part, a balloon blown up with the setter's plus and kept by a save and a reopening, and a
// cuckoo clock sped up and slowed down a step per press, a timer clock's alarm and a dynamite's countdown
// set by taps on plus and minus.
#include "engine/physics/sphere_collider.h"
#include "game/editor/balloon_inflator.h"
#include "game/editor/invention_function_menu.h"
#include "game/editor/invention_tab.h"
#include "game/parts/balloons/balloon.h"
#include "game/parts/devices/cookoo_clock.h"
#include "game/parts/devices/timer_clock.h"
#include "game/parts/fire/dynamite_timer.h"
#include "game/parts/ropes/attach_point.h"
#include "game/parts/ropes/rope.h"
#include "game/parts/ropes/rope_manager.h"
#include "game/parts/ropes/rope_renderer.h"
#include "game/progress/progress_manager.h"
#include "game/screens/tutorial_popup.h"
#include "support/invention_text.h"
#include "tray_fixture.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

// Plays the workshop through pointer input: each test opens an invention written as save text,
// then clicks, drags or holds the pointer at the screen position of a part, tab or button. The
// rope tests follow one piece between the tray's amount, the rope in the scene and the attach
// points it occupies, and these three must agree after every gesture. The setter tests tap a part
// to show its plus and minus, press them, and look for the new value in the save text. Pointers to
// parts belong to the opened invention, so after reopening they are looked up again.
constexpr const char* ROPE = "RopePart";

using testing_support::Item;

// Adds to the tray fixture what the rope tests need: opening a tab, finding a part's attach point
// and listing the ropes.
class RopeAndSetterEditing : public TrayFixture {
protected:
    /// Opens the tray's tab of `category` with a click, and closes the hint it shows the first time.
    void ShowTab(const std::string& category) {
        for (const auto& tab : tray->menuTabs())
            if (tab->objectCategory == category) {
                // A real click on the tab, so the hint appears just as it does for a player.
                Click(OnScreen(tab->transform().Position()));
                engine->RunSeconds(0.5);
                // The hint comes up only on a first visit, so its absence is no failure.
                if (TutorialPopup::instance) {
                    Click(OnScreen(TutorialPopup::instance->closeButton->transform().Position()));
                    engine->RunSeconds(0.3);
                }
                return;
            }
        // Reached when no tab has this category. It marks the test as failed but does not stop it.
        ADD_FAILURE() << "no tab " << category;
    }
    // Takes the first attach point found in the part; the part must have one, as the result is
    // dereferenced.
    static AttachPoint& PointOf(InventionPart& part) {
        return *part.object().GetComponentInChildren<AttachPoint>(true);
    }
    Vec2 PointOnScreen(InventionPart& part) { return OnScreen(PointOf(part).transform().Position()); }
    // Searches the scene instead of asking the rope manager, so a rope still being drawn, with one
    // end tied, is counted too.
    std::vector<Rope*> Ropes() const {
        return InventionController::inventionPartsParent()->object().GetComponentsInChildren<Rope>(true);
    }
};

TEST_F(RopeAndSetterEditing, TheRopeTabFirstShowsTheRopeHintWhichOnceClosedStaysAway) {
    Open(Item(0, "RopeAnchor", "(-3,3,0)", "[ID]:1:[ID][AP]:0:[AP]") + "[Q]::[Q][BG]::[BG]");
    // Returns a reference and so has nothing to return when no tab fits; the exception ends the
    // test there.
    const auto tabOf = [&](std::string_view category) -> InventionTab& {
        for (const auto& tab : tray->menuTabs())
            if (tab->objectCategory == category) return *tab;
        throw std::runtime_error("no tab");
    };
    // Clicked here without ShowTab, which would close the hint before it could be examined.
    Click(OnScreen(tabOf("RopeRelated").transform().Position()));
    engine->RunSeconds(0.5);
    // Fatal, because the next lines go through the pointer.
    ASSERT_NE(TutorialPopup::instance, nullptr);
    // One popup holds both drawings, so the test also checks that the belt's is off.
    EXPECT_TRUE(TutorialPopup::instance->ropeTutorial->IsActiveSelf());
    EXPECT_FALSE(TutorialPopup::instance->beltTutorial->IsActiveSelf());
    EXPECT_EQ(tray->ActiveTab(), &tabOf("RopeRelated"));
    Click(OnScreen(TutorialPopup::instance->closeButton->transform().Position()));
    engine->RunSeconds(0.3);
    EXPECT_EQ(TutorialPopup::instance, nullptr);
    // This stored flag keeps the hint away on later visits.
    EXPECT_FALSE(ProgressManager::ShowRopeHintCreate());

    // Away and back: no hint; the tray answers the next click.
    Click(OnScreen(tray->menuTabs().front()->transform().Position()));
    Click(OnScreen(tabOf("RopeRelated").transform().Position()));
    engine->RunSeconds(0.5);
    EXPECT_EQ(TutorialPopup::instance, nullptr);
    EXPECT_EQ(tray->ActiveTab(), &tabOf("RopeRelated"));

    // The cog tab has its own hint, the belt's.
    Click(OnScreen(tabOf("CogRelated").transform().Position()));
    // Closing the rope's hint must not have used up this one.
    engine->RunSeconds(0.5);
    ASSERT_NE(TutorialPopup::instance, nullptr);
    EXPECT_TRUE(TutorialPopup::instance->beltTutorial->IsActiveSelf());
}

TEST_F(RopeAndSetterEditing, ARopeIsDrawnFromTheTrayAndGoesBackWithItsPart) {
    Open(Item(0, "RopeAnchor", "(-3,3,0)", "[ID]:1:[ID][AP]:0:[AP]") +
         Item(1, "Bag", "(2,0,0)", "[ID]:2:[ID][AP]:1:[AP]") +
         Item(2, "RopeAnchor", "(6,3,0)", "[ID]:3:[ID][AP]:2:[AP]") + "[Q]::[Q][BG]::[BG]");
    // Two parts have this name; front() and back() pick the two apart.
    InventionPart* anchor = Parts("RopeAnchor").front();
    InventionPart* hook = Parts("RopeAnchor").back();
    InventionPart* bag = Parts("Bag").front();
    ShowTab("RopeRelated");
    ASSERT_NE(Icon(ROPE), nullptr);
    // Read from the tray as a baseline, so the test does not depend on how many pieces the
    // catalogue gives.
    const int amount = tray->AmountOf(ROPE);

    // Across the sky and back: no end found, the piece goes back.
    Draw(IconOnScreen(ROPE), {OnScreen(0, 5), OnScreen(1, 6)});
    EXPECT_TRUE(Ropes().empty());
    // A piece that finds no end must leave no trace in three places: no rope in the scene, the old
    // amount in the tray and no loose part on the workbench.
    EXPECT_EQ(tray->AmountOf(ROPE), amount);
    EXPECT_TRUE(Parts(ROPE).empty());

    // Over the anchor's eye, then the bag's neck, let go there: the rope is tied.
    Draw(IconOnScreen(ROPE), {OnScreen(-1, 1), PointOnScreen(*anchor), OnScreen(0, 2), PointOnScreen(*bag)});
    // Fatal, since front() on an empty list would be undefined.
    ASSERT_EQ(Ropes().size(), 1u);
    Rope& rope = *Ropes().front();
    EXPECT_TRUE(rope.HasBothEnds());
    // The order of the gesture decides the ends: the point passed first is the start, the one it
    // is let go on is the end.
    EXPECT_EQ(rope.startAttachPoint.Get(), &PointOf(*anchor));
    EXPECT_EQ(rope.endAttachPoint.Get(), &PointOf(*bag));
    EXPECT_EQ(tray->AmountOf(ROPE), amount - 1);
    // The manager's list must agree with what the scene holds.
    EXPECT_EQ(InventionController::ropeManager->Ropes().size(), 1u);
    EXPECT_TRUE(Parts(ROPE).empty()) << "the piece became the rope";
    // A line needs at least two points.
    EXPECT_GE(rope.Renderer()->Path().size(), 2u) << "it is drawn";

    // Picked up by its middle, the rope is the tray's coil again under the finger; let go in the sky, it
    // goes back. Drawn once more for the rest.
    const Vec3 middle = (PointOf(*anchor).transform().Position() + PointOf(*bag).transform().Position()) * 0.5;
    // Where the rope is grabbed decides what happens: at half its length the whole rope comes off,
    // while further down, at four fifths, only the nearer end does.
    Draw(OnScreen(middle.x, middle.y), {OnScreen(middle.x, middle.y + 0.5), OnScreen(0, 6)});
    EXPECT_TRUE(Ropes().empty());
    EXPECT_EQ(tray->AmountOf(ROPE), amount);
    // The attach point has to be free again, or the rope could not be tied there a second time.
    EXPECT_FALSE(PointOf(*bag).isUsed);
    Draw(IconOnScreen(ROPE), {OnScreen(-1, 1), PointOnScreen(*anchor), OnScreen(0, 2), PointOnScreen(*bag)});
    ASSERT_EQ(Ropes().size(), 1u);

    // Taken near the bag, the rope comes loose there and follows the finger from the anchor, onto the
    // second anchor's eye.
    const Vec3 nearBag = PointOf(*anchor).transform().Position() * 0.2 + PointOf(*bag).transform().Position() * 0.8;
    // The grab lies 80 % of the way from the anchor to the bag, so the bag's end is the one that
    // comes loose and the anchor's stays tied.
    Draw(OnScreen(nearBag.x, nearBag.y), {OnScreen(4, 4), PointOnScreen(*hook)});
    ASSERT_EQ(Ropes().size(), 1u);
    EXPECT_EQ(Ropes().front()->startAttachPoint.Get(), &PointOf(*anchor));
    EXPECT_EQ(Ropes().front()->endAttachPoint.Get(), &PointOf(*hook));
    EXPECT_FALSE(PointOf(*bag).isUsed);
    // The bag must also look untied again, not just be marked free.
    EXPECT_TRUE(PointOf(*bag).detachedGraphics.front()->IsActiveSelf());
    EXPECT_EQ(tray->AmountOf(ROPE), amount - 1) << "still the one rope";
    // Grabs the rope 0.6 units left of the second anchor's eye, on the side the rope comes from,
    // so this time that end comes loose.
    Draw(OnScreen(PointOf(*hook).transform().Position() + Vec3(-0.6, 0, 0)), {OnScreen(0, 2), PointOnScreen(*bag)});
    ASSERT_EQ(Ropes().size(), 1u);
    EXPECT_EQ(Ropes().front()->endAttachPoint.Get(), &PointOf(*bag));

    // The bag dragged back into the tray takes its rope with it.
    Drag(OnScreen(bag->transform().Position()), OnScreen(tray->transform().Position()));
    // Gives the removal of the bag and its rope time to finish before the scene is searched.
    engine->RunFrames(2);
    EXPECT_TRUE(Parts("Bag").empty());
    EXPECT_TRUE(Ropes().empty());
    EXPECT_EQ(tray->AmountOf(ROPE), amount);
    // The end that was not dragged must be freed too.
    EXPECT_FALSE(PointOf(*anchor).isUsed);
}

// The trash clears the workbench at once: a tied rope goes with its parts and its piece goes back to
// the rope tab once, also while the Inventory shows, never as an Inventory stack.
TEST_F(RopeAndSetterEditing, TheTrashGivesARopeBackOnceToItsTab) {
    Open(Item(0, "RopeAnchor", "(-3,3,0)", "[ID]:1:[ID][AP]:0:[AP]") +
         Item(1, "Bag", "(2,0,0)", "[ID]:2:[ID][AP]:1:[AP]") + "[Q]::[Q][BG]::[BG]");
    InventionPart* anchor = Parts("RopeAnchor").front();
    InventionPart* bag = Parts("Bag").front();
    ShowTab("RopeRelated");
    // Read while the rope tab is in front, before the test changes to the Inventory.
    const int amount = tray->AmountOf(ROPE);
    Draw(IconOnScreen(ROPE), {OnScreen(-1, 1), PointOnScreen(*anchor), OnScreen(0, 2), PointOnScreen(*bag)});
    ASSERT_EQ(Ropes().size(), 1u);
    ASSERT_EQ(tray->AmountOf(ROPE), amount - 1);
    // With the Inventory in front, a part given back by hand becomes a starter part. The rope's
    // piece must not take that path.
    for (const engine::Ref<InventionTab>& tab : tray->menuTabs())
        if (tab && tab->iTabType == InventionTabType::starterItems) tray->ActivateTab(tab.Get());

    ASSERT_NE(InventionFunctionMenu::instance, nullptr);
    InventionFunctionMenu::instance->ButtonFunctionTrash();
    engine->RunFrames(3);
    EXPECT_TRUE(Ropes().empty());
    EXPECT_TRUE(tray->StarterPartsRuntimeAmounts().empty()) << "nothing became an Inventory stack";
    // Starts at zero, so a rope piece missing from the list fails the comparison below. The amount
    // is read by name from the regular parts because the Inventory is the tab in front.
    int ropes = 0;
    for (const auto& [name, count] : tray->RegularPartsRuntimeAmounts())
        if (name == ROPE) ropes = count;
    // One less would mean the piece was lost, one more that it was given back twice, once for the
    // rope and once with its parts.
    EXPECT_EQ(ropes, amount);
}

TEST_F(RopeAndSetterEditing, ARunStartedWhileARopeIsDrawnTakesTheHalfDrawnRopeAway) {
    Open(Item(0, "RopeAnchor", "(-3,3,0)", "[ID]:1:[ID][AP]:0:[AP]") + "[Q]::[Q][BG]::[BG]");
    InventionPart* anchor = Parts("RopeAnchor").front();
    ShowTab("RopeRelated");
    const int amount = tray->AmountOf(ROPE);
    const Vec2 from = IconOnScreen(ROPE), to = PointOnScreen(*anchor);
    // The pointer is worked by hand here because the button has to stay down when the run starts.
    mouse->PointerDown(from.x, from.y);
    engine->RunFrame();
    // Ten even moves with a frame after each, so the drag is seen on its way; at i = 10 the
    // pointer is on the anchor's eye.
    for (int i = 1; i <= 10; ++i) {
        const Vec2 p = from + (to - from) * (i / 10.0);
        mouse->PointerMove(p.x, p.y);
        engine->RunFrame();
    }
    // The rope exists as soon as its first end is tied, while the other still follows the pointer.
    ASSERT_EQ(Ropes().size(), 1u);
    EXPECT_TRUE(PointOf(*anchor).isUsed);
    InventionController::StartInvention();
    engine->RunFrames(2);
    EXPECT_TRUE(Ropes().empty());
    EXPECT_FALSE(PointOf(*anchor).isUsed);
    InventionController::StopInvention();
    // The button was held through the whole run. Letting go now must not bring the rope back or
    // return its piece a second time.
    mouse->PointerUp(to.x, to.y);
    engine->RunFrames(2);
    EXPECT_EQ(tray->AmountOf(ROPE), amount) << "the piece went back";
}

TEST_F(RopeAndSetterEditing, HoldingPlusBlowsABalloonUpTo1point6AndItStaysSoAfterSavingAndReopening) {
    Open(Item(0, "Balloon", "(0,1,0)", "[ID]:1:[ID][BS]:1:[BS][AP]:0:[AP]") + "[Q]::[Q][BG]::[BG]");
    Balloon* balloon = Parts("Balloon").front()->GetComponent<Balloon>();
    // A tap puts it down where it is, and its setter shows beside it.
    Click(OnScreen(balloon->transform().Position()));
    ASSERT_TRUE(balloon->IsInflatorGUIShown());
    auto* plus = balloon->object().transform().Find("Fix/BalloonInflator/InflatePlus");
    ASSERT_NE(plus, nullptr);
    const Vec2 at = OnScreen(plus->Position());
    mouse->PointerDown(at.x, at.y);
    engine->RunSeconds(1);
    // From size 1, one second adds a quarter, with some room for the length of a frame.
    EXPECT_NEAR(balloon->Size(), 1.25, 0.02);
    // At that rate 3.5 seconds in all would reach 1.875, so the size checked below shows that
    // growth stops at the limit.
    engine->RunSeconds(2.5);
    mouse->PointerUp(at.x, at.y);
    engine->RunFrames(2);
    EXPECT_GE(balloon->Size(), 1.6f);
    // The last step may carry the size slightly past 1.6, so a small range is allowed.
    EXPECT_LE(balloon->Size(), 1.616f);

    // A touch anywhere else puts the setter away.
    Click(OnScreen(5, 4));
    EXPECT_FALSE(balloon->IsInflatorGUIShown());

    const float size = balloon->Size();
    const std::string saved = StorageControl::GetItemsSaveStringWithoutSaving(tray->StarterPartsRuntimeAmounts());
    // Searched without the closing tag, so further digits after 1.6 still match.
    EXPECT_NE(saved.find("[BS]:1.6"), std::string::npos) << saved;
    Open(saved);
    // The earlier pointer belonged to the invention that was open before.
    balloon = Parts("Balloon").front()->GetComponent<Balloon>();
    EXPECT_FLOAT_EQ(balloon->Size(), size);
    // The drawn balloon has to have the stored size too, not just the number.
    EXPECT_FLOAT_EQ(float(balloon->Pivot()->LocalScale().x), size);
    // Saving what was just loaded must give the same text, or the size would drift a little with
    // each reopening.
    EXPECT_EQ(StorageControl::GetItemsSaveStringWithoutSaving(tray->StarterPartsRuntimeAmounts()), saved)
        << "reopened and untouched, it is the same invention";

    Click(OnScreen(balloon->transform().Position()));
    ASSERT_TRUE(balloon->IsInflatorGUIShown());
    // Tapped again: minus, then sliding off the button: the shrinking stops at once, at the size it reached.
    const Vec2 minus = OnScreen(balloon->object().transform().Find("Fix/BalloonInflator/DeflateMinus")->Position());
    mouse->PointerDown(minus.x, minus.y);
    engine->RunSeconds(1);
    // Moves 150 pixels aside with the button still down, so leaving the minus is what has to stop
    // the shrinking, not a release.
    mouse->PointerMove(minus.x + 150, minus.y);
    engine->RunFrames(2);
    const float slid = balloon->Size();
    // One second down at the same rate: about 1.6 becomes about 1.35.
    EXPECT_NEAR(slid, size - 0.25, 0.03);
    engine->RunSeconds(1);
    // If the shrinking went on, this further second would have taken off another quarter.
    EXPECT_FLOAT_EQ(balloon->Size(), slid);
    mouse->PointerUp(minus.x + 150, minus.y);
    engine->RunFrames(2);
}

TEST_F(RopeAndSetterEditing, EachPressOnTheClocksSetterIsOneStepAndItsGaugeFollows) {
    Open(Item(0, "CookooClock", "(0,0.5,0)", "[ID]:1:[ID](Flippable)[CC]:0.6:[CC]") + "[Q]::[Q][BG]::[BG]");
    CookooClock* clock = Parts("CookooClock").front()->GetComponent<CookooClock>();
    engine::SceneObject& setter = clock->transform().Find("BalloonInflator")->object();
    EXPECT_FALSE(setter.IsActiveSelf());
    Click(OnScreen(clock->transform().Position()));
    ASSERT_TRUE(setter.IsActiveSelf()) << "a tap puts it down and shows its setter";
    // Finds the button anew for each press and holds it for the given time, so a long press and a
    // tap go the same way.
    const auto press = [&](const char* button, double seconds) {
        const Vec2 at = OnScreen(setter.transform().Find(button)->Position());
        mouse->PointerDown(at.x, at.y);
        engine->RunSeconds(seconds);
        mouse->PointerUp(at.x, at.y);
        engine->RunFrames(2);
    };
    // From 0.6, a hold of 1.5 seconds gives 0.8, the same as a short tap.
    press("InflatePlus", 1.5);
    EXPECT_NEAR(clock->meterVolumes, 0.8f, 1e-5) << "held, it still takes one step";
    press("InflatePlus", 0.1);
    // The first tap reaches 1.0 and this one must change nothing.
    press("InflatePlus", 0.1);
    EXPECT_NEAR(clock->meterVolumes, 1.0f, 1e-5) << "and no further than its top";
    press("DeflateMinus", 0.1);
    // Also shows that the tap at the top was not stored: had the value gone on to 1.2, one step
    // down would give 1.0.
    EXPECT_NEAR(clock->meterVolumes, 0.8f, 1e-5);
    // The gauge glides to its value, so it gets half a second before its width is compared.
    engine->RunSeconds(0.5);
    EXPECT_NEAR(setter.transform().Find("Meter")->LocalScale().x, 0.8, 1e-6) << "the gauge has caught up";

    Click(OnScreen(5, 4));
    EXPECT_FALSE(setter.IsActiveSelf());
    // Shown again so that the start of the run has a setter to put away.
    Click(OnScreen(clock->transform().Position()));
    ASSERT_TRUE(setter.IsActiveSelf());
    InventionController::StartInvention();
    EXPECT_FALSE(setter.IsActiveSelf()) << "a run puts it away";
    InventionController::StopInvention();
    const std::string saved = StorageControl::GetItemsSaveStringWithoutSaving(tray->StarterPartsRuntimeAmounts());
    EXPECT_NE(saved.find("[CC]:0.8:[CC]"), std::string::npos) << saved;
}

TEST_F(RopeAndSetterEditing, EachTapOnATimerClocksPlusGivesItMoreTimeAndTheSettingIsKept) {
    Open(Item(0, "TimerClock", "(0,-2.84,0)", "[ID]:1:[ID][TC]:-1:[TC]") + "[Q]::[Q][BG]::[BG]");
    TimerClock* clock = Parts("TimerClock").front()->GetComponent<TimerClock>();
    engine::Transform* setter = clock->transform().Find("BalloonInflator");
    EXPECT_FALSE(setter->object().IsActiveSelf()) << "hidden until the clock is put down";
    Click(OnScreen(clock->transform().Position()));
    ASSERT_TRUE(setter->object().IsActiveSelf());
    const Vec2 plus = OnScreen(setter->Find("InflatePlus")->Position());
    Click(plus);
    Click(plus);
    // Plus turns the hand to smaller angles: two steps of 45 from 315 end at 225, and one minus
    // brings it back to 270.
    EXPECT_FLOAT_EQ(clock->GetLongHandVectorZ(), 225) << "two plus steps of 45 degrees";
    Click(OnScreen(setter->Find("DeflateMinus")->Position()));
    EXPECT_FLOAT_EQ(clock->GetLongHandVectorZ(), 270);
    Click(OnScreen(5, 4));
    EXPECT_FALSE(setter->object().IsActiveSelf()) << "a tap elsewhere puts the setter away";

    const std::string saved = StorageControl::GetItemsSaveStringWithoutSaving(tray->StarterPartsRuntimeAmounts());
    EXPECT_NE(saved.find("[TC]:270:[TC]"), std::string::npos) << saved;
    Open(saved);
    EXPECT_FLOAT_EQ(Parts("TimerClock").front()->GetComponent<TimerClock>()->GetLongHandVectorZ(), 270);
}

TEST_F(RopeAndSetterEditing, EachPressOnTheDynamitesPlusOrMinusIsOneSecondAndTheSettingIsSaved) {
    Open(Item(0, "DynamiteTimer", "(0,0,0)", "[ID]:1:[ID][AP]:0:[AP][DTT]:-1:[DTT]") + "[Q]::[Q][BG]::[BG]");
    DynamiteTimer* dynamite = Parts("DynamiteTimer").front()->GetComponent<DynamiteTimer>();
    // Looks the setter up at each call, so it tells the state at that moment.
    const auto setterShown = [&] { return dynamite->transform().Find("BalloonInflator")->object().IsActiveSelf(); };
    EXPECT_FALSE(setterShown());
    Click(OnScreen(dynamite->transform().Position()));
    ASSERT_TRUE(setterShown());
    const Vec2 plus = OnScreen(dynamite->transform().Find("BalloonInflator/InflatePlus")->Position());
    const Vec2 minus = OnScreen(dynamite->transform().Find("BalloonInflator/DeflateMinus")->Position());
    mouse->PointerDown(plus.x, plus.y);
    engine->RunSeconds(1);
    mouse->PointerUp(plus.x, plus.y);
    engine->RunFrames(2);
    // One press of a full second counts as one step, so the countdown stood at 3 before it.
    EXPECT_EQ(dynamite->timer, 4) << "holding the button does not repeat the step";
    Click(plus);
    Click(plus);
    Click(minus);
    // Traced from 4: two taps up make 6, one down makes 5.
    EXPECT_EQ(dynamite->timer, 5);
    Click(OnScreen(5, 4));
    EXPECT_FALSE(setterShown());

    const std::string saved = StorageControl::GetItemsSaveStringWithoutSaving(tray->StarterPartsRuntimeAmounts());
    EXPECT_NE(saved.find("[DTT]:5:[DTT]"), std::string::npos) << saved;
    Open(saved);
    // The value must survive the way through the save text and come back as the same whole
    // seconds.
    EXPECT_EQ(Parts("DynamiteTimer").front()->GetComponent<DynamiteTimer>()->timer, 5);
}

} // namespace
} // namespace game
