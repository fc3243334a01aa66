// The first story level's tutorial, played through the real pointer: each step's bubble, the start button's
// lock, the cheese from the tray to its marked place, and the end of the tutorial with the second start.
#include "consequence_level_fixture.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/editor/cheese_tutorial.h"
#include "game/editor/consequence_dialog.h"
#include "game/editor/hint_type.h"
#include "game/editor/invention_function_menu.h"
#include "game/editor/invention_start_stop_button.h"
#include "game/editor/menu_hint.h"
#include "game/editor/tutorial.h"
#include "game/invention/game_event_manager.h"
#include "game/screens/localizations.h"
#include "game/screens/message_popup.h"
#include "game/screens/tutorial_message_popup.h"

namespace game {
namespace {

/// The cheese's marked place in the first level, world units.
constexpr engine::Vec3 CHEESE_PLACE{-0.7, 0.5, 0};
/// Open sky above the first plank: a place for the cheese that is not its own.
constexpr engine::Vec3 ELSEWHERE{-4, 4.5, 0};

class FirstLevelTutorial : public ConsequenceLevelFixture {
protected:
    void SetUp() override {
        ConsequenceLevelFixture::SetUp();
        OpenLevel(1);
        ASSERT_NE(Tutorial::Current(), nullptr) << "the first level opens with its tutorial";
    }
    static MenuHint* Hint() { return Tutorial::Current() ? Tutorial::Current()->CurrentHint() : nullptr; }
    /// The words and the kind of the current step's bubble.
    static std::string HintText() { return Hint() ? Hint()->CurrentMessageText() : "<none>"; }
    static int Step() { return Tutorial::Current()->currentTutorialStep; }
    void PressStartStop() {
        const engine::Vec3 dome = InventionStartStopButton::instance->transform().Find("Looks/F0")->Position();
        Click(OnScreen(dome));
    }
    /// The cheese taken from the tray and let go at `at`; it answers the part, or null when it went back.
    InventionPart* DragCheeseTo(const engine::Vec3& at) {
        Drag(IconOnScreen("Cheese"), OnScreen(at));
        engine->RunFrames(2);
        return Part("Cheese");
    }
    static bool PlaceShows() {
        for (const engine::Ref<InventionPart>& ref : InventionController::InventionParts())
            if (ref && ref->GetComponent<CheeseTutorial>())
                for (engine::Renderer* r : ref->GetComponentsInChildren<engine::Renderer>(true))
                    if (r->IsEnabled()) return true;
        return false;
    }
};

TEST_F(FirstLevelTutorial, StartStopTheCheeseToItsPlaceAndStartAgain) {
    // Step 1: the start hint points up at the button, beside it and not over it.
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(HintText(), Localizations::TutorialChapterStartInvention());
    engine->RunFrames(2);
    const engine::Vec3 tip = camera->WorldToViewportPoint(Hint()->transform().Position());
    const engine::Vec3 dome =
        camera->WorldToViewportPoint(InventionStartStopButton::instance->transform().Find("Looks")->Position());
    EXPECT_LT(tip.x, dome.x);
    EXPECT_LT(tip.y, dome.y);
    EXPECT_FALSE(PlaceShows()) << "the cheese's place is hidden until the tutorial asks for it";

    // The run starts; for a second the button takes no press, then the stop hint.
    PressStartStop();
    ASSERT_TRUE(InventionController::isInventionRunning);
    EXPECT_EQ(Hint(), nullptr);
    engine->RunSeconds(0.5);
    PressStartStop();
    EXPECT_TRUE(InventionController::isInventionRunning) << "locked during the first second";
    engine->RunSeconds(Tutorial::STOP_BUTTON_DELAY);
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(HintText(), Localizations::TutorialChapterStopButton());
    PressStartStop();
    ASSERT_FALSE(InventionController::isInventionRunning);

    // Step 3: the tray hint; the button is locked until the cheese is in.
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(HintText(), Localizations::TutorialChapterDragCheese());
    engine->RunSeconds(1); // the tray slides back in
    PressStartStop();
    EXPECT_FALSE(InventionController::isInventionRunning) << "locked until the cheese is in its place";

    // Put down elsewhere: step 4 shows the marked place and its bubble; back over the tray: step 3 again.
    InventionPart* cheese = DragCheeseTo(ELSEWHERE);
    ASSERT_NE(cheese, nullptr);
    EXPECT_EQ(cheese->type, InventionPartType::placeable);
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(HintText(), Localizations::TutorialChapterMoveTheCheese());
    EXPECT_TRUE(PlaceShows());
    EXPECT_TRUE(Hint()->FollowsWorldPoint());
    Drag(OnScreen(ELSEWHERE), IconOnScreen("Cheese"));
    engine->RunFrames(2);
    EXPECT_EQ(Part("Cheese"), nullptr) << "back in the tray";
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(HintText(), Localizations::TutorialChapterDragCheese());

    // Let go near its place: it snaps there for good, and the start hint comes back.
    cheese = DragCheeseTo(CHEESE_PLACE + engine::Vec3(0.25, 0.2, 0));
    ASSERT_NE(cheese, nullptr);
    EXPECT_LT(glm::length(cheese->transform().Position() - CHEESE_PLACE), 1e-6);
    EXPECT_EQ(cheese->type, InventionPartType::levelObject) << "a snapped cheese stays put";
    EXPECT_EQ(Step(), 4) << "the snap's step 5, then the drop's 4, which changes nothing";
    EXPECT_EQ(HintText(), Localizations::TutorialChapterStartInvention());

    // The second start ends the tutorial; the ball rolls over the cheese into the basket.
    bool goal = false;
    const engine::SubscriptionId watch =
        GameEventManager::goalAchivedEvent.Subscribe([&](InventionPart*) { goal = true; });
    PressStartStop();
    ASSERT_TRUE(InventionController::isInventionRunning);
    engine->RunFrames(2);
    EXPECT_EQ(Tutorial::Current(), nullptr);
    engine->RunSeconds(12);
    GameEventManager::goalAchivedEvent.Unsubscribe(watch);
    EXPECT_TRUE(goal);
}

TEST_F(FirstLevelTutorial, OnlyTheCheeseAndOnlyAtItsStepComesOutOfTheTray) {
    // At step 1 nothing comes out of the tray, not even the cheese.
    EXPECT_EQ(DragCheeseTo(ELSEWHERE), nullptr);
    EXPECT_EQ(tray->AmountOf("Cheese"), 1);
    // A part of another tutorial's step is refused too.
    GenericTouch touch;
    EXPECT_EQ(tray->CreateInventionPartOnTouch("BathingBall", touch, 1, false), nullptr);
}

TEST_F(FirstLevelTutorial, EveryVisitOfTheLevelRunsItAgainAndTheSecondLevelHasNone) {
    OpenLevel(2);
    EXPECT_EQ(Tutorial::Current(), nullptr);
    OpenLevel(1);
    ASSERT_NE(Tutorial::Current(), nullptr);
    EXPECT_EQ(Step(), 1);
}

} // namespace
} // namespace game

