// The editor's tutorial popups through the real input path: the rope and belt hint with its quick dim,
// the tutorial message, and the four pages of the big tutorial with its "don't show again" box.
#include "engine/physics/box_collider.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "game/app/scene_transition_manager.h"
#include "game/app/touch_handler.h"
#include "game/app/touch_listener.h"
#include "game/progress/progress_manager.h"
#include "game/screens/create_invention_tutorial.h"
#include "game/screens/fade_master.h"
#include "game/screens/fade_master_fade_plane.h"
#include "game/screens/localizations.h"
#include "game/screens/menu_text_box.h"
#include "game/screens/message_popup.h"
#include "game/screens/tutorial_message_popup.h"
#include "game/screens/tutorial_popup.h"
#include "screens_fixture.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

using namespace game;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Opens popups through their own Open calls, drives them with clicks and simulated time, and then
// reads the live scene objects, the open-window count, the fade planes and the stored preferences.
// Time moves only when a test runs frames, so the state between a click and the next frame can be
// checked as well. A popup counts as fully gone when windowsOpen is back to 0 and its fade plane
// has left FadeMaster.
class TutorialPopupsTest : public testing_support::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Scene();
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the game is forgotten before the base fixture takes down what
        // lies beneath it.
        testing_support::ForgetGame();
        ScreensTest::TearDown();
    }
    /// What a level scene has for these popups: a touch listener and the level camera.
    void Scene() {
        SceneObject::Create("Listener").AddComponent<TouchListener>();
        AddMainCamera(false);
    }
    /// The scene flow in `state`, on an empty scene with a level camera.
    void Enter(GameState state) {
        // The scene change needs time to finish, so 1.2 seconds run before the state is checked.
        // The new scene is empty, so Scene() must come last to give it a listener and a camera
        // again. A failed ASSERT leaves only this helper, not the test that called it.
        SceneTransitionManager::Instance().GoToScene(SceneTransitionManager::EMPTY_SCENE, state);
        Game().RunSeconds(1.2);
        ASSERT_EQ(SceneTransitionManager::Instance().CurrentState(), state);
        Scene();
    }
    /// Whether a touch in the middle of the screen reaches a scene object behind any popup.
    bool SceneIsTouchable() {
        // Puts a 100 by 100 collider behind the popup area and asks whether a touch at (640, 360)
        // gets through to it. The object is destroyed at once, so a later call or check does not
        // meet a leftover collider.
        SceneObject& behind = SceneObject::Create("Behind");
        behind.transform().SetPosition({0, 2.3, 0});
        behind.AddComponent<engine::BoxCollider>().size = {100, 100, 1};
        GenericTouch touch;
        touch.position = Vec3(640, 360, 0);
        const bool reached = TouchHandler::TouchHitSceneObject(touch, &behind);
        SceneObject::DestroyImmediate(&behind);
        return reached;
    }
    /// A text without its blanks and row breaks: what wrapping must not change.
    static std::string Words(std::string text) {
        // Both sides of a comparison must pass through here: "pull the\nrope" and "pull the rope"
        // both become "pulltherope".
        std::erase(text, ' ');
        std::erase(text, '\n');
        return text;
    }
    static std::string TextUnder(const engine::Transform& transform, std::string_view child) {
        const engine::Transform* found = transform.Find(child);
        const auto* mesh = found ? found->object().GetComponentInChildren<engine::TextMesh>(true) : nullptr;
        return mesh ? mesh->text : "<none>";
    }
};

