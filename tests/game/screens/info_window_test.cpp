// The information window on the real chapter screen: its page of the game's information and credits
// is dragged, coasts, stops at its top and at the credits' end, lets go of a touch the system took
// away, and is rebuilt in the current language each time it is shown.
#include "chapter_screen_fixture.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "game/screens/credits_list.h"
#include "game/screens/info_window_content.h"
#include "game/screens/menu_strip.h"
#include "game/screens/menu_strip_button.h"

#include <cmath>

namespace {

using game::InfoWindowContent;

class InfoWindowTest : public testing_support::ChapterScreenTest {
protected:
    void SetUp() override {
        ChapterScreenTest::SetUp();
        OpenStrip();
        Click(Strip().infoButton->object());
        Game().RunFrame();
        info = dynamic_cast<InfoWindowContent*>(Strip().infoWindowContent.Get());
        ASSERT_NE(info, nullptr);
        ASSERT_TRUE(info->content);
        top = info->transform().Position().y;
    }
    double PageY() const { return info->transform().Position().y; }
    /// A drag of the mouse from one screen point to another (script pixels, from the top left), in
    /// `steps` moves of a frame each; released there unless `hold`.
    void Drag(double x, double fromY, double toY, int steps, bool hold = false) {
        Pointer().PointerDown(x, fromY);
        Game().RunFrame();
        for (int i = 1; i <= steps; ++i) {
            Pointer().PointerMove(x, fromY + (toY - fromY) * i / steps);
            Game().RunFrame();
        }
        if (hold) return;
        Pointer().PointerUp(x, toY);
        Game().RunFrame();
    }
    std::vector<std::string> PageTexts() const {
        std::vector<std::string> texts;
        for (const auto* mesh : info->content->GetComponentsInChildren<engine::TextMesh>(true))
            texts.push_back(mesh->text);
        return texts;
    }

    InfoWindowContent* info = nullptr;
    double top = 0;
};

TEST_F(InfoWindowTest, ThePageDragsCoastsAndStopsAtItsTopAndAtTheCreditsEnd) {
    // The credits reach well below the screen, so the page has room to scroll.
    ASSERT_GT(info->maxScrollY, info->minScrollY + 300);
    EXPECT_DOUBLE_EQ(info->minScrollY, top);

    Drag(320, 600, 400, 10); // up by 200 pixels, quickly enough to coast on
    const double released = PageY();
    EXPECT_GT(released, top + 150);
    Game().RunSeconds(0.2);
    const double coasting = PageY();
    EXPECT_GT(coasting, released);
    Game().RunSeconds(3);
    EXPECT_GT(PageY(), coasting); // on, slower and slower, and then still
    const double rest = PageY();
    Game().RunSeconds(0.5);
    EXPECT_EQ(PageY(), rest);

    for (int i = 0; i < 8; ++i) Drag(320, 690, 30, 4);
    Game().RunSeconds(3);
    EXPECT_DOUBLE_EQ(PageY(), info->maxScrollY); // the credits' end sits at the screen's bottom
    const engine::Camera& camera = *engine::Camera::Main();
    EXPECT_NEAR(info->credits->GetBoundingBox().min.y, camera.ViewportToWorldPoint({0, 0, 1}).y, 1e-6);

    for (int i = 0; i < 8; ++i) Drag(320, 30, 690, 4);
    Game().RunSeconds(3);
    EXPECT_DOUBLE_EQ(PageY(), top);
}

TEST_F(InfoWindowTest, ATouchTakenAwayLetsGoOfThePage) {
    Drag(320, 600, 500, 4, true); // held
    ASSERT_TRUE(info->scrolling);
    Pointer().PointerMove(-20, 500); // out of the window: the system takes the touch away
    Game().RunFrame();
    EXPECT_FALSE(info->scrolling);
    Pointer().PointerUp(-20, 500);
    Game().RunSeconds(2);
    const double rest = PageY();

    // The next press is a new drag from its own point: the page follows it and does not jump.
    Drag(320, 300, 250, 5, true);
    EXPECT_TRUE(info->scrolling);
    EXPECT_NEAR(PageY() - rest, 50 * 768.0 / 720.0, 1.0);
    Pointer().PointerUp(320, 250);
    Game().RunFrame();
}

TEST_F(InfoWindowTest, AnotherWindowTakesThePageDownAndTheNextShowingIsAfreshInItsLanguage) {
    Drag(320, 600, 300, 6);
    Game().RunSeconds(2);
    ASSERT_GT(PageY(), top);

    Click(Strip().quillomarButton->object());
    Game().RunFrame();
    EXPECT_FALSE(info->content);
    game::MenuStripConfig::Instance().UpdateGlobalLanguageSetting(game::Language::Swedish);

    Click(Strip().infoButton->object());
    Game().RunFrame();
    ASSERT_TRUE(info->content);
    EXPECT_DOUBLE_EQ(PageY(), top); // back where it started
    const auto texts = PageTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Så spelar du"), texts.end());
    EXPECT_TRUE(complaints.empty()) << complaints.front();
}

} // namespace
