// The language window on the real chapter screen: the flags of the offered languages in rows of four,
// four and three; a tap on one changes the language of the title, the strip's flag and the chapter
// pictures at once, and the choice outlives a restart.
#include "chapter_screen_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "game/screens/language_button.h"
#include "game/screens/language_button_group.h"
#include "game/screens/language_window_content.h"
#include "game/screens/localizations.h"
#include "game/screens/menu_strip.h"
#include "game/screens/menu_strip_config.h"
#include "game/screens/menu_strip_language_button.h"

#include <map>

namespace {

using game::Language;
using game::LanguageButton;

// Opens the side strip's language window by clicks, as a player would, and reads the outcome from
// the grid of flags, the strip's own button, the settings and the stored preferences. The tests
// first call ShowLanguages, which fills `window` and `grid`, and the other helpers read through
// `grid`. Both pointers belong to the screen that is up, so after BootToChapterScreen they have to
// be fetched again before a flag is looked for.
class LanguageWindowTest : public testing_support::ChapterScreenTest {
protected:
    void ShowLanguages() {
        OpenStrip();
        Click(Strip().languageButton->object());
        Game().RunFrame();
        window = dynamic_cast<game::LanguageWindowContent*>(Strip().languageWindowContent.Get());
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->languageButtonGroup);
        grid = window->languageButtonGroup.Get();
    }
    // A language without a flag is recorded as a failure that does not stop the test, and the
    // first button stands in so that there is something to refer to. The grid must therefore hold
    // at least one button.
    LanguageButton& Flag(Language language) {
        for (const auto& button : grid->buttons) {
            auto* flag = static_cast<LanguageButton*>(button.Get());
            if (flag->language == language) return *flag;
        }
        ADD_FAILURE() << "no flag for " << game::LanguageName(language);
        return *static_cast<LanguageButton*>(grid->buttons.front().Get());
    }
    /// The languages whose flags are framed.
    std::vector<Language> Framed() {
        std::vector<Language> framed;
        for (const auto& button : grid->buttons) {
            auto* flag = static_cast<LanguageButton*>(button.Get());
            if (flag->buttonActive->IsActiveSelf()) framed.push_back(flag->language);
        }
        return framed;
    }
    /// The texture that the strip's language button shows its flag with.
    const engine::Texture* StripFlag() {
        // The button is null if it is of another type, and the answer is then null too, which
        // matches no loaded flag and fails the comparison.
        auto* button = dynamic_cast<game::MenuStripLanguageButton*>(Strip().languageButton.Get());
        return button && button->unselectedSpriteRenderer ? button->unselectedSpriteRenderer->sprite.texture.get()
                                                          : nullptr;
    }
    // The tests compare addresses, so they rely on loading the same flag twice giving the same
    // texture object; an equal picture in another object would not do.
    static const engine::Texture* FlagTexture(std::string_view code) {
        return engine::Texture::Load(LanguageButton::FlagSprite(code)).get();
    }

    game::LanguageWindowContent* window = nullptr;
    game::LanguageButtonGroup* grid = nullptr;
};

