// The maker page of the side menu on the real chapter screen: each button first passes the parental
// gate, which then stays open for the rest of this opening of the strip; the addresses it opens.
#include "chapter_screen_fixture.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/online/newsletter_registration_popup.h"
#include "game/screens/maker_pages.h"
#include "game/screens/menu_strip.h"
#include "game/screens/parental_gate.h"
#include "game/screens/quillomar_window_content.h"

namespace {

using engine::SceneObject;
using game::ButtonAction;
using game::MakerPages;
using game::QuillomarWindowContent;

class MakerPageTest : public testing_support::ChapterScreenTest {
protected:
    void SetUp() override {
        ChapterScreenTest::SetUp();
        OpenStrip();
        page = dynamic_cast<QuillomarWindowContent*>(Strip().quillomarWindowContent.Get());
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->IsActive()) << "the maker page shows first";
    }
    game::ParentalGate& Gate() { return *Strip().parentalGate; }
    /// Passes the gate that a button has called up.
    void PassGate() {
        Game().RunSeconds(0.6); // the box is up
        ASSERT_NE(Gate().MessageBox(), nullptr);
        DragForGate(GateAsks());
        Game().RunSeconds(0.6); // the box has closed
    }

    QuillomarWindowContent* page = nullptr;
};

TEST_F(MakerPageTest, AButtonPassesTheGateOnceAndThenTheOthersActAtOnce) {
    Click(*page->facebookButton);
    EXPECT_EQ(page->performButtonActionOnPGUnlock, ButtonAction::GoToFaceBook);
    PassGate();
    EXPECT_EQ(browser->opened, std::vector<std::string>{"https://cogwrights.example"});
    EXPECT_EQ(page->performButtonActionOnPGUnlock, ButtonAction::None);
    Game().RunSeconds(1);

    Click(*page->supportButton); // the gate stays open: no challenge, a moment's wait
    EXPECT_EQ(Gate().MessageBox(), nullptr);
    EXPECT_EQ(browser->opened.size(), 1u);
    Game().RunSeconds(0.15);
    Click(*page->privacyPolicyButton);
    Game().RunSeconds(0.15);
    EXPECT_EQ(browser->opened,
              (std::vector<std::string>{
                  "https://cogwrights.example",
                  "https://cogwrights.example/support?app=G0001_cogwrights_android&lang=en&scene=settings",
                  "https://cogwrights.example/privacypolicy?app=G0001_cogwrights_android&lang=en"}));

    // The next opening of the strip asks again.
    Click(*Strip().menuFlap);
    Game().RunSeconds(0.6);
    OpenStrip();
    Click(*page->supportButton);
    Game().RunSeconds(0.6);
    EXPECT_NE(Gate().MessageBox(), nullptr);
    EXPECT_EQ(browser->opened.size(), 3u);
}

TEST_F(MakerPageTest, AButtonTouchedWhileAFailedAttemptEndsIsDroppedAndTheNextTouchAsksAgain) {
    Click(*page->facebookButton);
    Game().RunSeconds(0.6);
    ASSERT_NE(Gate().MessageBox(), nullptr);
    Gate().OnManualClose(); // the grown-up gives up
    Game().RunSeconds(0.1);
    ASSERT_TRUE(Gate().EntryRoutineInProgress()) << "the box is still closing";
    EXPECT_EQ(page->performButtonActionOnPGUnlock, ButtonAction::None);

    // The closing box's dim shields the page meanwhile; a touch that gets through all the same must not
    // leave an action waiting for a challenge that never comes.
    SceneObject* dim = SceneObject::Find("FadePlane");
    ASSERT_NE(dim, nullptr);
    for (auto* collider : dim->GetComponents<engine::Collider>()) collider->SetEnabled(false);
    Click(*page->supportButton);
    for (auto* collider : dim->GetComponents<engine::Collider>()) collider->SetEnabled(true);
    EXPECT_EQ(page->performButtonActionOnPGUnlock, ButtonAction::None) << "no challenge came, nothing waits";
    Game().RunSeconds(0.6);
    EXPECT_FALSE(Gate().EntryRoutineInProgress());

    Click(*page->supportButton); // the page still answers
    EXPECT_EQ(page->performButtonActionOnPGUnlock, ButtonAction::GoToSupportPage);
    PassGate();
    ASSERT_EQ(browser->opened.size(), 1u);
    EXPECT_NE(browser->opened[0].find("/support?"), std::string::npos);
}

TEST_F(MakerPageTest, TheSiteIsASetting) {
    BootToChapterScreen({{"COGWRIGHTS_MAKER_SITE", "https://makers.example/games/"}});
    EXPECT_EQ(MakerPages::HomePage(), "https://makers.example/games");
    EXPECT_EQ(MakerPages::PrivacyPolicyPage(),
              "https://makers.example/games/privacypolicy?app=G0001_cogwrights_android&lang=en");
}

TEST_F(MakerPageTest, TheNewsletterButtonOpensTheSignUpPastTheGate) {
    Click(*page->newsletterButton);
    EXPECT_EQ(page->performButtonActionOnPGUnlock, ButtonAction::GoToNewsletterRegistration);
    EXPECT_FALSE(game::NewsletterRegistrationPopup::instance);
    PassGate();
    ASSERT_TRUE(game::NewsletterRegistrationPopup::instance);
    EXPECT_TRUE(browser->opened.empty());
    // It stands in front of the side menu, which it shields.
    EXPECT_LT(game::NewsletterRegistrationPopup::instance->transform().Position().z, Strip().transform().Position().z);
}

} // namespace
