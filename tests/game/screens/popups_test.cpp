// Question and message popups through the real input path: counted open from their start to their end,
// dimming what lies behind them, inert while they grow, answering once, and gone after they shrink.
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/physics/box_collider.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/app/touch_handler.h"
#include "game/app/touch_listener.h"
#include "game/screens/exit_invention_popup.h"
#include "game/screens/fade_master.h"
#include "game/screens/localizations.h"
#include "game/screens/menu_text_box.h"
#include "game/screens/message_popup.h"
#include "game/screens/yes_no_popup.h"
#include "screens_fixture.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <vector>

using namespace game;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Clicks take the real way through a TouchListener and the main camera, so both must be in the
// scene before a popup is opened.
class PopupsTest : public testing_support::ScreensTest {
protected:
    // The base goes first: it provides the engine in which these objects are created.
    void SetUp() override {
        ScreensTest::SetUp();
        SceneObject::Create("Listener").AddComponent<TouchListener>();
        camera = &AddMainCamera();
    }
    // Call it only while no popup is open. Popups hang under the main camera, so removing the
    // camera would take them along. The old one goes at once, so that there are never two main
    // cameras.
    void UsePerspective() {
        SceneObject::DestroyImmediate(&camera->object());
        camera = &AddMainCamera(false);
    }
    static GenericTouch TouchAt(const Vec2& at) {
        GenericTouch touch;
        touch.position = Vec3(at, 0);
        return touch;
    }
    /// A scene button under the middle of the screen, as the screens behind a popup have them.
    SceneObject& SceneButton() {
        SceneObject& button = SceneObject::Create("SceneButton");
        // Large enough to lie under every point the tests touch, so a miss can only come from
        // something in front of it.
        button.AddComponent<engine::BoxCollider>().size = {2000, 2000, 1};
        return button;
    }

    // Owned by the scene; UsePerspective points it at the new camera.
    engine::Camera* camera = nullptr;
};

TEST_F(PopupsTest, AYesNoPopupDimsGrowsAnswersOnceAndIsGoneAfterItShrinks) {
    SceneObject& behind = SceneButton();
    const Vec2 somewhere{200, 150};
    // The button can be hit before the popup opens, so the miss further down is the work of the
    // dim.
    EXPECT_TRUE(TouchHandler::TouchHitSceneObject(TouchAt(somewhere), &behind));

    YesNoPopup* popup = YesNoPopup::Open(Localizations::ReallyQuitGamePopup());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->message, Localizations::ReallyQuitGamePopup());
    std::vector<bool> answered, closed;
    popup->onQuestionAnswered.Subscribe([&](bool yes) { answered.push_back(yes); });
    popup->onPopupClosed.Subscribe([&](bool yes) { closed.push_back(yes); });
    EXPECT_TRUE(PopupWindow::CanBeOpenend()); // counted only from its start

    // The first frame starts the popup: it is counted, hung under the camera and given its dim.
    Game().RunFrame();
    EXPECT_EQ(PopupWindow::windowsOpen, 1);
    EXPECT_TRUE(PopupWindow::WindowIsOpen());
    EXPECT_FALSE(PopupWindow::CanBeOpenend());
    EXPECT_EQ(popup->transform().Parent(), &camera->transform());
    // Exactly one dim, for exactly one window.
    ASSERT_EQ(FadeMaster::FadePlanes().size(), 1u);
    // The message hangs at its anchor, with its shadow.
    auto* box = popup->transform().Find("MessageTextBoxAnchor")->object().GetComponentInChildren<MenuTextBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->textMesh->text.find("quit"), std::string::npos);
    EXPECT_EQ(box->dropShadowTextMesh->text, box->textMesh->text);
    EXPECT_TRUE(box->dropShadowTextMesh);
    // Nothing behind the dim can be touched.
    EXPECT_FALSE(TouchHandler::TouchHitSceneObject(TouchAt(somewhere), &behind));

    Click(*popup->yesButton); // still growing: the buttons are not live yet
    EXPECT_TRUE(answered.empty());
    // Past the end of the growing: the popup has its final place and scale, and its buttons
    // answer.
    Game().RunSeconds(0.5);
    EXPECT_EQ(popup->transform().LocalPosition(), Vec3(0, 0, 10));
    EXPECT_EQ(popup->transform().LocalScale(), Vec3(1, 1, 10));

    // Two clicks, one answer: the first settles the question, and the second falls on a popup that
    // is already closing.
    Click(*popup->yesButton);
    Click(*popup->yesButton);
    EXPECT_EQ(answered, std::vector<bool>{true});
    // The answer comes with the click, the closed event only after the shrinking.
    EXPECT_TRUE(closed.empty());
    EXPECT_TRUE(PopupWindow::WindowIsOpen()); // closing still counts as open

    // Once shrunk, the popup raises its closed event with the answer given, destroys itself,
    // leaves the count and takes its dim away.
    Game().RunSeconds(0.6);
    EXPECT_EQ(closed, std::vector<bool>{true});
    EXPECT_EQ(SceneObject::Find("YesNoPopup(Clone)"), nullptr);
    EXPECT_EQ(PopupWindow::windowsOpen, 0);
    EXPECT_TRUE(FadeMaster::FadePlanes().empty());
    EXPECT_TRUE(TouchHandler::TouchHitSceneObject(TouchAt(somewhere), &behind));
    EXPECT_TRUE(complaints.empty()) << complaints.front();
}

