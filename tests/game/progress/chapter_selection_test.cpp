// The chapter carousel in the real scene: its layout at start and on return, drags, flings and glides
// through the real input path, taps that open a chapter, the language of the box pictures, and the
// presentation of a new chapter.
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "game/progress/chapter_reward_text.h"
#include "game/progress/chapter_select_button.h"
#include "game/progress/fancy_chapter_scroll.h"
#include "game/screens/fade_master.h"
#include "game/screens/language.h"
#include "menu_scene_fixture.h"

#include <cmath>

namespace game::testing {
namespace {

// Moves the carousel by pointer, lets the engine run until the glide is over, and reads back which
// box stands at x 0 and how large it is. SetUp opens the scene and keeps its carousel in scroll,
// which the helpers read. That pointer belongs to the open scene, so a test that opens or returns
// to ChapterSelectMenu fetches FancyChapterScroll::instance again before it uses a helper.
class ChapterSelectionTest : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        Open("ChapterSelectMenu");
        scroll = FancyChapterScroll::instance;
        ASSERT_NE(scroll, nullptr);
        // The helpers rely on indices 0 to 8. A fatal failure in SetUp keeps the test body from
        // running, so no test works with a missing carousel.
        ASSERT_EQ(scroll->Boxes().size(), 9u);
    }
    // Box 0 holds the player's own inventions and box n stands for chapter n, so from 1 up the
    // index is the chapter number. It is not checked.
    engine::SceneObject& Box(int index) { return *scroll->Boxes()[index]; }
    double X(int index) { return Box(index).transform().LocalPosition().x; }
    double Scale(int index) { return Box(index).transform().LocalScale().x; }
    /// The box at the centre, or -1 when none is.
    int Centred() {
        // The small tolerance allows for rounding at the end of a glide. The boxes are a full
        // width apart, so no two can match.
        for (int i = 0; i < 9; ++i)
            if (std::abs(X(i)) < 1e-3) return i;
        return -1;
    }
    // Long enough for the glides in these tests to come to rest; Centred may give -1 before that.
    void Settle() { engine().RunSeconds(1.5); }

    FancyChapterScroll* scroll = nullptr;
};

TEST_F(ChapterSelectionTest, AFreshStartCentresChapterOneAtFullSizeWithEachChaptersStars) {
    EXPECT_EQ(scroll->ChapterInFocusOnStart(), 1);
    EXPECT_EQ(Centred(), 1);
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(Scale(i), i == 1 ? 1.0 : 0.75) << "box " << i;
    const double width = X(2) - X(1);
    EXPECT_GT(width, 0);
    for (int i = 1; i < 9; ++i) EXPECT_NEAR(X(i) - X(i - 1), width, 1e-9) << "boxes are one width apart";

    Win(1, 1, 3);
    Win(1, 2, 2);
    // The scene is opened again so that the counts are read with the new wins: 3 + 2 = 5 of 12 * 3
    // = 36.
    Open("ChapterSelectMenu");
    scroll = FancyChapterScroll::instance;
    auto count = [&](int box) {
        return Box(box).transform().Find("StarCount/Text")->object().GetComponent<engine::TextMesh>()->text;
    };
    EXPECT_EQ(count(1), "5/36");
    EXPECT_EQ(count(2), "0/9");
    EXPECT_EQ(count(5), "0/0") << "a chapter with no levels yet";
    EXPECT_EQ(Box(0).transform().Find("StarCount"), nullptr) << "the own inventions have no stars";
}

TEST_F(ChapterSelectionTest, ComingBackFocusesTheBoxOfWhereThePlayerWas) {
    struct Case {
        const char* previous;
        int focused;
    };
    // A map's name leads to its own box and MyLevels to box 0. A level's name or an empty one
    // tells nothing here, so the chapter passed as first argument, 2, is used.
    for (const Case& c : {Case{"Map3", 3}, Case{"Map8", 8}, Case{"MyLevels", 0}, Case{"Level01_04", 2}, Case{"", 2}}) {
        EXPECT_EQ(scroll->FocusOnChapter(2, c.previous), c.focused) << c.previous;
        EXPECT_EQ(Centred(), c.focused) << c.previous;
    }
}

