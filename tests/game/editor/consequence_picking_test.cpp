// Picking a trigger part's consequence through the real pointer, in the real level scene: an invention
// whose tray holds the old lady with her basket (a trigger part), a ball (a part she may want) and a
// plank (one she may not).
#include "engine/physics/collider.h"
#include "engine/render/text_mesh.h"
#include "game/editor/consequence_dialog.h"
#include "game/editor/invention_start_stop_button.h"
#include "game/invention/consequence_bubble.h"
#include "game/invention/invention_part_capabilities.h"
#include "tray_fixture.h"

namespace game {
namespace {

constexpr const char* LADY = "ConsequenceLadyBasket";
constexpr const char* BALL = "BathingBall";
constexpr const char* PLANK = "PlatformHorizontalLong";
/// Where the parts go on the play plane, clear of each other and above the ground.
const engine::Vec3 BALL_AT{-4, -1, 0}, PLANK_AT{-1, -2.5, 0}, LADY_AT{3.5, -1.5, 0}, OTHER_LADY_AT{8, -1.5, 0};
/// Long enough for the dialog to slide in, s.
constexpr double SLIDE = 0.7;

class ConsequencePicking : public TrayFixture {
protected:
    void SetUp() override {
        BootWithMouse("[W]:ConsequenceLadyBasket,2:[W][W]:BathingBall,1:[W][W]:PlatformHorizontalLong,1:[W]");
        Place(BALL, BALL_AT);
        Place(PLANK, PLANK_AT);
        ASSERT_FALSE(tray->IsSettingConsequenceConnection()) << "parts that are no trigger parts start nothing";
    }
    /// Draws a part from the tray to a point of the play plane; the last one of that name comes back.
    InventionPart* Place(const std::string& name, const engine::Vec3& at) {
        Drag(IconOnScreen(name), OnScreen(at));
        const std::vector<InventionPart*> placed = Parts(name);
        EXPECT_FALSE(placed.empty()) << name << " left the tray";
        return placed.empty() ? nullptr : placed.back();
    }
    void Click(engine::Vec2 at) {
        mouse->PointerDown(at.x, at.y);
        mouse->PointerUp(at.x, at.y);
        engine->RunFrames(2);
    }
    void Click(const InventionPart& part) { Click(OnScreen(part.transform().Position())); }
    ConsequenceDialog* Dialog() const {
        engine::SceneObject* dialog = tray->ConsequenceDialogObject();
        return dialog ? dialog->GetComponent<ConsequenceDialog>() : nullptr;
    }
    /// Whether the dialog is on show and picking goes on.
    bool Picking() const { return tray->IsSettingConsequenceConnection() && Dialog() && !Dialog()->IsRemoving(); }
    static std::string IconName(const InventionPart& part) {
        const ConsequenceBubble* bubble = part.GetConsequenceBubble();
        const engine::SceneObject* icon = bubble ? bubble->Icon() : nullptr;
        return icon ? icon->Name() : "";
    }
    InventionPart* Ball() const { return Parts(BALL).front(); }
};

TEST_F(ConsequencePicking, ANewTriggerPartAsksForAPickAndATapOnTheBallLinksIt) {
    const double trayHome = tray->transform().LocalPosition().y;
    InventionPart* lady = Place(LADY, LADY_AT);
    ASSERT_NE(lady, nullptr);
    engine->RunSeconds(SLIDE);
    ASSERT_TRUE(Picking());
    EXPECT_EQ(tray->ConnectingConsequence(), lady);
    EXPECT_LT(tray->transform().LocalPosition().y, trayHome) << "the tray slid away";
    const auto* hint = Dialog()->object().transform().Find("Text/Label")->object().GetComponent<engine::TextMesh>();
    EXPECT_EQ(hint->text, "Select object!");
    ASSERT_EQ(tray->PickIndicators().size(), 1u) << "only the ball may be chosen";
    EXPECT_NEAR(tray->PickIndicators()[0]->transform().Position().x, Ball()->transform().Position().x, 1e-6);
    EXPECT_EQ(IconName(*lady).rfind("Questionmark", 0), 0u) << IconName(*lady);

    // The lady herself and the plank change nothing.
    Click(*lady);
    Click(*Parts(PLANK).front());
    EXPECT_TRUE(Picking());
    EXPECT_EQ(lady->GetPickedConsequence(), nullptr);

    Click(*Ball());
    EXPECT_EQ(lady->GetPickedConsequence(), &Ball()->object());
    EXPECT_FALSE(tray->IsSettingConsequenceConnection());
    EXPECT_TRUE(tray->PickIndicators().empty());
    EXPECT_EQ(IconName(*lady).rfind(BALL, 0), 0u) << IconName(*lady);
    engine->RunSeconds(1);
    EXPECT_EQ(tray->ConsequenceDialogObject(), nullptr) << "the dialog slid away";
    EXPECT_NEAR(tray->transform().LocalPosition().y, trayHome, 1e-3) << "the tray came back";
    EXPECT_NE(lady->GetConsequenceBubble(), nullptr);
    engine->RunSeconds(1.5);
    EXPECT_EQ(lady->GetConsequenceBubble(), nullptr) << "the bubble closed 1.337 s after the link";

    // Moved away, a linked lady keeps her link; only a tap on her starts picking again.
    Drag(OnScreen(lady->transform().Position()), OnScreen(LADY_AT + engine::Vec3(2, 0, 0)));
    EXPECT_FALSE(tray->IsSettingConsequenceConnection());
    Click(*lady);
    EXPECT_TRUE(tray->IsSettingConsequenceConnection());
    EXPECT_EQ(lady->GetPickedConsequence(), &Ball()->object()) << "until a new pick";
}

TEST_F(ConsequencePicking, CancelEndsPickingWithoutALinkAndTheNextDropAsksAgain) {
    InventionPart* lady = Place(LADY, LADY_AT);
    engine->RunSeconds(SLIDE);
    ASSERT_TRUE(Picking());
    const engine::SceneObject* button = Dialog()->Button();
    ASSERT_NE(button, nullptr);
    Click(OnScreen(button->transform().Position()));
    EXPECT_FALSE(tray->IsSettingConsequenceConnection());
    EXPECT_TRUE(tray->PickIndicators().empty());
    EXPECT_EQ(lady->GetPickedConsequence(), nullptr);
    engine->RunSeconds(0.8);
    EXPECT_EQ(tray->ConsequenceDialogObject(), nullptr);
    EXPECT_EQ(lady->GetConsequenceBubble(), nullptr) << "closed 0.1 s after the cancel, then lowered";

    Drag(OnScreen(lady->transform().Position()), OnScreen(LADY_AT + engine::Vec3(2, 0, 0)));
    EXPECT_TRUE(tray->IsSettingConsequenceConnection()) << "an unlinked lady asks wherever she is dropped";
}

TEST_F(ConsequencePicking, StartingTheRunEndsPicking) {
    const double trayHome = tray->transform().LocalPosition().y;
    Place(LADY, LADY_AT);
    engine->RunSeconds(SLIDE);
    ASSERT_TRUE(Picking());
    Click(OnScreen(InventionStartStopButton::instance->transform().Find("Looks/F0")->Position()));
    ASSERT_TRUE(InventionController::isInventionRunning);
    EXPECT_FALSE(tray->IsSettingConsequenceConnection());
    EXPECT_TRUE(tray->PickIndicators().empty());
    engine->RunSeconds(0.5);
    EXPECT_EQ(tray->ConsequenceDialogObject(), nullptr);
    EXPECT_LT(tray->transform().LocalPosition().y, trayHome - 0.01) << "the tray stays out of the run's way";
}

TEST_F(ConsequencePicking, ATriggerPartThatMayAlsoBeChosenIsIgnoredAndPickingGoesOn) {
    InventionPart* first = Place(LADY, LADY_AT);
    engine->RunSeconds(SLIDE);
    Click(*Ball());
    engine->RunSeconds(1); // the tray comes back
    InventionPart* second = Place(LADY, OTHER_LADY_AT);
    ASSERT_NE(second, first);
    engine->RunSeconds(SLIDE);
    ASSERT_EQ(tray->ConnectingConsequence(), second);
    first->GetInventionPartCapabilitys()->isConsequenceObject = true;
    Click(*first);
    EXPECT_TRUE(Picking());
    EXPECT_EQ(tray->ConnectingConsequence(), second) << "the next pick still has a trigger to link";
    EXPECT_EQ(second->GetPickedConsequence(), nullptr);
    Click(*Ball());
    EXPECT_EQ(second->GetPickedConsequence(), &Ball()->object());
    EXPECT_FALSE(tray->IsSettingConsequenceConnection());
}

TEST_F(ConsequencePicking, TheCancelButtonSitsFlushWithTheRightEdgeOrTheMiddleBand) {
    Place(LADY, LADY_AT);
    engine->RunSeconds(SLIDE);
    ASSERT_TRUE(Picking());
    ConsequenceDialog& dialog = *Dialog();
    const engine::Collider& collider = *dialog.Button()->GetComponent<engine::Collider>();
    struct Case {
        engine::Rect viewport; // of the 1280x720 window, so the camera's screen has this shape
        double right;          // where the button's right edge belongs, viewport x
    };
    // 1280x720 is narrower than 1.8: the screen's edge. 1280x576 (2400x1080 in shape): the 16:9 band.
    const Case cases[] = {{{0, 0, 1, 1}, 1}, {{0, 0, 1, 0.8}, 1 - (1280 - 576 * 1.7777777) * 0.5 / 1280}};
    for (const Case& c : cases) {
        camera->viewport = c.viewport;
        dialog.PositionElements();
        const engine::Vec3 edge = camera->ViewportToWorldPoint({c.right, 0, dialog.distToCamera});
        EXPECT_NEAR(collider.WorldBounds().max.x, edge.x - ConsequenceDialog::EDGE_GAP, 1e-6);
    }
}

TEST_F(ConsequencePicking, ATriggerPartWithAFixedConsequenceOnlyShowsItAndGrabbingHidesIt) {
    // The lady is made to want the ball for good while she is still under the finger.
    const engine::Vec2 from = IconOnScreen(LADY), to = OnScreen(LADY_AT);
    mouse->PointerDown(from.x, from.y);
    engine->RunFrame();
    InventionPart* lady = Parts(LADY).back();
    lady->prePickedConsequence = &Ball()->object();
    for (int i = 1; i <= 12; ++i) {
        const engine::Vec2 at = from + (to - from) * (i / 12.0);
        mouse->PointerMove(at.x, at.y);
        engine->RunFrame();
    }
    mouse->PointerUp(to.x, to.y);
    engine->RunFrames(2);
    EXPECT_FALSE(tray->IsSettingConsequenceConnection()) << "a fixed consequence is never picked";
    ASSERT_TRUE(lady->HasBubbleAndIsShowing());
    EXPECT_EQ(IconName(*lady).rfind(BALL, 0), 0u) << IconName(*lady);

    Click({640, 120}); // nothing there: fixed consequences close at once
    engine->RunSeconds(0.1);
    EXPECT_FALSE(lady->HasBubbleAndIsShowing());
    engine->RunSeconds(1);

    const engine::Vec3 right{2, 0, 0};
    Drag(OnScreen(lady->transform().Position()), OnScreen(LADY_AT + right));
    EXPECT_TRUE(lady->HasBubbleAndIsShowing()) << "a drop shows it again";
    Drag(OnScreen(lady->transform().Position()), OnScreen(LADY_AT));
    EXPECT_TRUE(lady->interiorHideConsequenceBubble);
    engine->RunSeconds(0.7);
    EXPECT_EQ(lady->GetConsequenceBubble(), nullptr) << "grabbed while it showed, it stays closed after the drop";
}

} // namespace
} // namespace game
