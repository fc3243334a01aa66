// Text boxes: the wrapping by average character width and by fixed runs, the style templates, and the
// drop shadow that follows the text.
#include "game/screens/menu_text_box.h"

#include "engine/core/utf8.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "game/screens/menu_strip_config.h"
#include "screens_fixture.h"

#include <gtest/gtest.h>

using namespace game;
using engine::Color;
using engine::Vec2;
using engine::Vec3;

namespace {

// One wrapping case. Wrap never measures glyphs itself here: it is handed a total width and works
// from the average, so a case only has to keep the ratio of width to character count right.
struct WrapCase {
    const char* what;
    const char* text;
    double measured; // width of the text with its row breaks taken out
    // In the unit of the measured width. "aa bb cc dd" has 11 characters in 110, so 10 each, and a
    // box of 65 holds "aa bb " at 60 but not the 80 that "cc" would bring.
    double box;
    // True cuts rows into runs of a fixed character count, false breaks between words.
    bool withoutSpace;
    // Word wrapping leaves a blank after every word, also the last one of a row. Runs add nothing
    // but the breaks.
    const char* wrapped;
};

// Nine characters measured 90 wide are 10 a character.
const WrapCase WRAP_CASES[] = {
    {"a text that fits stays as it is, breaks and all", "aaaa\nbbbb", 80, 80, false, "aaaa\nbbbb"},
    {"two words that do not fit take a row each, each with its blank", "aaaa bbbb", 90, 60, false, "aaaa \nbbbb "},
    {"a word wider than the box is never put below an empty row", "aaaaaaaaaa", 100, 30, false, "aaaaaaaaaa "},
    {"words fill a row while they fit", "aa bb cc dd", 110, 65, false, "aa bb \ncc dd "},
    {"CR LF between two wrapped rows leaves an empty row", "aaaa bbbb\r\ncccc dddd", 160, 60, false,
     "aaaa \nbbbb \n \ncccc \ndddd "},
    {"a double blank keeps its empty word", "aa  bb", 60, 50, false, "aa  \nbb "},
    {"words are counted in characters, not bytes", "äää ööö", 70, 50, false, "äää \nööö "},
    {"ten characters at 2.5 box widths are cut 4, 4, 2", "一二三四五六七八九十", 250, 100, true,
     "一二三四\n五六七八\n九十"},
    {"runs restart at every row break", "abcde\nfg", 70, 30, true, "abc\nde\nfg"},
    {"a comma or a stop never begins a row: the break moves before the character ahead of it", "一二三四、五六七八九十",
     110, 40, true, "一二三\n四、五六\n七八九十"},
    {"a box narrower than one character still takes one a row", "abc", 30, 5, true, "a\nb\nc"},
    {"an empty text is left alone", "", 0, -1, false, ""},
};

// Needs no engine: Wrap is static and gets its widths as arguments, so the plain gtest base is
// enough.
class WrapTest : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, BreaksRowsByCountingCharacters) {
    const WrapCase& c = GetParam();
    // The case's description goes into the failure message, since the generated test names carry
    // only an index.
    EXPECT_EQ(MenuTextBox::Wrap(c.text, c.measured, c.box, c.withoutSpace), c.wrapped) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, WrapTest, testing::ValuesIn(WRAP_CASES));

// Create builds scene objects, so these tests need the screens fixture, unlike the pure wrapping
// cases above.
class MenuTextBoxTest : public testing_support::ScreensTest {};

// Kept by hand: a new style is covered by the loop below only once it is entered here.
constexpr MenuTextBoxTextStyle ALL_STYLES[] = {
    MenuTextBoxTextStyle::Header1,
    MenuTextBoxTextStyle::Header2,
    MenuTextBoxTextStyle::Normal,
    MenuTextBoxTextStyle::Cookies,
    MenuTextBoxTextStyle::CookiesCentered,
    MenuTextBoxTextStyle::CookiesMiddleCentered,
    MenuTextBoxTextStyle::MuseoCentered,
    MenuTextBoxTextStyle::CookiesMultiRowLabel,
    MenuTextBoxTextStyle::CookiesAlphaCentered,
};

