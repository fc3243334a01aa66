// The settings window of the side menu: its rows from "SettingsDatabase", the reset of all progress
// behind its question, its switches, and the word wrap of its texts.
#include "chapter_screen_fixture.h"
#include "engine/engine.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/transform.h"
#include "engine/storage/preferences.h"
#include "game/app/touch_listener.h"
#include "game/progress/chapter_select_button.h"
#include "game/screens/custom_button.h"
#include "game/screens/event_message.h"
#include "game/screens/localizations.h"
#include "game/screens/settings_database.h"
#include "game/screens/settings_window_content.h"
#include "game/screens/toggle_button.h"

#include <gtest/gtest.h>

using namespace game;
using engine::SceneObject;

namespace {

// Checks the settings window from the click that shows it down to the wrapping of a single text.
// The tests on SettingsWindowTest use the chapter screen, where the window builds its content from
// the rows of SettingsDatabase when it is shown and drops it when put away; whatever changes the
// rows or the language therefore has to come before a showing. The switch is tested alone in a
// bare scene against the stored preferences, and the word wrap as a plain function without an
// engine.
class SettingsWindowTest : public testing_support::ChapterScreenTest {
protected:
    // One test adds rows to the shared database; without the reset they would still be there for
    // the next test.
    void TearDown() override {
        ChapterScreenTest::TearDown();
        SettingsDatabase::Reset();
    }
    // The cast is unchecked: it relies on the strip holding a SettingsWindowContent in this place.
    SettingsWindowContent& Window() { return static_cast<SettingsWindowContent&>(*Strip().settingsWindowContent); }
    void ShowSettings() {
        OpenStrip();
        Click(Strip().settingsButton->object());
        ASSERT_TRUE(Window().IsActive());
    }
    // Null while the window has no content. The path follows the row's name,
    // "<name>_Group/<name>", and is searched on each call because every showing builds new
    // objects.
    SceneObject* ResetButton() {
        engine::Transform* found = Window().transform().Find("Content/ResetButton_Group/ResetButton");
        return found ? &found->object() : nullptr;
    }
    static std::string StarCount(const char* box) {
        return SceneObject::Find(box)
            ->transform()
            .Find("StarCount")
            ->object()
            .GetComponentInChildren<engine::TextMesh>()
            ->text;
    }
};

TEST_F(SettingsWindowTest, ResettingAsksFirstAndOnAYesClearsEveryStarWithANotice) {
    // Reported before the chapter screen is loaded again, so that its boxes are made with the
    // three stars already counted.
    ProgressManager::ReportLevelProgress(1, 1, 3, "Level01_01");
    SceneTransitionManager::Instance().GoToChapterSelectScreen();
    Game().RunSeconds(2);
    // The first two characters are enough: "3/" fixes the stars collected and leaves the total
    // open, and a count such as 13 would not match.
    ASSERT_EQ(StarCount("Box1").substr(0, 2), "3/");
    int resets = 0;
    Strip().onResetProgress.Subscribe([&] { ++resets; });

    ShowSettings();
    ASSERT_NE(ResetButton(), nullptr);
    Click(*ResetButton());
    ASSERT_NE(Question(), nullptr);
    EXPECT_EQ(Question()->message, Localizations::GetResetProgressConfirmMessage());
    // Gives the question time to finish opening before its button is clicked.
    Game().RunSeconds(0.6);
    Click(*Question()->noButton);
    Game().RunSeconds(0.6);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(ProgressManager::GetChapterStarsCollected(1), 3) << "no changes nothing";

    Click(*ResetButton());
    Game().RunSeconds(0.6);
    Click(*Question()->yesButton);
    // The yes takes effect within the two frames of the click. No time is run before these checks,
    // so the stars, the boxes and the notice must all have changed by then.
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(ProgressManager::GetChapterStarsCollected(1), 0);
    EXPECT_EQ(StarCount("Box1").substr(0, 2), "0/") << "the chapter boxes count again at once";
    SceneObject* notice = SceneObject::Find("EventMessage(Clone)");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->transform().Find("Text")->object().GetComponent<engine::TextMesh>()->text, "Progress cleared!");
    // The notice is already up when this wait begins, so 3.6 s carries it past its 3.5 s.
    Game().RunSeconds(3.6);
    EXPECT_EQ(SceneObject::Find("EventMessage(Clone)"), nullptr) << "gone after 3.5 s";
    EXPECT_TRUE(Strip().IsOpen());
}