TEST_F(LanguageWindowTest, TheFlagsStandInRowsOfFourFourAndThreeWithTheCurrentOneFramed) {
    ShowLanguages();
    ASSERT_EQ(grid->buttons.size(), 11u);
    // The key is the height with its sign turned, as a map runs from the smallest key up: heights
    // 100 and 0 become -100 and 0, and the upper row comes first. Flags share a row only if their
    // heights are exactly equal. Within a row they keep the order of `buttons`.
    std::map<double, std::vector<Language>> rows; // by height, top first
    for (const auto& button : grid->buttons)
        rows[-button->transform().LocalPosition().y].push_back(static_cast<LanguageButton*>(button.Get())->language);
    ASSERT_EQ(rows.size(), 3u);
    auto row = rows.begin();
    EXPECT_EQ(row->second, (std::vector{Language::Swedish, Language::English, Language::German, Language::Spanish}));
    // Each check steps the iterator before reading, so these lines must stay in order; the row
    // count asserted above keeps it from running past the end.
    EXPECT_EQ((++row)->second,
              (std::vector{Language::French, Language::Italian, Language::Portuguese, Language::Russian}));
    EXPECT_EQ((++row)->second, (std::vector{Language::Korean, Language::Japanese, Language::Chinese}));
    EXPECT_EQ(Framed(), std::vector{Language::English});
    EXPECT_EQ(grid->labelTextMesh->text, game::Localizations::GetLanguageSettingTitle());
    EXPECT_EQ(StripFlag(), FlagTexture("en"));

    // The grid keeps to its box, which reaches right and down from it.
    const engine::Bounds box = grid->GetBoundingBox();
    for (const auto& button : grid->buttons) {
        EXPECT_LE(button->transform().Position().x, box.max.x);
        EXPECT_GE(button->transform().Position().y, box.min.y);
    }
    EXPECT_TRUE(complaints.empty()) << complaints.front();
}

TEST_F(LanguageWindowTest, JapaneseChangesTheTitleAndTheStripsFlagAtOnceAndOutlivesARestart) {
    ShowLanguages();
    int announced = 0;
    // Counts the announcements, so that a click on the current language can be told from a real
    // change: 0 after the first click, 1 after the second.
    game::MenuStripConfig::Instance().onLanguageChanged.Subscribe([&](Language) { ++announced; });

    Click(Flag(Language::English).object()); // the current one: framed still, clicked, nothing changes
    EXPECT_EQ(Framed(), std::vector{Language::English});
    EXPECT_EQ(announced, 0);
    EXPECT_GE(Played("button_click"), 1);

    Click(Flag(Language::Japanese).object());
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Framed(), std::vector{Language::Japanese});
    EXPECT_EQ(game::MenuStripConfig::Instance().LanguageUsed(), Language::Japanese);
    EXPECT_EQ(grid->labelTextMesh->text, game::Localizations::GetLanguageSettingTitle());
    EXPECT_EQ(grid->shadowTextMesh->text, grid->labelTextMesh->text);
    EXPECT_EQ(StripFlag(), FlagTexture("jp"));
    // The preference holds the language's name, while the flag's picture goes by the code "jp".
    // This stored name is what the restart below has to find.
    EXPECT_EQ(Game().preferences().GetString(game::MenuStripConfig::LANGUAGE_PREFERENCES_KEY), "Japanese");

    BootToChapterScreen(); // the game starts again on the same data
    EXPECT_EQ(game::MenuStripConfig::Instance().LanguageUsed(), Language::Japanese);
    EXPECT_EQ(StripFlag(), FlagTexture("jp"));
    ShowLanguages();
    EXPECT_EQ(Framed(), std::vector{Language::Japanese});
}

TEST_F(LanguageWindowTest, ALanguageTheGameDoesNotOfferShowsTheEnglishFlagAndFramesNone) {
    // Written straight into the preferences, since no flag in the window could choose it. It is
    // saved before the restart so that the new start reads it.
    Game().preferences().SetString(game::MenuStripConfig::LANGUAGE_PREFERENCES_KEY, "Dutch");
    Game().preferences().Save();
    BootToChapterScreen();
    ASSERT_EQ(game::MenuStripConfig::Instance().LanguageUsed(), Language::Dutch);
    EXPECT_EQ(StripFlag(), FlagTexture("en"));
    ShowLanguages();
    EXPECT_TRUE(Framed().empty());

    // Hidden, the grid answers no touch.
    const engine::Vec2 swedish = OnScreen(Flag(Language::Swedish).object());
    Click(Strip().quillomarButton->object());
    Click(swedish);
    EXPECT_EQ(game::MenuStripConfig::Instance().LanguageUsed(), Language::Dutch);
}

} // namespace
