// The reward headline: its wrap, the texts of each reward, its fade in and out, and where it is shown.
#include "engine/core/time.h"
#include "engine/render/text_mesh.h"
#include "game/progress/chapter_reward_text.h"
#include "game/progress/game_map.h"
#include "game/progress/menu_scene_fixture.h"

#include <gmock/gmock.h>

namespace game::testing {
namespace {

// Checks the line breaking on its own first, as a plain function without a scene, and then the
// headline in an open map. There the tests put a headline up with Show or ShowEndless, let frames
// run so that it fills in its texts, and read the rows' text and alpha at chosen moments.
TEST(ChapterRewardTextWrap, BreaksBetweenWordsOrEveryNCharacters) {
    // 10 units a character in every case; 80 units make a line.
    struct Case {
        const char* text;
        // The width of the whole text, from which the room per line follows: 300 units for 30
        // characters are 10 each, so 8 fit into a line of 80. In the last case 3000 units for 3
        // characters are 1000 each, and the count is held at one.
        double width;
        bool withoutSpaces;
        // Rows broken between words keep the space after their last word, so "a new " ends in one;
        // rows cut by character count have none added.
        const char* rows;
    } cases[] = {
        {"Chapter\ncomplete!", 70, false, "Chaptercomplete!"}, // fits: one line, breaks dropped
        {"You unlocked a new background!", 300, false, "You \nunlocked \na new \nbackground! "},
        {"Unbreakablewords here", 210, false, "Unbreakablewords \nhere "}, // a long word stands alone
        {"one two\nthree", 130, false, "one two \nthree "},                // each piece on its own lines
        {"", 0, false, ""},
        {"ありがとうございました", 110, true, "ありがとうござい\nました"}, // cut every 8 characters
        {"新しいチャプターです", 100, true, "新しい\nチャプターです"},     // or where the last row's word begins
        {"新しい", 3000, true, "新\nし\nい"},                              // never less than one a line
    };
    for (const Case& c : cases) {
        // Names the text in a failure message, as the cases share one expectation.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ChapterRewardText::Wrap(c.text, c.width, 80, c.withoutSpaces), c.rows);
    }
}

class ChapterRewardTextTest : public MenuSceneTest {
protected:
    // A headline comes from one of two templates, so both clone names are tried. Null means that
    // none is up, which the tests use to see that it has gone.
    static ChapterRewardText* Headline() {
        engine::SceneObject* made = engine::SceneObject::Find("ChapterRewardText(Clone)");
        if (!made) made = engine::SceneObject::Find("NewChapterPresentationText(Clone)");
        return made ? made->GetComponent<ChapterRewardText>() : nullptr;
    }
};

TEST_F(ChapterRewardTextTest, RowsFadeInOneAfterTheOtherStayAndFadeOut) {
    Open("Map1");
    // The 2 is the time in seconds that the headline stays between fading in and fading out.
    ChapterRewardText::Show(RewardType::Background, 2);
    engine().RunFrames(2);
    ChapterRewardText* headline = Headline();
    ASSERT_NE(headline, nullptr);
    EXPECT_EQ(headline->header->text, "Chapter complete!");
    EXPECT_EQ(headline->subtext->text, "You unlocked a new background!");
    EXPECT_EQ(headline->subtextShadow->text, headline->subtext->text);
    EXPECT_EQ(headline->subtext2->text, "");
    engine().RunSeconds(0.4);
    EXPECT_GT(headline->header->color.a, 0.5f);
    EXPECT_EQ(headline->subtext->color.a, 0.0f) << "the second row waits half a second";
    // The shadow fades in towards its own original alpha and must not pass it, unlike the text,
    // which goes to full.
    EXPECT_LE(headline->subtextShadow->color.a, headline->originalShadowColor.a);
    engine().RunSeconds(0.8);
    EXPECT_GE(headline->subtext->color.a, 1.0f);
    // About 3.4 s have passed after this step (0.4 + 0.8 + 2.2) and the headline is still there;
    // 0.6 s later, at about 4 s, it has faded out.
    engine().RunSeconds(2.2);
    ASSERT_NE(Headline(), nullptr) << "it stays its two seconds";
    engine().RunSeconds(0.6);
    EXPECT_EQ(Headline(), nullptr) << "faded out and gone";
}

TEST_F(ChapterRewardTextTest, EachRewardHasItsTemplateAndTexts) {
    Open("Map1");
    struct Case {
        RewardType type;
        const char* object;
        std::vector<std::string> rows;
    } cases[] = {
        {RewardType::Chapter, "NewChapterPresentationText(Clone)", {"New chapter!", "", ""}},
        {RewardType::ChapterComplete, "ChapterRewardText(Clone)", {"You did it!", "Chapter complete!", ""}},
        {RewardType::Fish, "ChapterRewardText(Clone)", {"Thank you!", "You get a fish!", ""}},
        {RewardType::Rocket, "ChapterRewardText(Clone)", {"Chapter complete!", "You unlocked the rocket!", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        engine::SceneObject* made = ChapterRewardText::Show(c.type, 1);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->Name(), c.object);
        engine().RunFrames(2);
        auto* headline = made->GetComponent<ChapterRewardText>();
        const std::vector<std::string> rows{headline->header->text, headline->subtext->text, headline->subtext2->text};
        EXPECT_EQ(rows, c.rows);
        // The object goes at the end of a frame, so one frame runs before the next case puts up
        // its own headline.
        engine::SceneObject::Destroy(made);
        engine().RunFrame();
    }
}

TEST_F(ChapterRewardTextTest, AnEndlessHeadlineStaysUntilItIsToldToGo) {
    Open("Map1");
    // The second argument is the z at which the headline stands, not a time.
    ChapterRewardText* crown = ChapterRewardText::ShowEndless(RewardType::Chapter, -170);
    ASSERT_NE(crown, nullptr);
    EXPECT_EQ(crown->object().Name(), "ChapterRewardText(Clone)") << "the ordinary template, also for a chapter";
    EXPECT_EQ(crown->transform().Position().z, -170);
    // Set before the first frame runs, which is early enough: the texts are chosen later, so the
    // rows read as those of the crown.
    crown->rewardType = RewardType::Crown;
    engine().RunSeconds(1.2);
    EXPECT_EQ(crown->subtext2->color.a, 0.0f) << "the third row waits a second and a half";
    EXPECT_EQ(crown->subtext2->text, "Show off your progress with a new hat!");
    // Far longer than the timed headline above lasted in all, so only Disappear can end this one.
    engine().RunSeconds(10);
    ASSERT_NE(Headline(), nullptr);
    EXPECT_GE(crown->subtext2->color.a, 1.0f);
    crown->Disappear();
    engine().RunSeconds(0.7);
    EXPECT_EQ(Headline(), nullptr);
}

TEST_F(ChapterRewardTextTest, TheMapCelebratesACompletedChapter) {
    for (int level = 1; level <= 3; ++level) Win(2, level, 1);
    // Three wins complete chapter 2, so opening its map starts the celebration; the text checked
    // is the second row, under "You did it!".
    Open("Map2");
    engine().RunFrames(2);
    ChapterRewardText* headline = Headline();
    ASSERT_NE(headline, nullptr);
    EXPECT_EQ(headline->subtext->text, "Chapter complete!");
}

} // namespace
} // namespace game::testing