TEST_F(MenuTextBoxTest, EveryStyleMakesATextThatMeasuresOneRow) {
    for (MenuTextBoxTextStyle style : ALL_STYLES) {
        // The box is far wider than the word, so the text must come back unwrapped and the row
        // height stands for a single row.
        MenuTextBox* box = MenuTextBox::Create({1000, 1000}, "Hello", style);
        ASSERT_NE(box, nullptr) << TemplateOf(style);
        // Fatal, because the following lines reach through the mesh.
        ASSERT_TRUE(box->textMesh) << TemplateOf(style);
        EXPECT_EQ(box->textMesh->text, "Hello");
        EXPECT_GT(box->rowHeight, 0) << TemplateOf(style);
        EXPECT_FLOAT_EQ(box->GetVerticalSpacing(), box->rowHeight / 2);
        // A new box hangs under nothing; whoever creates it has to place it in the scene tree.
        EXPECT_EQ(box->object().Parent(), nullptr);
    }
    // Two styles may share one template, so a template does not tell which style was asked for.
    EXPECT_EQ(TemplateOf(MenuTextBoxTextStyle::CookiesAlphaCentered), TemplateOf(MenuTextBoxTextStyle::Normal));
    // front() is evaluated only when the expectation fails, that is when the list has an entry.
    EXPECT_TRUE(complaints.empty()) << complaints.front();
}

TEST_F(MenuTextBoxTest, WrapsALongTextIntoTheBoxAndLeavesAShortOne) {
    const std::string text = "Do you really want to clear all your progress and start again from the first level?";
    MenuTextBox* box = MenuTextBox::Create({400, 400}, text, MenuTextBoxTextStyle::CookiesCentered, 4.5f);
    EXPECT_FLOAT_EQ(box->textMesh->characterSize, 4.5f);
    EXPECT_NE(box->textMesh->text, text);
    EXPECT_GT(box->textMesh->Layout().RowCount(), 2u);
    // Average widths are not exact: allow a character either way.
    EXPECT_LT(box->GetSize().x, 400 + box->rowHeight);
    // The height must match the row count to within a fifth of a row, which ties rowHeight to the
    // spacing the mesh really uses.
    EXPECT_NEAR(box->GetSize().y, box->textMesh->Layout().RowCount() * box->rowHeight, box->rowHeight * 0.2);

    // The trailing false turns wrapping off: the same text in the same box keeps its single long
    // row.
    MenuTextBox* kept = MenuTextBox::Create({400, 400}, text, MenuTextBoxTextStyle::CookiesCentered, 4.5f, false);
    EXPECT_EQ(kept->textMesh->text, text);
    MenuTextBox* shortOne = MenuTextBox::Create({400, 400}, "Quit?", MenuTextBoxTextStyle::CookiesCentered, 4.5f);
    EXPECT_EQ(shortOne->textMesh->text, "Quit?");

    // This overload takes the colour ahead of the character size.
    MenuTextBox* red = MenuTextBox::Create({400, 400}, "Red", MenuTextBoxTextStyle::Normal, Color(1, 0, 0), 3.0f);
    EXPECT_EQ(red->textMesh->color, Color(1, 0, 0));
    EXPECT_FLOAT_EQ(red->textMesh->characterSize, 3.0f);
}