TEST_F(PopupsTest, AMessageOverAQuestionStacksItsDimAndClosesFromTheTop) {
    YesNoPopup* question = YesNoPopup::OpenBigPopup("Recover the old inventions?");
    EXPECT_TRUE(question->isBig);
    Game().RunSeconds(0.6);
    MessagePopup* notice = MessagePopup::Open(Localizations::GetSaveSlotsFullMessage());
    // Open alone is not enough: a message popup is open from its first frame on.
    EXPECT_FALSE(MessagePopup::IsOpen());
    int closes = 0;
    notice->onClose.Subscribe([&] { ++closes; });
    Game().RunFrame();
    EXPECT_TRUE(MessagePopup::IsOpen());
    Game().RunSeconds(0.6);
    // Each window brings its own dim, so the count and the planes go up together.
    EXPECT_EQ(PopupWindow::windowsOpen, 2);
    EXPECT_EQ(FadeMaster::FadePlanes().size(), 2u);
    // The question lies behind the notice's dim.
    EXPECT_FALSE(TouchHandler::TouchHitSceneObject(TouchAt(OnScreen(*question->noButton)), question->noButton.Get()));

    // The close event comes at once with the click, unlike the closed event of a question, which
    // waits for the shrinking.
    Click(*notice->closeButton);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(MessagePopup::IsOpen()); // from the start of its close
    Game().RunSeconds(0.6);
    EXPECT_EQ(PopupWindow::windowsOpen, 1);
    ASSERT_EQ(FadeMaster::FadePlanes().size(), 1u);
    // Unchanged after the shrinking: the event is not raised a second time.
    EXPECT_EQ(closes, 1);

    std::vector<bool> answered;
    question->onQuestionAnswered.Subscribe([&](bool yes) { answered.push_back(yes); });
    // With the upper dim gone the question can be answered again, though it was never reopened.
    Click(*question->noButton);
    EXPECT_EQ(answered, std::vector<bool>{false});
}