TEST_F(TutorialPopupsTest, TheHintShowsOnlyItsOwnPictureAndSentenceAndOpensOnce) {
    // The belt round starts in the scene the rope round left, so it also shows that a closed hint
    // does not keep the next one from opening.
    for (const auto& [type, text] : {std::pair{TutorialType::Rope, Localizations::GetRopeHint()},
                                     std::pair{TutorialType::Belt, Localizations::GetBeltHint()}}) {
        TutorialPopup::Open(type);
        TutorialPopup* hint = TutorialPopup::instance.Get();
        ASSERT_NE(hint, nullptr);
        TutorialPopup::Open(type == TutorialType::Rope ? TutorialType::Belt : TutorialType::Rope); // not queued
        // The second Open asked for the other type, so replacing the hint would show in the
        // pointer, and changing it in place would show in tutType.
        EXPECT_EQ(TutorialPopup::instance.Get(), hint);
        EXPECT_EQ(hint->tutType, type);
        Game().RunFrame();

        EXPECT_TRUE(TutorialPopup::IsOpen());
        EXPECT_EQ(PopupWindow::windowsOpen, 1);
        EXPECT_EQ(hint->ropeTutorial->IsActiveSelf(), type == TutorialType::Rope);
        EXPECT_EQ(hint->beltTutorial->IsActiveSelf(), type == TutorialType::Belt);
        const auto* box = hint->transform().Find("Description")->object().GetComponentInChildren<MenuTextBox>();
        ASSERT_NE(box, nullptr);
        // The box may break the sentence into rows, so only the characters between blanks are
        // compared. The shadow must match the text exactly, row breaks included, or the two would
        // drift apart on screen.
        EXPECT_EQ(Words(box->textMesh->text), Words(text));
        EXPECT_EQ(box->dropShadowTextMesh->text, box->textMesh->text);
        for (const engine::Renderer* renderer : hint->GetComponentsInChildren<engine::Renderer>(true))
            EXPECT_EQ(renderer->sortingOrder, TutorialPopup::SORTING_ORDER);
        // One frame after opening, the hint already has its full scale. The tutorial message
        // further down is still below half of its own scale at that point.
        EXPECT_EQ(hint->transform().LocalScale(), TutorialPopup::SCALE); // no growth
        ASSERT_EQ(FadeMaster::FadePlanes().size(), 1u);
        EXPECT_EQ(FadeMaster::FadePlanes().front()->GetComponent<engine::Renderer>()->sortingOrder,
                  TutorialPopup::DIM_SORTING_ORDER);
        EXPECT_FALSE(SceneIsTouchable());

        Click(*hint->closeButton);
        // IsOpen and the window count are read only after this pause, which gives the hint's dim
        // time to leave too.
        Game().RunSeconds(0.3);
        EXPECT_FALSE(TutorialPopup::IsOpen());
        EXPECT_EQ(PopupWindow::windowsOpen, 0);
    }
    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on an empty vector.
    EXPECT_TRUE(complaints.empty()) << complaints.front();
}

TEST_F(TutorialPopupsTest, AHintClosedWhileItStillDimsTakesItsOwnDimAway) {
    // Alone, a hint closed in its first frames leaves nothing that blocks the scene.
    TutorialPopup::Open(TutorialType::Belt);
    Game().RunFrame();
    Click(*TutorialPopup::instance->closeButton); // live at once, long before its dim is in
    // The hint counts as closed right after the click, but its fade plane gets 0.3 seconds to
    // disappear.
    EXPECT_FALSE(TutorialPopup::IsOpen());
    Game().RunSeconds(0.3);
    EXPECT_TRUE(FadeMaster::FadePlanes().empty());
    EXPECT_TRUE(SceneIsTouchable());
    EXPECT_EQ(PopupWindow::windowsOpen, 0);

    // Over a screen dimmed for something else, farther away, the hint takes only its own dim away.
    const engine::Ref<FadeMasterFadePlane> screenDim = FadeMaster::Fade(0, 0.65f, 0.5f, 50, nullptr, 0);
    // Lets the screen's own dim settle first, so the hint opens over a finished one.
    Game().RunSeconds(0.6);
    TutorialPopup::Open(TutorialType::Rope);
    Game().RunFrame();
    // One plane belongs to the screen and one to the hint.
    ASSERT_EQ(FadeMaster::FadePlanes().size(), 2u);
    Click(*TutorialPopup::instance->closeButton);
    Game().RunSeconds(0.3);
    ASSERT_EQ(FadeMaster::FadePlanes().size(), 1u);
    // The count alone would also be 1 if the hint had removed the wrong plane, so the surviving
    // plane is compared by identity. It still blocks touches, which is why the scene stays
    // unreachable here, unlike in the first half.
    EXPECT_EQ(FadeMaster::FadePlanes().front().Get(), screenDim.Get());
    EXPECT_FALSE(SceneIsTouchable());
}

