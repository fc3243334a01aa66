// The side menu of the chapter screen in the real game, worked by the mouse: its slide over the dim,
// what it keeps from the screen behind it, and its buttons.
#include "chapter_screen_fixture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "game/app/fade_screen.h"
#include "game/progress/chapter_select_button.h"
#include "game/screens/menu_strip_button.h"

#include <gtest/gtest.h>

using namespace game;
using engine::SceneObject;

namespace {

// Plays the side menu on the booted chapter screen with simulated clicks, then lets game time run
// and looks at the strip, the dim behind it and the sounds played. Clicks go to where an object
// lies on the screen, so whatever is in front of it, or its being off the screen, decides what
// answers. The waits matter: 0.6 seconds outlasts a slide, while shorter ones catch the strip in
// motion. Tests for other editions boot the screen again with a different setting before they look
// at the buttons.
class MenuStripTest : public testing_support::ChapterScreenTest {
protected:
    // Reads the button's "Selected" child by its own active flag; a button without such a child
    // counts as not selected.
    static bool Selected(const engine::Ref<MenuStripButton>& button) {
        const engine::Transform* look = button->transform().Find("Selected");
        return look && look->object().IsActiveSelf();
    }
    // A missing or switched-off plane counts as fully clear, so 0 means that no dim is shown,
    // however that came about.
    static float DimAlpha() {
        SceneObject* plane = FadeScreen::Plane();
        if (!plane || !plane->IsActiveSelf()) return 0;
        return plane->GetComponent<engine::MeshRenderer>()->sharedMaterial->color.a;
    }
};

TEST_F(MenuStripTest, TheFlapSlidesTheStripInOverTheDimAndBackOut) {
    std::vector<bool> announced;
    Strip().onMenuOpened.Subscribe([&](bool opened) { announced.push_back(opened); });
    const engine::Vec3 closed = Strip().transform().Position();
    EXPECT_TRUE(Selected(Strip().quillomarButton)) << "the maker page is the first window";
    // Taken while closed, because opening flips the sign of the flap's horizontal scale and
    // closing must restore this exact value.
    const double flapScale = Strip().menuFlap->transform().LocalScale().x;

    Click(*Strip().menuFlap);
    EXPECT_EQ(announced, std::vector<bool>{true}) << "announced as it starts to open";
    EXPECT_FALSE(Strip().IsOpen());
    EXPECT_TRUE(Strip().IsClosedOrClosing()) << "still counts as closed while it opens";
    Game().RunSeconds(0.6);
    EXPECT_TRUE(Strip().IsOpen());
    EXPECT_FALSE(Strip().IsClosedOrClosing());
    EXPECT_NEAR(Strip().transform().Position().x, closed.x + 700, 1e-6);
    EXPECT_NEAR(DimAlpha(), 0.65f, 1e-3);
    EXPECT_EQ(Strip().menuFlap->transform().LocalScale().x, -flapScale) << "the flap points back";
    EXPECT_EQ(Played("menu_slide"), 1);

    Click(*Strip().menuFlap);
    // The two directions differ: opening is announced at its start but counts as open only at its
    // end, while closing ends the open state at once and is announced last.
    EXPECT_FALSE(Strip().IsOpen()) << "no longer open as soon as it starts to close";
    EXPECT_EQ(announced.size(), 1u) << "the closing is announced when it has ended";
    Game().RunSeconds(0.6);
    EXPECT_EQ(announced, (std::vector<bool>{true, false}));
    EXPECT_NEAR(Strip().transform().Position().x, closed.x, 1e-6);
    EXPECT_EQ(DimAlpha(), 0);
    EXPECT_EQ(Strip().menuFlap->transform().LocalScale().x, flapScale);
}

// The second touch neither reverses nor restarts the slide, so the strip still ends open, yet the
// sound has played twice.
TEST_F(MenuStripTest, ATouchOnTheFlapWhileTheStripSlidesOnlySounds) {
    Click(*Strip().menuFlap);
    Game().RunSeconds(0.1);
    Click(*Strip().menuFlap); // mid-slide, wherever the flap is now
    Game().RunSeconds(0.6);
    EXPECT_TRUE(Strip().IsOpen());
    EXPECT_EQ(Played("menu_slide"), 2);
}

TEST_F(MenuStripTest, TheChapterBoxesDoNotAnswerUnderTheDimAndATouchOnTheDimCloses) {
    OpenStrip();
    // The chapter box at the right of the screen, beside the open strip.
    SceneObject* box = SceneObject::Find("Box2");
    ASSERT_NE(box, nullptr);
    Click(*box);
    // Long enough for a scene change to show itself, had the touch reached the box.
    Game().RunSeconds(1.5);
    EXPECT_EQ(engine::Scenes::ActiveName(), "ChapterSelectMenu");
    EXPECT_FALSE(SceneTransitionManager::Instance().IsTransitioning());
    EXPECT_FALSE(Strip().IsOpen()) << "the touch fell on the dim, which closes the strip";
    Game().RunSeconds(0.6);
    EXPECT_EQ(DimAlpha(), 0);

    Click(*box); // with the strip away the box answers again
    Game().RunFrames(2);
    EXPECT_TRUE(SceneTransitionManager::Instance().IsTransitioning());
}

TEST_F(MenuStripTest, AButtonSelectsItselfAndNoOtherAndOnlyOnTheOpenStrip) {
    Click(Strip().settingsButton->object());
    EXPECT_FALSE(Selected(Strip().settingsButton)) << "the closed strip's buttons lie off the screen";
    OpenStrip();
    Click(Strip().settingsButton->object());
    EXPECT_TRUE(Selected(Strip().settingsButton));
    for (auto* other : {&Strip().quillomarButton, &Strip().infoButton, &Strip().languageButton, &Strip().rateButton})
        EXPECT_FALSE(Selected(*other));
    // Two clicks but one sound: the first, on the closed strip, reached no button.
    EXPECT_EQ(Played("button_click"), 1);

    Click(Strip().infoButton->object());
    EXPECT_TRUE(Selected(Strip().infoButton));
    EXPECT_FALSE(Selected(Strip().settingsButton));
    EXPECT_FALSE(Strip().quitButton->object().IsActiveSelf()) << "quitting is the Steam edition's";
}

TEST_F(MenuStripTest, TheSteamEditionTradesTheRateButtonForAQuitButtonThatAsks) {
    BootToChapterScreen({{"COGWRIGHTS_EDITION", "STEAM"}});
    EXPECT_FALSE(Strip().rateButton->object().IsActiveSelf());
    ASSERT_TRUE(Strip().quitButton->object().IsActiveSelf());
    OpenStrip();
    Click(Strip().quitButton->object());
    EXPECT_FALSE(Selected(Strip().quitButton)) << "quitting is no window";
    ASSERT_NE(Question(), nullptr);
    // The question needs time to come up before its button can be clicked.
    Game().RunSeconds(0.6);
    Click(*Question()->yesButton);
    Game().RunSeconds(0.6);
    EXPECT_TRUE(Game().QuitRequested());
}

TEST_F(MenuStripTest, TheDodareroEditionHasNoRateButtonAndClosesUpTheRow) {
    // Read in the default edition before the second boot, as the reference for the shift. The row
    // moves 75 units to the right: from an x of -100, for example, it would end at -25.
    const double row = Strip().quillomarButton->transform().Parent()->LocalPosition().x;
    BootToChapterScreen({{"COGWRIGHTS_EDITION", "DODARERO"}});
    EXPECT_FALSE(Strip().rateButton->object().IsActiveSelf());
    EXPECT_FALSE(Strip().quitButton->object().IsActiveSelf());
    EXPECT_EQ(Strip().quillomarButton->transform().Parent()->LocalPosition().x, row + 75);
}

} // namespace
