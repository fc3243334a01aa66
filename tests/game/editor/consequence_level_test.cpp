// The first story level through the real pointer: the old lady's saved link to the ball comes back as the
// level opens, and a plank drawn from the tray to where a child would put it wins the level.
#include "consequence_level_fixture.h"

#include "game/editor/invention_start_stop_button.h"
#include "game/invention/consequence_bubble.h"
#include "game/invention/game_event_manager.h"
#include "game/progress/level_result_popup.h"

namespace game {
namespace {

class ConsequenceLevel : public ConsequenceLevelFixture {};

/// Where a child would put the second level's plank.
constexpr engine::Vec3 PLANK{-0.5, -0.5, 0};
/// Time for the ball to roll into the basket, rest there and for the result to come up, s.
constexpr double WIN_TIME = 12 + 2.5 + 2;

TEST_F(ConsequenceLevel, TheBasketPicksTheBallAgainAsTheLevelOpens) {
    OpenLevel(1);
    InventionPart* lady = Part("ConsequenceLadyBasket");
    InventionPart* ball = Part("BathingBall");
    ASSERT_NE(lady, nullptr);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(lady->GetPickedConsequence(), &ball->object());
    // Its bubble shows the ball until the first touch, which closes it.
    ConsequenceBubble* bubble = lady->GetConsequenceBubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->IsShowing());
    ASSERT_NE(bubble->Icon(), nullptr);
    EXPECT_EQ(bubble->Icon()->Name().rfind("BathingBall", 0), 0u) << bubble->Icon()->Name();
    Click({640, 120}); // the sky
    engine->RunSeconds(0.05);
    EXPECT_TRUE(bubble->IsShowing()) << "it closes 0.1 s after the touch";
    engine->RunSeconds(0.1);
    EXPECT_FALSE(bubble->IsShowing());
    engine->RunSeconds(0.5);
    EXPECT_EQ(lady->GetConsequenceBubble(), nullptr);
    // A tap on her opens it again, and the next touch closes it.
    Click(OnScreen(lady->transform().Position()));
    ASSERT_TRUE(lady->HasBubbleAndIsShowing());
    Click({640, 120});
    engine->RunSeconds(0.7);
    EXPECT_EQ(lady->GetConsequenceBubble(), nullptr);
    // The star is no trigger part once the level has opened.
    ASSERT_NE(Part("Star"), nullptr);
    EXPECT_FALSE(Part("Star")->isConsequenceCharacter);
}

TEST_F(ConsequenceLevel, APlankFromTheTrayWinsTheSecondLevel) {
    OpenLevel(2);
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

TEST_F(ConsequenceLevel, ALaterRemovalRequestWinsAndShowingAgainKeepsTheBubble) {
    OpenLevel(1);
    InventionPart& lady = *Part("ConsequenceLadyBasket");
    lady.ShowConsequenceBubble(false, 5);
    engine->RunSeconds(2);
    lady.ShowConsequenceBubble(false, 1);
    engine->RunSeconds(0.95);
    EXPECT_TRUE(lady.HasBubbleAndIsShowing());
    engine->RunSeconds(0.1);
    ASSERT_NE(lady.GetConsequenceBubble(), nullptr);
    EXPECT_FALSE(lady.HasBubbleAndIsShowing()) << "lowered 1 s after the second request";
    engine->RunSeconds(0.5);
    EXPECT_EQ(lady.GetConsequenceBubble(), nullptr) << "and gone half a second later";
    engine->RunSeconds(3);

    lady.ShowConsequenceBubble(true, 0);
    lady.ShowConsequenceBubble(false, 1);
    engine->RunSeconds(0.5);
    lady.ShowConsequenceBubble(true, 0);
    engine->RunSeconds(2);
    EXPECT_TRUE(lady.HasBubbleAndIsShowing()) << "shown again, the pending removal ended";
}

TEST_F(ConsequenceLevel, TheBubbleLeansTowardTheMiddleWithOneMirrorAndAnUnmirroredIcon) {
    OpenLevel(1);
    InventionPart& lady = *Part("ConsequenceLadyBasket");
    engine::Transform& anchor = *lady.transform().Find(ConsequenceBubble::ANCHOR);
    auto mirrors = [&] {
        int count = 0;
        for (engine::Transform* child : anchor.Children())
            count += child->object().Name() == ConsequenceBubble::MIRROR && !child->object().IsDestroyed();
        return count;
    };
    struct Case {
        double x;    // where the lady stands
        double sign; // of the mirror's x scale
    };
    for (const Case c : {Case{7.1, 1}, Case{-6, -1}, Case{7.1, 1}}) {
        SCOPED_TRACE(c.x);
        lady.transform().SetPosition({c.x, -2.21, 0});
        lady.ShowConsequenceBubble(true, 0);
        lady.ShowConsequenceBubble(true, 0);
        engine->RunFrame();
        EXPECT_EQ(mirrors(), 1);
        ConsequenceBubble& bubble = *lady.GetConsequenceBubble();
        EXPECT_EQ(bubble.MirrorObject()->transform().LocalScale().x, c.sign);
        const engine::Transform& icon = bubble.Icon()->transform();
        EXPECT_GT(icon.TransformPoint({1, 0, 0}).x, icon.TransformPoint({0, 0, 0}).x) << "the ball reads the right way";
    }
}

TEST_F(ConsequenceLevel, APlayersSavedLinkComesBackAndItsBubbleOpensOnlyWhenPlayed) {
    // A ball with id 1 and a lady whose saved link names it.
    const std::string text =
        "[I]:[D]:0:[D][N]:BathingBall:[N][P]:(-4,-1,0):[P][R]:(0.00, 0.00, 0.00):[R][S]:(1,1,1):[S][A]:[ID]:1:[ID]:"
        "[A]:[I][I]:[D]:1:[D][N]:ConsequenceLadyBasket:[N][P]:(3,-2.21,0):[P][R]:(0.00, 0.00, 0.00):[R][S]:(1,1,1):"
        "[S][A]:[ID]:2:[ID][CQ]:1:[CQ]:[A]:[I][BG]:BgHills:[BG]";
    struct Case {
        GameState state;
        bool bubble;
    };
    for (const Case c : {Case{GameState::EditCustomLevel, false}, Case{GameState::PlayCustomLevel, true}}) {
        SCOPED_TRACE(int(c.state));
        OpenInvention(text, c.state);
        InventionPart* lady = Part("ConsequenceLadyBasket");
        InventionPart* ball = Part("BathingBall");
        ASSERT_NE(lady, nullptr);
        ASSERT_NE(ball, nullptr);
        EXPECT_EQ(lady->GetPickedConsequence(), &ball->object());
        EXPECT_EQ(lady->HasBubbleAndIsShowing(), c.bubble);
    }
}

} // namespace
} // namespace game