TEST_F(TutorialPopupsTest, ClosingTheHintRecordsItForTheEditorOrForStoryLevels) {
    // The two flags say which record the close must leave: one for the editor, one for story
    // levels. Neither is set for a state that is not an editor or a level, such as
    // ChapterSelection.
    struct Case {
        GameState state;
        TutorialType type;
        bool createShown, levelShown;
    };
    for (const Case& c : {Case{GameState::NewCustomLevel, TutorialType::Rope, true, false},
                          Case{GameState::EditCustomLevel, TutorialType::Belt, true, false},
                          Case{GameState::Level, TutorialType::Rope, false, true},
                          Case{GameState::Level, TutorialType::Belt, false, true},
                          Case{GameState::ChapterSelection, TutorialType::Rope, false, false}}) {
        // Without this wipe the records would carry over: the first case stores the rope hint for
        // the editor, and the third expects that same record to be absent.
        Game().preferences().DeleteAll();
        Enter(c.state);
        TutorialPopup::Open(c.type);
        Game().RunFrame();
        Click(*TutorialPopup::instance->closeButton);
        const bool rope = c.type == TutorialType::Rope;
        const char* name = rope ? "rope" : "belt";
        // The getters tell whether a hint should still be shown, so a recorded hint reads as false
        // and is negated to match the table.
        EXPECT_EQ(!(rope ? ProgressManager::ShowRopeHintCreate() : ProgressManager::ShowBeltHintCreate()),
                  c.createShown)
            << name << " in state " << int(c.state);
        EXPECT_EQ(!(rope ? ProgressManager::ShowRopeHintLevel() : ProgressManager::ShowBeltHintLevel()), c.levelShown)
            << name << " in state " << int(c.state);
        // The other hint is untouched.
        EXPECT_TRUE(rope ? ProgressManager::ShowBeltHintCreate() && ProgressManager::ShowBeltHintLevel()
                         : ProgressManager::ShowRopeHintCreate() && ProgressManager::ShowRopeHintLevel());
    }
}

TEST_F(TutorialPopupsTest, ATutorialMessageShowsItsTitleAndMessageAndTellsItsClose) {
    TutorialMessagePopup* popup =
        TutorialMessagePopup::Open(Localizations::TutorialHowToCreate(), Localizations::TutorialCreateTitle());
    ASSERT_NE(popup, nullptr);
    // Counts the notifications, so a close that is reported twice is caught as well as one that is
    // not reported.
    int closes = 0;
    popup->onClose.Subscribe([&] { ++closes; });
    // The title may be drawn by several text meshes, and each one found must carry the same words.
    for (const engine::TextMesh* title :
         popup->transform().Find("Title")->object().GetComponentsInChildren<engine::TextMesh>(true))
        EXPECT_EQ(title->text, Localizations::TutorialCreateTitle());
    EXPECT_FALSE(TutorialMessagePopup::IsOpen()); // from its start
    Game().RunFrame();
    EXPECT_TRUE(TutorialMessagePopup::IsOpen());
    EXPECT_EQ(TextUnder(popup->transform(), "InfoTextBoxAnchor"), Localizations::TutorialHowToCreate());
    EXPECT_LT(popup->transform().LocalScale().x, PopupWindow::PERSPECTIVE_SCALE.x / 2); // growing in

    Click(*popup->closeButton); // inert while it grows
    EXPECT_EQ(closes, 0);
    Game().RunSeconds(0.5);
    EXPECT_EQ(popup->transform().LocalScale(), PopupWindow::PERSPECTIVE_SCALE);
    // The second click lands while the popup is already closing and must not raise onClose again.
    Click(*popup->closeButton);
    Click(*popup->closeButton);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(TutorialMessagePopup::IsOpen()); // from the start of its close
    // Two different questions: TutorialMessagePopup::IsOpen turns false when the close begins,
    // while PopupWindow still counts the window until its closing animation has ended.
    EXPECT_TRUE(PopupWindow::WindowIsOpen());
    Game().RunSeconds(0.6);
    EXPECT_EQ(PopupWindow::windowsOpen, 0);
    EXPECT_TRUE(FadeMaster::FadePlanes().empty());
    EXPECT_TRUE(complaints.empty()) << complaints.front();
}