TEST_F(SettingsWindowTest, TheWindowIsBuiltAnewInTheLanguageOfEachShowingAndRemovedWhenPutAway) {
    ShowSettings();
    // Reads through Window().content on each call, as the title object of an earlier showing is
    // replaced when the window is built again.
    const auto title = [this] {
        return Window().content->transform().Children().front()->object().GetComponent<engine::TextMesh>()->text;
    };
    EXPECT_EQ(title(), "Settings");
    MenuStripConfig::Instance().UpdateGlobalLanguageSetting(Language::German);
    Click(Strip().settingsButton->object()); // shown again: built again
    Game().RunFrame();
    EXPECT_EQ(title(), Localizations::GetSettingsTitle());
    // Without this, a German title that fell back to the English word would pass the comparison
    // above.
    EXPECT_NE(title(), "Settings");

    Click(Strip().infoButton->object());
    Game().RunFrame();
    EXPECT_FALSE(Window().IsActive());
    // Putting the window away has to remove its content, not just hide it, and the list of button
    // groups must not keep entries for what was removed.
    EXPECT_EQ(Window().content.Get(), nullptr);
    EXPECT_TRUE(Window().buttonGroups.empty());
}

TEST_F(SettingsWindowTest, EveryRowSpeaksEveryLanguageAndStaysOnTheBoard) {
    ShowSettings();
    const engine::Vec3 strip = Strip().transform().Position();
    // The board's painted inner panel, in the strip's units: 660 wide and 666 high, below the buttons.
    const double left = strip.x - 330, right = strip.x + 330, top = strip.y + 296, bottom = strip.y - 370;
    for (Language language : MenuStripConfig::Instance().GetLocalizations()) {
        MenuStripConfig::Instance().UpdateGlobalLanguageSetting(language);
        // Builds the content again in the new language without a click. No frame runs before the
        // bounds are read, so the layout must be complete when Activate returns.
        Window().Activate(true);
        for (const CustomButtonGroupData& row : SettingsDatabase::Instance()->customButtons) {
            EXPECT_FALSE(row.GetLocalizedLabel().empty()) << row.buttonName << " in " << LanguageName(language);
            EXPECT_FALSE(row.GetLocalizedSubtext().empty()) << row.buttonName << " in " << LanguageName(language);
        }
        for (const engine::TextMesh* text : Window().content->GetComponentsInChildren<engine::TextMesh>()) {
            const engine::Bounds bounds = text->WorldBounds();
            EXPECT_GE(bounds.min.x, left) << text->text;
            EXPECT_LE(bounds.max.x, right) << text->text;
            EXPECT_LE(bounds.max.y, top) << text->text;
            EXPECT_GE(bounds.min.y, bottom) << text->text;
        }
    }
}