TEST_F(PopupsTest, TheExitQuestionIsOneAtATimeAndCancelAnswersNothing) {
    // Has to come before the first Open, as the popup will hang under the camera.
    UsePerspective();
    ExitInventionPopup* popup = ExitInventionPopup::Open("First");
    // While one is open, Open returns that one and drops the new message.
    EXPECT_EQ(ExitInventionPopup::Open("Second"), popup);
    EXPECT_EQ(popup->message, "First");
    // True without a single frame run, unlike the message popup, which waits for its start. That
    // is what makes the second Open above find the first.
    EXPECT_TRUE(ExitInventionPopup::IsOpen());
    std::vector<bool> answered, closed;
    popup->onQuestionAnswered.Subscribe([&](bool save) { answered.push_back(save); });
    // The bool of this event tells whether the question was canceled, not what was answered.
    popup->onPopupClosed.Subscribe([&](bool canceled) { closed.push_back(canceled); });
    Game().RunSeconds(0.6);
    // In front of the perspective camera the popup gets a tiny scale in place of the flat camera's
    // 1.
    EXPECT_EQ(popup->transform().LocalScale(), Vec3(7.5e-5, 7.5e-5, 1));
    // A label may hold more than one text mesh, and each has to show the same caption.
    for (auto* caption :
         popup->transform().Find("SaveButtonLabel")->object().GetComponentsInChildren<engine::TextMesh>())
        EXPECT_EQ(caption->text, Localizations::GetSaveAndExitButtonText());
    for (auto* caption :
         popup->transform().Find("DontSaveButtonLabel")->object().GetComponentsInChildren<engine::TextMesh>())
        EXPECT_EQ(caption->text, Localizations::GetDontSaveAndExitButtonText());

    Click(*popup->cancelButton);
    Click(*popup->saveButton); // too late: the question was settled
    Game().RunSeconds(0.6);
    // Cancel settles the question without an answer, and the late click on save does not slip one
    // in.
    EXPECT_TRUE(answered.empty());
    EXPECT_EQ(closed, std::vector<bool>{true});
    EXPECT_FALSE(ExitInventionPopup::IsOpen());

    // The first popup is gone by now, so this makes a new one, which needs its own handlers.
    ExitInventionPopup* again = ExitInventionPopup::Open("Again");
    again->onQuestionAnswered.Subscribe([&](bool save) { answered.push_back(save); });
    again->onPopupClosed.Subscribe([&](bool canceled) { closed.push_back(canceled); });
    Game().RunSeconds(0.6);
    Click(*again->dontSaveButton);
    EXPECT_EQ(answered, std::vector<bool>{false});
    Game().RunSeconds(0.6);
    // False for the second popup: it closed after an answer, not by cancel.
    EXPECT_EQ(closed, (std::vector<bool>{true, false}));
    EXPECT_EQ(PopupWindow::windowsOpen, 0);
}

TEST_F(PopupsTest, APopupGoneBeforeItClosesIsUncountedAndRaisesNothing) {
    YesNoPopup* early = YesNoPopup::Open("Never shown");
    // Destroyed before its first frame. The count must stay at 0 and not drop to -1, so only a
    // popup that was counted may be uncounted.
    SceneObject::DestroyImmediate(&early->object()); // before its start: it never counted
    EXPECT_EQ(PopupWindow::windowsOpen, 0);

    YesNoPopup* question = YesNoPopup::Open("Shown");
    int closes = 0;
    question->onPopupClosed.Subscribe([&](bool) { ++closes; });
    // One popup of each kind, to show that all three take themselves out of the count.
    MessagePopup::Open("Also shown");
    ExitInventionPopup::Open("And this");
    Game().RunSeconds(0.6);
    EXPECT_EQ(PopupWindow::windowsOpen, 3);
    // The popups are destroyed without closing. `question` points at nothing after this and must
    // not be used.
    Game().world().DestroyScene(); // a scene change
    Game().RunSeconds(0.6);
    EXPECT_EQ(PopupWindow::windowsOpen, 0);
    // Being destroyed is neither an answer nor a close, so listeners hear nothing.
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(MessagePopup::IsOpen());
    EXPECT_FALSE(ExitInventionPopup::IsOpen());
    EXPECT_TRUE(FadeMaster::FadePlanes().empty());
}

} // namespace