namespace game {
namespace {

/// The ball's and the old woman's marked places in the create-level tutorial's level, world units.
constexpr engine::Vec3 BALL_PLACE{-4.5, 2.347, 0};
constexpr engine::Vec3 LADY_PLACE{1, -2.21, 0};
constexpr engine::Vec3 PLATFORM_AT{-3.5, 1.45, 0};

class CreateLevelTutorial : public ConsequenceLevelFixture {
protected:
    /// A new invention of the player's own in slot 1, the way the my-inventions screen opens one.
    void OpenNewInvention() {
        SceneTransitionManager& flow = SceneTransitionManager::Instance();
        flow.GoToNewCustomLevel("1");
        Arrive();
        tray = InventionMenu::instance;
        ASSERT_NE(tray, nullptr);
        camera = engine::Camera::Main();
    }
    void Arrive() {
        SceneTransitionManager& flow = SceneTransitionManager::Instance();
        for (int i = 0; i < 600 && (flow.IsTransitioning() || engine->world().Scenes().HasPending()); ++i)
            engine->RunFrame();
        engine->RunFrames(3);
    }
    static int Step() { return Tutorial::Current() ? Tutorial::Current()->currentTutorialStep : -1; }
    static std::string HintText() {
        const MenuHint* hint = Tutorial::Current() ? Tutorial::Current()->CurrentHint() : nullptr;
        return hint ? hint->CurrentMessageText() : "<none>";
    }
    /// A click on the middle of what the player sees of an object: its collider, or its position.
    void Press(const engine::SceneObject& target) {
        const engine::Collider* collider = target.GetComponent<engine::Collider>();
        Click(OnScreen(collider ? collider->WorldBounds().Center() : target.transform().Position()));
    }
    void PressTab(const std::string& category) {
        for (const engine::Ref<InventionTab>& tab : tray->menuTabs())
            if (tab && tab->objectCategory == category) return Press(tab->object());
        ADD_FAILURE() << "no tab " << category;
    }
    void PressMenu(const char* button) {
        if (!button) return Press(*InventionFunctionMenu::menuRoot);
        engine::SceneObject* found = InventionFunctionMenu::instance->Button(button);
        ASSERT_NE(found, nullptr) << button;
        Press(*found);
    }
};

TEST_F(CreateLevelTutorial, AllThirteenStepsToPlayModeThenWellDoneOnce) {
    OpenNewInvention();
    ASSERT_NE(Tutorial::Current(), nullptr);
    EXPECT_EQ(Tutorial::Current()->tutorialEventType, TutorialEventType::CreateLevel);
    EXPECT_EQ(Part("PlatformHorizontalLong")->type, InventionPartType::levelObject) << "the tutorial's level";
    EXPECT_EQ(engine::SceneObject::Find("ZoomButton"), nullptr) << "the view stays as it is";
    // Step 0: the introduction, over the level; its tick leads on to the first hint.
    EXPECT_EQ(Step(), 0);
    ASSERT_TRUE(TutorialMessagePopup::IsOpen());
    PressTab("Objects");
    EXPECT_EQ(Step(), 0) << "nothing behind the introduction answers";
    engine->RunSeconds(PopupWindow::SHOW_TIME + 0.1); // grown in: its tick answers
    Press(*TutorialMessagePopup::Instance->closeButton);
    engine->RunSeconds(PopupWindow::SHOW_TIME + 0.1);
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(HintText(), Localizations::TutorialClickOnTab());

    // Only the objects tab answers; then the ball's icon, after a moment.
    PressTab("Consequences");
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(tray->ActiveTab()->objectCategory, "Objects");
    PressTab("Objects");
    EXPECT_EQ(Step(), 2);
    engine->RunSeconds(Tutorial::BALL_HINT_DELAY + 0.1);
    EXPECT_EQ(HintText(), Localizations::DragTheBall());
    Press(*InventionStartStopButton::instance->transform().Find("Looks/F0")->object().Parent());
    EXPECT_FALSE(InventionController::isInventionRunning) << "locked";

    // The ball dropped near its place snaps there: the consequences tab is next, with the step at 3.
    Drag(IconOnScreen("BathingBall"), OnScreen(BALL_PLACE + engine::Vec3(0.25, 0.2, 0)));
    InventionPart* ball = Part("BathingBall");
    ASSERT_NE(ball, nullptr);
    EXPECT_LT(glm::length(ball->transform().Position() - BALL_PLACE), 1e-6);
    EXPECT_EQ(ball->type, InventionPartType::levelObject);
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(HintText(), Localizations::TutorialClickOnTab());
    PressTab("Consequences");
    EXPECT_EQ(Step(), 5);
    engine->RunFrames(2);
    EXPECT_EQ(HintText(), Localizations::DragTheOldLady());

    // The old woman snaps to her place; then the ball is to be her wish.
    Drag(IconOnScreen("ConsequenceLadyBasket"), OnScreen(LADY_PLACE + engine::Vec3(-0.3, 0.2, 0)));
    InventionPart* lady = Part("ConsequenceLadyBasket");
    ASSERT_NE(lady, nullptr);
    EXPECT_LT(glm::length(lady->transform().Position() - LADY_PLACE), 1e-6);
    // Her marked place, drawn whenever the tutorial points at it, lies behind every drawing of hers.
    const engine::SceneObject* ladysMark = engine::SceneObject::Find("OldLadyTutorial");
    ASSERT_NE(ladysMark, nullptr);
    const engine::Renderer* place = ladysMark->transform().Find("Place")->object().GetComponent<engine::Renderer>();
    for (const engine::Renderer* drawing : lady->GetComponentsInChildren<engine::Renderer>(true))
        EXPECT_LT(place->sortingOrder, drawing->sortingOrder) << drawing->object().Name();
    EXPECT_EQ(HintText(), Localizations::OldLadySelectBall());
    EXPECT_EQ(Step(), 6) << "her snap's step 8 marks her placed, her drop's 6 asks for the wish";
    const ConsequenceDialog* dialog = camera->object().GetComponentInChildren<ConsequenceDialog>();
    ASSERT_NE(dialog, nullptr) << "picking her wish";
    EXPECT_EQ(dialog->transform().Find(ConsequenceDialog::BUTTON), nullptr) << "no way to cancel it";
    Click(OnScreen(ball->transform().Position()));
    EXPECT_EQ(lady->GetPickedConsequence(), &ball->object());
    EXPECT_EQ(Step(), 8);
    EXPECT_EQ(HintText(), Localizations::TutorialClickOnTab());

    // The toolbox tab; the platform dragged down into it.
    PressTab(InventionTab::INVENTORY);
    EXPECT_EQ(Step(), 9);
    EXPECT_EQ(HintText(), Localizations::DragThePlatformDown());
    Drag(OnScreen(PLATFORM_AT), {640, 690});
    EXPECT_EQ(Part("PlatformHorizontalLong"), nullptr);
    EXPECT_EQ(tray->AmountOf("PlatformHorizontalLong"), 1) << "one platform in the toolbox";
    EXPECT_EQ(Step(), 10);
    EXPECT_FALSE(ProgressManager::ShowCreateInventionTutorial()) << "done from here on";
    EXPECT_EQ(HintText(), Localizations::PullOutTheMenu());

    // The menu: it stays out, and only save, then play, answer.
    PressMenu(nullptr);
    engine->RunSeconds(InventionFunctionMenu::SLIDE_TIME + 0.1);
    ASSERT_TRUE(InventionFunctionMenu::IsOpen());
    EXPECT_EQ(Step(), 11);
    EXPECT_EQ(HintText(), Localizations::SelectSaveOption());
    PressMenu(nullptr);
    EXPECT_TRUE(InventionFunctionMenu::IsOpen()) << "it cannot be closed now";
    PressMenu("TrashButton");
    PressMenu("PlayButton");
    EXPECT_EQ(Step(), 11) << "not yet";
    PressMenu("MenuSaveButton");
    engine->RunSeconds(1);
    EXPECT_EQ(Step(), 12);
    EXPECT_TRUE(StorageControl::FileExists("1"));
    EXPECT_EQ(HintText(), Localizations::SelectPlaymode());
    EXPECT_TRUE(InventionFunctionMenu::IsOpen());
    PressMenu("PlayButton");
    EXPECT_EQ(Tutorial::Current(), nullptr) << "the last step ends the tutorial";
    Arrive();
    ASSERT_EQ(SceneTransitionManager::Instance().CurrentState(), GameState::PlayCustomLevel);
    engine->RunSeconds(1);
    EXPECT_TRUE(MessagePopup::IsOpen());
    EXPECT_TRUE(ProgressManager::ShowMenuHintPlayMode()) << "the tutorial's play press is not the hint's";

    // Once only: playing it again shows no message.
    Click({640, 463}); // the message's tick
    engine->RunSeconds(1);
    // Then the start button shows where to begin.
    engine::Transform* anchor = InventionStartStopButton::instance->transform().Find("HintAnchor");
    ASSERT_NE(anchor, nullptr);
    const MenuHint* startHint = anchor->object().GetComponentInChildren<MenuHint>();
    ASSERT_NE(startHint, nullptr);
    EXPECT_EQ(startHint->hintType, HintType::StartButton);
    SceneTransitionManager::Instance().GoToPlayCustomLevel("1");
    Arrive();
    engine->RunSeconds(1);
    EXPECT_FALSE(MessagePopup::IsOpen());
}

TEST_F(CreateLevelTutorial, LeftBeforeTheMenuStepItRunsAgainWithTheNextNewInvention) {
    OpenNewInvention();
    ASSERT_NE(Tutorial::Current(), nullptr);
    engine->RunSeconds(PopupWindow::SHOW_TIME + 0.1); // grown in: its tick answers
    Press(*TutorialMessagePopup::Instance->closeButton);
    engine->RunSeconds(1);
    PressTab("Objects");
    EXPECT_EQ(Step(), 2);
    SceneTransitionManager::Instance().GoToChapterSelectScreen();
    Arrive();
    EXPECT_EQ(Tutorial::Current(), nullptr) << "it ends with its scene";
    EXPECT_TRUE(ProgressManager::ShowCreateInventionTutorial());
    OpenNewInvention();
    ASSERT_NE(Tutorial::Current(), nullptr);
    EXPECT_EQ(Step(), 0) << "from its start";

    // Without the tutorial a new invention starts empty, and its level's marked places are gone.
    ProgressManager::SetShowCreateInventionTutorial(false);
    SceneTransitionManager::Instance().GoToChapterSelectScreen();
    Arrive();
    OpenNewInvention();
    EXPECT_EQ(Tutorial::Current(), nullptr);
    EXPECT_TRUE(InventionController::InventionParts().empty());
}

TEST_F(CreateLevelTutorial, MarkedPlacesWithoutATutorialRemoveThemselvesButTheCheesesStaysHidden) {
    OpenInvention("[I]:[D]:0:[D][N]:BallTutorial:[N][P]:(0,0,0):[P][R]:(0.00, 0.00, 0.00):[R][S]:(1,1,1):[S][A]:[ID]:1:"
                  "[ID]:[A]:[I][I]:[D]:1:[D][N]:CheeseTutorial:[N][P]:(3,0,0):[P][R]:(0.00, 0.00, 0.00):[R][S]:(1,1,1):"
                  "[S][A]:[ID]:2:[ID]:[A]:[I][Q]::[Q][BG]:BgHills:[BG]",
                  GameState::EditCustomLevel);
    engine->RunFrames(3);
    EXPECT_EQ(Part("BallTutorial"), nullptr);
    InventionPart* cheese = Part("CheeseTutorial");
    ASSERT_NE(cheese, nullptr);
    for (const engine::Renderer* r : cheese->GetComponentsInChildren<engine::Renderer>(true))
        EXPECT_FALSE(r->IsEnabled());
}

} // namespace
} // namespace game
