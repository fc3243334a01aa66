// The first story level's tutorial, played through the real pointer: each step's bubble, the start button's
// lock, the cheese from the tray to its marked place, and the end of the tutorial with the second start.
#include "consequence_level_fixture.h"
#include "engine/render/renderer.h"
#include "game/editor/cheese_tutorial.h"
#include "game/editor/hint_type.h"
#include "game/editor/invention_start_stop_button.h"
#include "game/editor/menu_hint.h"
#include "game/editor/tutorial.h"
#include "game/invention/game_event_manager.h"
#include "game/screens/localizations.h"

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
