// The help button of the my-inventions screen: a question, then the grown-ups' gate, then the support
// page in the player's own browser; a no, a failed gate or another popup leaves the browser shut.
#include "engine/scene/scene_object.h"
#include "game/online/support_button.h"
#include "game/screens/chapter_screen_fixture.h"
#include "game/screens/message_popup.h"
#include "game/screens/parental_gate.h"

namespace {

class SupportButtonTest : public testing_support::ChapterScreenTest {
protected:
    void SetUp() override {
        ChapterScreenTest::SetUp();
        game::SceneTransitionManager::Instance().GoToMap(0);
        for (int i = 0; i < 600 && engine::Scenes::ActiveName() != "MyLevels"; ++i) Game().RunFrame();
        Game().RunSeconds(1);
        engine::SceneObject* found = engine::SceneObject::Find("SupportButton");
        ASSERT_NE(found, nullptr);
        button = found->GetComponent<game::SupportButton>();
        ASSERT_NE(button, nullptr);
    }
    /// Taps the button and answers its question once it has grown in; waits until it has shrunk away.
    void AskAndAnswer(bool yes) {
        Click(button->object());
        Game().RunSeconds(0.6);
        game::YesNoPopup* question = Question();
        ASSERT_NE(question, nullptr);
        Click(yes ? *question->yesButton : *question->noButton);
        Game().RunSeconds(0.6);
    }
    game::UnlockActionType GateAsks() {
        return button->object().GetComponent<game::ParentalGateUnlockAction>()->actionType;
    }

    game::SupportButton* button = nullptr;
};

TEST_F(SupportButtonTest, PassingTheGateOpensTheSupportPageForThisScreen) {
    AskAndAnswer(true);
    ASSERT_NE(button->parentalGate->MessageBox(), nullptr);
    Game().RunSeconds(0.6); // the box is up
    DragForGate(GateAsks());
    Game().RunSeconds(0.6);
    EXPECT_EQ(browser->opened, std::vector<std::string>{"https://cogwrights.example/support?app=G0001_cogwrights_"
                                                        "android&lang=en&scene=share"});
    EXPECT_FALSE(button->pressed);
    EXPECT_TRUE(button->parentalGate->IsLocked()) << "the next visit asks again";
}

TEST_F(SupportButtonTest, ANoOrAFailedGateLeavesTheBrowserShutAndTheButtonReady) {
    AskAndAnswer(false);
    EXPECT_EQ(button->parentalGate->MessageBox(), nullptr);
    EXPECT_FALSE(button->pressed);

    AskAndAnswer(true);
    ASSERT_NE(button->parentalGate->MessageBox(), nullptr);
    button->parentalGate->OnManualClose(); // the grown-up gives up
    Game().RunSeconds(1.5);
    EXPECT_FALSE(button->pressed);
    EXPECT_TRUE(browser->opened.empty());
}

TEST_F(SupportButtonTest, ATapWhileAnotherPopupIsOpenDoesNothing) {
    game::MessagePopup::Open("hello");
    Game().RunSeconds(0.6);
    Click(button->object());
    EXPECT_FALSE(button->pressed);
    EXPECT_EQ(Question(), nullptr);
}

TEST_F(SupportButtonTest, TheSteamEditionHasNoSupportButton) {
    game::BaseComponentsSettings::appSuffix = game::BaseComponentsSettings::AppSuffix::STEAM;
    game::SceneTransitionManager::Instance().GoToMap(0);
    Game().RunSeconds(2);
    ASSERT_EQ(engine::Scenes::ActiveName(), "MyLevels");
    EXPECT_EQ(engine::SceneObject::Find("SupportButton"), nullptr);
}

} // namespace
