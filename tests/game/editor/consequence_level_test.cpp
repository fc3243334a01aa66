// The first story level through the real pointer: the old lady's saved link to the ball comes back as the
// level opens, and a plank drawn from the tray to where a child would put it wins the level.
#include "consequence_level_fixture.h"

#include "game/editor/invention_start_stop_button.h"
#include "game/invention/game_event_manager.h"
#include "game/progress/level_result_popup.h"

namespace game {
namespace {

class ConsequenceLevel : public ConsequenceLevelFixture {};

/// Where a child would put the first level's plank.
constexpr engine::Vec3 PLANK{-0.4, 0.86, 0};
/// Time for the ball to roll into the basket, rest there and for the result to come up, s.
constexpr double WIN_TIME = 12 + 2.5 + 2;

TEST_F(ConsequenceLevel, TheBasketPicksTheBallAgainAsTheLevelOpens) {
    OpenLevel(1);
    InventionPart* lady = Part("ConsequenceLadyBasket");
    InventionPart* ball = Part("BathingBall");
    ASSERT_NE(lady, nullptr);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(lady->GetPickedConsequence(), &ball->object());
    // The star is no trigger part once the level has opened.
    ASSERT_NE(Part("Star"), nullptr);
    EXPECT_FALSE(Part("Star")->isConsequenceCharacter);
}

TEST_F(ConsequenceLevel, APlankFromTheTrayWinsTheFirstLevel) {
    OpenLevel(1);
    Drag(IconOnScreen("PlatformHorizontalLong"), OnScreen(PLANK));
    ASSERT_NE(Part("PlatformHorizontalLong", InventionPartType::placeable), nullptr) << "the plank left the tray";
    bool goal = false;
    const engine::SubscriptionId watch =
        GameEventManager::goalAchivedEvent.Subscribe([&](InventionPart*) { goal = true; });
    const engine::Vec3 button = InventionStartStopButton::instance->transform().Find("Looks/F0")->Position();
    Click(OnScreen(button));
    ASSERT_TRUE(InventionController::isInventionRunning);
    engine->RunSeconds(WIN_TIME);
    GameEventManager::goalAchivedEvent.Unsubscribe(watch);
    EXPECT_TRUE(goal);
    LevelResultPopup* popup = LevelResultPopup::instance;
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->object().IsActiveSelf()) << "the ball reached the basket and the result came up";
}

} // namespace
} // namespace game