TEST_F(ChapterSelectionTest, ASmallMoveDoesNotScrollAndATapOpensTheMapOfTheBoxUnderIt) {
    // The press point is given in world units, 40 below the centre of box 2, and turned into
    // screen pixels for the pointer.
    const auto [x, y] = ScreenOf(X(2), -40);
    Drag(x, y, x - 40, y, 4); // 40 pixels are less than 50 world units
    EXPECT_EQ(Centred(), 1) << "the carousel stays";
    // The growth applies to the size of a box out of focus: 0.75 * 1.1 = 0.825.
    EXPECT_NEAR(Scale(2), 0.75 * 1.1, 1e-9) << "the box grows as it is pressed";
    // The chapter counts as started as soon as the finger lifts, while the map itself opens during
    // the wait below.
    EXPECT_TRUE(ProgressManager::HaveStartedChapter(2));
    EXPECT_FALSE(ProgressManager::HaveStartedChapter(1));
    engine().RunSeconds(1.5);
    EXPECT_EQ(engine().world().Scenes().ActiveName(), "Map2");

    pointer->Key("Escape"); // back from the map: the carousel shows the chapter the player left
    engine().RunSeconds(1.5);
    ASSERT_EQ(engine().world().Scenes().ActiveName(), "ChapterSelectMenu");
    scroll = FancyChapterScroll::instance;
    EXPECT_EQ(Centred(), 2);
    EXPECT_DOUBLE_EQ(Scale(2), 1.0);
}

TEST_F(ChapterSelectionTest, ADragIsNoTapAndTheGlideEndsOnABox) {
    const auto [x, y] = ScreenOf(0, -40);
    // The last argument is the number of moves the way is split into: 300 pixels in 30 moves are
    // 10 a move, against 250 a move in the fling test.
    Drag(x, y, x - 300, y, 30); // slow: the glide goes to the nearest box
    EXPECT_FALSE(ProgressManager::HaveStartedChapter(1)) << "a drag opens nothing";
    Settle();
    const int centred = Centred();
    // Which box it is depends on the glide, so the check is for the direction and for a box
    // standing exactly at the centre.
    EXPECT_GT(centred, 1) << "dragged left, a later chapter comes to the centre";
    EXPECT_DOUBLE_EQ(Scale(centred), 1.0);
}

TEST_F(ChapterSelectionTest, AFastFlingStopsWithTheFirstOrLastBoxCentred) {
    const auto [x, y] = ScreenOf(0, -40);
    Drag(x + 500, y, x - 500, y, 4);
    Settle();
    EXPECT_EQ(Centred(), 8) << "a fling to the left ends on the last box";
    // From box 8 back to box 0 is one box further than the way out from box 1, so two flings
    // follow each other without settling between them.
    Drag(x - 500, y, x + 500, y, 4);
    Drag(x - 500, y, x + 500, y, 4);
    Settle();
    EXPECT_EQ(Centred(), 0) << "a fling to the right ends on the first box";
}

TEST_F(ChapterSelectionTest, AFlickReleasedAsSoonAsItDragsGlidesTheWayTheFingerWent) {
    // The finger crosses the drag threshold in its only move and lifts at once: the glide runs on the
    // step that started the drag.
    const auto [x, y] = ScreenOf(0, -40);
    Drag(x, y, x + 120, y, 1);
    Settle();
    EXPECT_EQ(Centred(), 0) << "moved right, the carousel follows to the right";
    Drag(x, y, x - 120, y, 1);
    Settle();
    // The second flick starts from box 0, where the first one ended, so a result above 1 means
    // that the glide went past the neighbouring box.
    EXPECT_GT(Centred(), 1) << "and to the left";
}