TEST_F(SettingsWindowTest, ARowWithoutTextsInTheLanguageStillGetsItsButtonOnItsOwnLine) {
    // Changed before ShowSettings, because the window reads the rows while it is being built.
    SettingsDatabase& rows = *SettingsDatabase::Instance();
    CustomButtonGroupData bare = rows.customButtons.front();
    bare.buttonName = "Bare";
    // Greek is not the language being shown, so this row has neither label nor subtext to place.
    bare.localizations = {"Greek"};
    rows.customButtons.push_back(bare);
    rows.customButtons.push_back(rows.customButtons.front());
    // The name has to differ from the first row's, since the lookups below find a row by the path
    // made from its name.
    rows.customButtons.back().buttonName = "Again";
    ShowSettings();
    const auto at = [this](const char* path) { return Window().transform().Find(path)->LocalPosition(); };
    const engine::Vec3 bareButton = at("Content/Bare_Group/Bare");
    EXPECT_EQ(Window().transform().Find("Content/Bare_Group")->Children().size(), 1u) << "no texts, only the button";
    const engine::Vec3 again = at("Content/Again_Group/Again");
    // The bare row's button sits on its row's own line; the next row starts 55 lower.
    const double bareRow = bareButton.y;
    // Strictly lower, because in a row with texts the label takes the row's line and the button
    // stands beneath it. With the bare button at -100, the next label is at exactly -155 and its
    // button below that.
    EXPECT_LT(again.y, bareRow - SettingsWindowContent::BUTTON_ROW_GAP);
    const engine::Transform* againLabel = Window().transform().Find("Content/Again_Group")->Children().front();
    EXPECT_DOUBLE_EQ(againLabel->LocalPosition().y, bareRow - SettingsWindowContent::BUTTON_ROW_GAP);
}

/// A switch over the menu camera, worked by the mouse.
class ToggleButtonTest : public testing_support::ScreensTest {};

TEST_F(ToggleButtonTest, ShowsItsDefaultUntilTouchedAndThenStoresEachFlipAtOnce) {
    AddMainCamera();
    SceneObject::Create("Touches").AddComponent<TouchListener>();
    SceneObject* made = engine::Templates::Instantiate(SettingsWindowContent::TOGGLE_TEMPLATE);
    ASSERT_NE(made, nullptr);
    auto* toggle = made->GetComponent<ToggleButton>();
    // The key and the default are set before Init, which takes the starting value from them. Init
    // itself stores nothing, so a switch nobody touched leaves no entry behind.
    toggle->preferencesKey = "TestSwitch";
    toggle->defaultToggleValue = true;
    toggle->Init();
    Game().RunFrame();
    EXPECT_TRUE(toggle->Value());
    EXPECT_FALSE(Game().preferences().HasKey("TestSwitch"));

    Click(*made);
    EXPECT_FALSE(toggle->Value());
    // The fallback of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(Game().preferences().GetInt("TestSwitch", -1), 0);
    Click(*made);
    EXPECT_EQ(Game().preferences().GetInt("TestSwitch", -1), 1);

    // The default is still true here, so reading false shows that a stored value wins over the
    // default and that 7 does not count as on.
    Game().preferences().SetInt("TestSwitch", 7);
    toggle->Init();
    EXPECT_FALSE(toggle->Value()) << "anything but 1 is off";
}

// The caller passes the width of the unwrapped text, and the room in a row follows from it: 130
// units for 13 characters make 10 each, so a limit of 80 holds "one two " with its blank. A text
// within the limit comes back unchanged, while a wrapped one has a blank after each word, the last
// included. A word longer than a row is not split but gets a row of its own, even when that leaves
// an empty row in front of it.
TEST(SettingsTextWrap, ATextThatFitsKeepsItsBreaksAndOneThatDoesNotIsBrokenAtItsBlanks) {
    // Ten units a character: "one two three" is 130 wide.
    struct Case {
        const char* text;
        double width, maxWidth;
        // Set for writing without blanks between words, where a row is cut after a number of
        // characters.
        bool withoutSpace;
        const char* wrapped;
    } cases[] = {
        {"one\ntwo", 60, 100, false, "one\ntwo"},
        {"one two three", 130, 80, false, "one two \nthree "},
        {"one two\r\nthree", 130, 80, false, "one two \n \nthree "}, // CR LF: an empty row
        {"a enormousword", 140, 60, false, "a \nenormousword "},
        {"enormousword b", 140, 60, false, "\nenormousword \nb "},
        // Chinese and Japanese: 25 characters with room for 10 a row.
        {"一二三四五六七八九十一二三四五六七八九十一二三四五", 250, 100, true,
         "一二三四五六七八九十\n一二三四五六七八九十\n一二三四五"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SettingsWindowContent::Trim(c.text, c.width, c.maxWidth, c.withoutSpace), c.wrapped) << c.text;
}

} // namespace