namespace {

/// The world box of the first renderer on `object`.
engine::Bounds BoundsOf(const SceneObject& object) {
    engine::Bounds bounds;
    // Takes in the object and everything below it, so a label's box spans all of its texts.
    for (auto* renderer : object.GetComponentsInChildren<engine::Renderer>())
        bounds.Encapsulate(renderer->WorldBounds());
    return bounds;
}

// Compares x and y only, as the words and the board may differ in depth. Touching an edge still
// counts as inside.
bool Inside(const engine::Bounds& inner, const engine::Bounds& outer) {
    return inner.min.x >= outer.min.x && inner.max.x <= outer.max.x && inner.min.y >= outer.min.y &&
           inner.max.y <= outer.max.y;
}

struct Shown {
    const char* what;
    // A plain function pointer, so the lambdas may capture nothing, and each casts its result to
    // the shared base to fit this type.
    PopupWindow* (*open)();
};

// The texts are fetched when a lambda is called, not when the table is built, so they follow the
// language set at that moment.
const Shown SHOWN[] = {
    {"the reset question",
     [] { return static_cast<PopupWindow*>(YesNoPopup::Open(Localizations::GetResetProgressConfirmMessage())); }},
    {"the quit question",
     [] { return static_cast<PopupWindow*>(YesNoPopup::Open(Localizations::ReallyQuitGamePopup())); }},
    {"the full slots notice",
     [] { return static_cast<PopupWindow*>(MessagePopup::Open(Localizations::GetSaveSlotsFullMessage())); }},
    {"the save question",
     [] { return static_cast<PopupWindow*>(ExitInventionPopup::Open(Localizations::GetMenuConfirmMessage())); }},
};

/// The message lies on the board above the buttons; captions lie on the board, apart.
void ExpectFits(PopupWindow& popup, const std::string& where) {
    const engine::Bounds board = BoundsOf(popup.transform().Find("Board")->object());
    auto* box = popup.object().GetComponentInChildren<MenuTextBox>();
    ASSERT_NE(box, nullptr) << where;
    // Only the text itself is measured here, not the drop shadow.
    const engine::Bounds words = box->textMesh->WorldBounds();
    EXPECT_TRUE(Inside(words, board)) << where;
    for (engine::Transform* child : popup.transform().Children()) {
        // A button is a direct child with a box collider. Those centred in the upper half of the
        // board, beside or above the message, are left out of the check.
        const bool lowButton =
            child->object().GetComponent<engine::BoxCollider>() && child->Position().y < board.Center().y;
        if (!lowButton) continue;
        // Strict: the lowest edge of the words must clear the top of the button, not just touch
        // it.
        EXPECT_GT(words.min.y, BoundsOf(child->object()).max.y) << where << ", " << child->object().Name();
    }
    engine::Transform* save = popup.transform().Find("SaveButtonLabel");
    engine::Transform* dontSave = popup.transform().Find("DontSaveButtonLabel");
    // A popup without both labels has nothing more to check.
    if (!save || !dontSave) return;
    EXPECT_TRUE(Inside(BoundsOf(save->object()), board)) << where;
    EXPECT_TRUE(Inside(BoundsOf(dontSave->object()), board)) << where;
    // Save stands on the left, and long captions must leave a gap before the other one.
    EXPECT_LT(BoundsOf(save->object()).max.x, BoundsOf(dontSave->object()).min.x) << where;
}

TEST_F(PopupsTest, EveryLanguageStaysInsideItsBoardAndAboveItsButtons) {
    // The flat camera comes first because SetUp has already made it; the second round swaps in the
    // perspective one for good.
    for (const bool flat : {true, false}) {
        if (!flat) UsePerspective();
        for (const Language language : MenuStripConfig::Instance().GetLocalizations()) {
            // Must precede the opening, which is when the message is fetched.
            MenuStripConfig::Instance().UpdateGlobalLanguageSetting(language);
            for (const Shown& shown : SHOWN) {
                PopupWindow* popup = shown.open();
                // Measured at full size, after the growing.
                Game().RunSeconds(0.6);
                ExpectFits(*popup,
                           fmt::format("{}, {}{}", LanguageName(language), shown.what, flat ? "" : ", in a level"));
                // Removed at once rather than closed. The exit question would otherwise be handed
                // back by the next Open with its old language, and a popup left over would be lost
                // with the camera when it is swapped.
                SceneObject::DestroyImmediate(&popup->object());
            }
        }
    }
    EXPECT_TRUE(complaints.empty()) << complaints.front();
}

} // namespace