TEST_F(MenuTextBoxTest, ChineseAndJapaneseAreCutIntoRuns) {
    // The starting language separates words by blanks; the checks below only mean something if
    // this is false first.
    EXPECT_FALSE(MenuTextBox::IsTextWithoutSpace());
    MenuStripConfig::Instance().UpdateGlobalLanguageSetting(Language::Japanese);
    EXPECT_TRUE(MenuTextBox::IsTextWithoutSpace());
    // Thirty kana, far wider than the box: every row but the last has the same count.
    std::string text;
    // One kana takes three bytes in UTF-8, which is why the lengths below are counted by
    // utf8::Length and not by size().
    for (int i = 0; i < 30; ++i) text += "あ";
    MenuTextBox* box = MenuTextBox::Create({200, 400}, text, MenuTextBoxTextStyle::CookiesCentered, 4.5f);
    const std::string& wrapped = box->textMesh->text;
    const size_t firstRow = engine::utf8::Length(wrapped.substr(0, wrapped.find('\n')));
    EXPECT_GT(firstRow, 1u);
    // Each row break is one more character and nothing else may be added or lost: 30 kana on 3
    // rows make 32.
    EXPECT_EQ(engine::utf8::Length(wrapped), 30 + box->textMesh->Layout().RowCount() - 1);
    MenuStripConfig::Instance().UpdateGlobalLanguageSetting(Language::Chinese);
    EXPECT_TRUE(MenuTextBox::IsTextWithoutSpace());
}

TEST_F(MenuTextBoxTest, TheShadowIsACopyBelowTheTextThatUpdatesFollow) {
    MenuTextBox* box = MenuTextBox::Create({1000, 400}, "Saved", MenuTextBoxTextStyle::CookiesCentered, 4.5f);
    // Scaled before the shadow exists, so that the scale check below can tell a shadow that
    // inherits the 2 from one that applies it a second time.
    box->transform().SetLocalScale({2, 2, 1});
    box->UpdateText("Saved again");
    EXPECT_FALSE(box->dropShadowTextMesh); // an update makes no shadow
    EXPECT_EQ(box->transform().ChildCount(), 0u);

    const Color shade(0, 0, 0, 70 / 255.0);
    box->AddDropShadow(shade, {3, -3, 0.005});
    ASSERT_TRUE(box->dropShadowTextMesh);
    engine::SceneObject& shadow = box->dropShadowTextMesh->object();
    EXPECT_EQ(shadow.Parent(), &box->object());
    // The copy carries the mesh alone. A search for text boxes below a parent therefore finds the
    // real one and not its shadow.
    EXPECT_EQ(shadow.GetComponent<MenuTextBox>(), nullptr);
    EXPECT_EQ(shadow.transform().LocalPosition(), Vec3(3, -3, 0.005));
    EXPECT_EQ(shadow.transform().LocalScale(), Vec3(1)); // the world size of the text, not twice it
    EXPECT_EQ(box->dropShadowTextMesh->color, shade);
    EXPECT_EQ(box->dropShadowTextMesh->text, "Saved again");

    const std::string longer = "This text is far too long to fit into such a narrow box at all";
    // The new size is a plain field; the UpdateText that follows wraps to it, and must pass the
    // wrapped text, not the raw one, on to the shadow.
    box->boxSize = {150, 400};
    box->UpdateText(longer);
    EXPECT_NE(box->textMesh->text, longer);
    EXPECT_EQ(box->dropShadowTextMesh->text, box->textMesh->text);

    // The text fits, so Create keeps its trailing break for RemoveTrailingNewline to take off.
    MenuTextBox* plain = MenuTextBox::Create({400, 400}, "Row\n", MenuTextBoxTextStyle::Normal);
    // Without an offset the shadow lies at the default one, checked in the next line.
    plain->AddDropShadow(shade);
    EXPECT_EQ(plain->dropShadowTextMesh->object().transform().LocalPosition(), Vec3(3, -3, 0.1));
    plain->RemoveTrailingNewline();
    EXPECT_EQ(plain->textMesh->text, "Row");
    // With no break left at the end the call changes nothing; it must not eat the last letter.
    plain->RemoveTrailingNewline();
    EXPECT_EQ(plain->textMesh->text, "Row");
}

} // namespace