TEST_F(ChapterSelectionTest, ADimOverTheCarouselKeepsItStill) {
    const auto [x, y] = ScreenOf(0, -40);
    FadeMaster::Fade(0, 0.65f, 0, 1, nullptr, 0);
    engine().RunSeconds(0.2);
    // Without this check the drag below could pass over an undimmed carousel and say nothing about
    // the dim.
    ASSERT_TRUE(FadeMaster::FadePlaneIsActive());
    Drag(x + 500, y, x - 500, y, 4);
    Settle();
    EXPECT_EQ(Centred(), 1) << "a fling under a dim moves nothing";

    FadeMaster::Fade(0.65f, 0, 0, 1, nullptr, 0);
    engine().RunSeconds(0.2);
    ASSERT_FALSE(FadeMaster::FadePlaneIsActive());
    // The same drag as under the dim, so the dim is the one thing that differs between the two
    // outcomes.
    Drag(x + 500, y, x - 500, y, 4);
    Settle();
    EXPECT_EQ(Centred(), 8) << "once the dim is gone the carousel moves again";
}

TEST_F(ChapterSelectionTest, TheBoxPicturesFollowTheLanguage) {
    auto shown = [&](int box) {
        std::vector<std::string> active;
        // All active pictures are collected, so comparing with a list of one name also shows that
        // the other languages are hidden.
        for (engine::Transform* child : Box(box).transform().Find("Localizations")->Children())
            if (child->object().IsActiveSelf()) active.push_back(child->object().Name());
        return active;
    };
    EXPECT_EQ(shown(3), std::vector<std::string>{"EN"});
    MenuStripConfig::Instance().UpdateGlobalLanguageSetting(Language::German);
    EXPECT_EQ(shown(3), std::vector<std::string>{"DE"}) << "at once, without a new scene";
    MenuStripConfig::Instance().UpdateGlobalLanguageSetting(Language::Japanese);
    EXPECT_EQ(shown(0), std::vector<std::string>{"JP"});
    // A language without a picture of its own falls back to the English one.
    EXPECT_EQ(ChapterSelectButton::GetLocalizationChildName(Language::Dutch), "EN");
}

TEST_F(ChapterSelectionTest, ANewChapterSlidesIntoFocusOnceAndSparklesUntilOpened) {
    // The chapter to present is set by hand, and it must be set before PresentNewChapter, which
    // reads it.
    scroll->chapterToIntroduce = 2;
    scroll->PresentNewChapter();
    EXPECT_TRUE(FancyChapterScroll::IsBusy());
    const auto [x, y] = ScreenOf(0, -40);
    Drag(x, y, x + 400, y, 4);
    // The frames run by the drag carry the slide along, so no box is at the centre yet.
    EXPECT_EQ(Centred(), -1) << "touches wait while it slides";
    engine().RunSeconds(FancyChapterScroll::NEW_CHAPTER_SLIDE_TIME + 0.6);
    EXPECT_FALSE(FancyChapterScroll::IsBusy());
    EXPECT_EQ(Centred(), 2);
    // The new box must end in the plane of the carousel, at z 0, and at full size like any box in
    // focus.
    EXPECT_NEAR(Box(2).transform().LocalPosition().z, 0, 1e-9);
    EXPECT_NEAR(Scale(2), 1.0, 1e-6);
    EXPECT_TRUE(ProgressManager::HaveIntroducedNewChapter(2));
    // The headline is a child of the box, so it moves along with it.
    engine::Transform* headline = Box(2).transform().Find("NewChapterPresentationText(Clone)");
    ASSERT_NE(headline, nullptr) << "\"New chapter!\" rides on the new box";
    engine().RunSeconds(2);
    EXPECT_EQ(headline->object().GetComponent<ChapterRewardText>()->header->text, "New chapter!");

    Open("ChapterSelectMenu");
    scroll = FancyChapterScroll::instance;
    // The same request in a fresh scene: the introduction recorded above has to turn it down.
    scroll->chapterToIntroduce = 2;
    scroll->PresentNewChapter();
    EXPECT_FALSE(FancyChapterScroll::IsBusy()) << "a chapter is presented once";
    // Nothing in this test has opened chapter 2, so its box keeps the sparkles, while box 1, which
    // was not introduced, has none.
    EXPECT_NE(Box(2).transform().Find("ChapterSparklesSubtle(Clone)"), nullptr) << "it sparkles until opened";
    EXPECT_EQ(Box(1).transform().Find("ChapterSparklesSubtle(Clone)"), nullptr);
}

} // namespace
} // namespace game::testing
