// The rating window of the side menu on the real chapter screen: its button passes the parental gate
// and opens the game's page in the edition's store, and leaving the game then is noted.
#include "chapter_screen_fixture.h"
#include "engine/physics/collider.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "game/progress/progress_manager.h"
#include "game/screens/localizations.h"
#include "game/screens/menu_strip.h"
#include "game/screens/menu_strip_button.h"
#include "game/screens/menu_text_box.h"
#include "game/screens/parental_gate.h"
#include "game/screens/rate_us_window_content.h"

namespace {

using game::RateUsWindowContent;

// Drives the rating window with mouse clicks and checks it against what the recording browser and
// the progress manager took down. ShowRateWindow fills `window`, so it has to run before anything
// that reads that pointer. The first test goes through the gate, the store page, the loss of focus
// and a second showing in German, in that order, since the later stages build on flags the earlier
// ones left. The second test needs no window: it boots once per case and asks for the page
// address.
class RateWindowTest : public testing_support::ChapterScreenTest {
protected:
    void ShowRateWindow() {
        OpenStrip();
        Click(Strip().rateButton->object());
        Game().RunFrame();
        window = dynamic_cast<RateUsWindowContent*>(Strip().rateUsWindowContent.Get());
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->IsActive());
        ASSERT_TRUE(window->rateUsButton);
    }
    /// The button stands 300 right of the request text and three of its half-heights under it.
    void ExpectButtonUnderTheText() {
        // Y grows upward, so lower means smaller. With a text block 100 high and a half-height of
        // 20, the button has to stand 100 + 3 * 20 = 160 below the text's position.
        const engine::Vec3 text = window->textBlock->transform().LocalPosition();
        const engine::Vec3 button = window->rateUsButton->transform().LocalPosition();
        const double h = window->rateUsButton->GetComponent<engine::Collider>()->WorldBounds().Extents().y;
        EXPECT_DOUBLE_EQ(button.x, text.x + RateUsWindowContent::BUTTON_X);
        EXPECT_NEAR(button.y, text.y - (window->textBlock->GetSize().y + 3 * h), 1e-9);
        EXPECT_LT(window->buttonText->transform().LocalPosition().y, button.y);
    }

    RateUsWindowContent* window = nullptr;
};

TEST_F(RateWindowTest, TheButtonPassesTheGateOpensTheStorePageAndLeavingIsNoted) {
    ShowRateWindow();
    EXPECT_EQ(window->header->textMesh->text, game::Localizations::GetRateUsWindowHeader());
    ExpectButtonUnderTheText();

    Click(*window->rateUsButton);
    Game().RunSeconds(0.6);
    ASSERT_NE(Strip().parentalGate->MessageBox(), nullptr);
    EXPECT_TRUE(browser->opened.empty());
    DragForGate(GateAsks());
    Game().RunSeconds(0.6);
    EXPECT_EQ(browser->opened,
              std::vector<std::string>{"https://play.store.example/store/apps/details?id=com.example.cogwrights"});
    EXPECT_TRUE(window->openedRateWindow);

    // Opening the page alone sets no note; it takes the loss of focus that follows.
    EXPECT_FALSE(game::ProgressManager::UserLeftAppToRate());
    Pointer().Focus(false); // off to the store
    Game().RunFrame();
    EXPECT_TRUE(window->appPaused);
    EXPECT_TRUE(game::ProgressManager::UserLeftAppToRate());
    Pointer().Focus(true);
    Game().RunFrame();

    // Shown again, in a language with a longer request: the texts follow and the button moves down.
    const double englishButtonY = window->rateUsButton->transform().LocalPosition().y;
    // Showing another window puts this one away, so the next click on the rating button is a fresh
    // showing that clears openedRateWindow. `window` is not fetched again: the same object has to
    // survive being put away.
    Click(Strip().quillomarButton->object());
    game::MenuStripConfig::Instance().UpdateGlobalLanguageSetting(game::Language::German);
    Click(Strip().rateButton->object());
    Game().RunFrame();
    EXPECT_FALSE(window->openedRateWindow);
    // Wrapping changes blanks and line breaks, so both are taken out of the two texts before they
    // are compared.
    const auto words = [](std::string text) {
        std::erase(text, ' ');
        std::erase(text, '\n');
        return text;
    };
    EXPECT_EQ(words(window->textBlock->textMesh->text),
              words(game::Localizations::GetRateUsWindowInfoTextBeforeRatingNoReward()));
    ExpectButtonUnderTheText();
    EXPECT_LT(window->rateUsButton->transform().LocalPosition().y, englishButtonY);
    EXPECT_TRUE(complaints.empty()) << complaints.front();
}

TEST_F(RateWindowTest, EachEditionOpensItsOwnStoreAndTheStoresAreSettings) {
    struct Case {
        std::map<std::string, std::string, std::less<>> environment;
        std::string page;
    };
    // In the second case the setting replaces the front of the address, and the game's id follows
    // it directly with nothing put between. The third case expects an empty page.
    for (const Case& c : {Case{{{"COGWRIGHTS_EDITION", "AMAZON"}},
                               "https://amazon.store.example/gp/mas/dl/android?p=com.example.cogwrights"},
                          Case{{{"COGWRIGHTS_PLAY_STORE", "https://shop.example/app?id="}},
                               "https://shop.example/app?id=com.example.cogwrights"},
                          Case{{{"COGWRIGHTS_EDITION", "DODARERO"}}, ""}}) {
        BootToChapterScreen(c.environment);
        EXPECT_EQ(RateUsWindowContent::StorePage(), c.page);
    }
}

} // namespace