TEST_F(TutorialPopupsTest, TheBigTutorialWalksItsFourPagesAndStoresWhetherToShowItAgain) {
    // The first round leaves the box alone and the second ticks it, so both stored values are
    // seen.
    for (const bool tick : {false, true}) {
        // With tick false the setting starts as false and the close must store true; with tick
        // true it is the other way round. A close that stored nothing would fail in both rounds.
        ProgressManager::SetShowCreateInventionTutorial(tick); // the opposite of what the close stores
        CreateInventionTutorial* tutorial = CreateInventionTutorial::Open();
        ASSERT_NE(tutorial, nullptr);
        // The tutorial hangs on the camera at a fixed offset, so it keeps its place in the view
        // when the camera moves.
        EXPECT_EQ(tutorial->transform().Parent(), &engine::Camera::Main()->transform());
        EXPECT_EQ(tutorial->transform().LocalPosition(), CreateInventionTutorial::CAMERA_OFFSET);
        ASSERT_EQ(tutorial->tutorialStages.size(), 4u);
        Game().RunFrame();
        // The page must still be 0 afterwards, or the walk below would start one page late.
        Click(*tutorial->nextButton); // not grown in yet
        EXPECT_EQ(tutorial->currentStage, 0);
        Game().RunSeconds(0.7);

        // Checks a page, then clicks on to the next. On page 3 there is no click, because the
        // button is hidden there. Pages count from 0 but their printed numbers from 1, so page 0
        // shows "1.".
        for (int page = 0; page < 4; ++page) {
            for (int each = 0; each < 4; ++each)
                EXPECT_EQ(tutorial->tutorialStages[each]->IsActiveSelf(), each == page) << page;
            const engine::Transform& shown = tutorial->tutorialStages[page]->transform();
            EXPECT_EQ(TextUnder(shown, "Number"), std::to_string(page + 1) + ".");
            EXPECT_EQ(Words(TextUnder(shown, "TutorialMessage")), Words(CreateInventionTutorial::PageText(page)));
            const bool last = page == 3;
            // The button and its caption are separate objects, and both have to disappear on the
            // last page.
            EXPECT_EQ(tutorial->nextButton->IsActiveSelf(), !last);
            EXPECT_EQ(tutorial->transform().Find("NextButtonText")->object().IsActiveSelf(), !last);
            if (!last) Click(*tutorial->nextButton);
        }
        EXPECT_EQ(TextUnder(tutorial->transform(), "Scene4/DontShowAgainCheckbox"),
                  Localizations::GetDontShowAgainCaption());
        SceneObject& tickMark = tutorial->checkBox->transform().Find("IconCheck")->object();
        EXPECT_FALSE(tickMark.IsActiveSelf());
        if (tick) Click(*tutorial->checkBox);
        EXPECT_EQ(tutorial->dontShowAgain, tick);
        EXPECT_EQ(tickMark.IsActiveSelf(), tick);

        Click(*tutorial->closeButton);
        EXPECT_EQ(ProgressManager::ShowCreateInventionTutorial(), !tick);
        // Reads the raw preference too. The default of -1 tells a value that was not written from
        // a stored 0.
        EXPECT_EQ(Game().preferences().GetInt("ShowCreateInventionTutorial", -1), tick ? 0 : 1);
        Game().RunSeconds(0.6);
        EXPECT_EQ(PopupWindow::windowsOpen, 0);
        EXPECT_TRUE(FadeMaster::FadePlanes().empty());
    }
    EXPECT_TRUE(complaints.empty()) << complaints.front();
}

TEST(TutorialPageWrap, AWordWiderThanThePageGetsARowOfItsOwnEvenFirst) {
    // 10 characters measure 10 units: one unit a character; the page is 6 wide.
    EXPECT_EQ(CreateInventionTutorial::WrapPageText("abcdefgh i", 10, 6), "\nabcdefgh \ni ");
    // "ab cd" takes 5 of the 6 units, so "efgh" has to start a new row. Each word placed by the
    // wrapping keeps a blank after it, also the last one.
    EXPECT_EQ(CreateInventionTutorial::WrapPageText("ab cd efgh", 10, 6), "ab cd \nefgh ");
    // A text that measures no more than the page comes back untouched, without the trailing blank.
    EXPECT_EQ(CreateInventionTutorial::WrapPageText("short", 5, 6), "short");
}

} // namespace
