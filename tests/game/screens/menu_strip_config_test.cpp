// The language setting: where the starting language comes from, what a change stores and announces,
// and which languages the configuration offers.
#include "game/screens/menu_strip_config.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/storage/preferences.h"
#include "game/screens/localizations.h"
#include "game/screens/text_catalogue.h"
#include "support/temp_assets.h"
#include "texts_fixture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace game;

namespace {

// Boots a real engine over temporary folders and checks which language the setting settles on,
// what it writes to the preferences and whom it tells. A test calls Boot, may then put a stored
// value in place, and only after that asks MenuStripConfig::Instance() for the language, since the
// choice depends on what the preferences hold by then. Boots within one test share a data folder,
// so stored values carry over from one to the next. Logged warnings and errors are gathered along
// the way, so that tests can also check what was reported.
constexpr std::string_view KEY = MenuStripConfig::LANGUAGE_PREFERENCES_KEY;

class MenuStripConfigTest : public testing::Test {
protected:
    // The configuration, the text catalogue and the log are global, so they are put into a known
    // state before a test and again after it.
    void SetUp() override {
        MenuStripConfig::Reset();
        TextCatalogue::Clear();
        // SetSink hands back the sink it replaces, which TearDown needs in order to restore it.
        _sink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level >= engine::LogLevel::Warning) complaints.emplace_back(text);
        });
    }
    void TearDown() override {
        // The engine goes first, while the sink still points at this fixture. The sink captures
        // `this`, so it must be replaced before the fixture is destroyed.
        engine = nullptr;
        MenuStripConfig::Reset();
        TextCatalogue::Clear();
        engine::Log::SetSink(_sink);
        // The error count is global too; left standing, it would upset the exact counts that other
        // tests expect.
        engine::Log::ResetErrorCount();
    }

    /// Boots the engine on a device whose locale is `locale`, with the game's assets unless others are given.
    void Boot(const std::string& locale, const std::filesystem::path& assets = GameAssets()) {
        // The old engine must be gone before the new one is built. Assigning the result of
        // make_unique directly would construct the second engine first, before the first had
        // written its preferences to the shared folder.
        engine = nullptr;
        MenuStripConfig::Reset();
        engine::EngineOptions options{assets};
        options.dataFolder = data.Root();
        // A fixed environment keeps the language of the machine running the tests out of the
        // result.
        options.environment = engine::Environment::Fixed({{"LANG", locale}});
        engine = std::make_unique<engine::Engine>(std::move(options));
    }
    static std::filesystem::path GameAssets() { return std::filesystem::path(COGWRIGHTS_SOURCE_DIR) / "assets"; }
    engine::Preferences& Preferences() { return engine->preferences(); }

    testing_support::TempAssets data;
    std::unique_ptr<engine::Engine> engine;
    // Holds warnings and errors only, collected over all boots of a test.
    std::vector<std::string> complaints;

private:
    engine::Log::Sink _sink;
};

// A locale whose language is not offered (nl_NL) or that names none (C) ends in English, and that
// fallback is stored just like a real match.
TEST_F(MenuStripConfigTest, AFirstStartTakesTheDeviceLanguageWhenItIsOfferedAndStoresIt) {
    const std::pair<const char*, Language> cases[] = {
        {"de_DE.UTF-8", Language::German},  {"sv_SE.UTF-8", Language::Swedish}, {"ja_JP.UTF-8", Language::Japanese},
        {"nl_NL.UTF-8", Language::English}, {"C", Language::English},
    };
    for (const auto& [locale, language] : cases) {
        Boot(locale);
        // The cases share one store. Without this, the "German" stored by the first case would win
        // over the sv_SE of the second.
        Preferences().DeleteAll();
        EXPECT_EQ(MenuStripConfig::Instance().LanguageUsed(), language) << locale;
        EXPECT_EQ(Preferences().GetString(KEY), LanguageName(language)) << locale;
    }
}

TEST_F(MenuStripConfigTest, DeviceLanguagesThatAreNotOfferedStartInEnglish) {
    Boot("C");
    for (const char* device : {"Dutch", "ChineseSimplified", "ChineseTraditional", "Klingon", ""}) {
        // Passing no stored choice leaves the device's name alone to decide. Only plain "Chinese"
        // matches the offered language; the two longer Chinese names fall back to English.
        MenuStripConfig::Instance().ChooseStartingLanguage(std::nullopt, device);
        EXPECT_EQ(MenuStripConfig::Instance().LanguageUsed(), Language::English) << device;
    }
    MenuStripConfig::Instance().ChooseStartingLanguage(std::nullopt, "Chinese");
    EXPECT_EQ(MenuStripConfig::Instance().LanguageUsed(), Language::Chinese);
}

TEST_F(MenuStripConfigTest, AStoredChoiceWinsOverTheDeviceAndIsNotWrittenAgain) {
    Boot("de_DE.UTF-8");
    Preferences().SetString(KEY, "Swedish");
    // Saving clears the unsaved state, so the check below shows that merely reading a stored
    // choice writes nothing.
    Preferences().Save();
    EXPECT_EQ(MenuStripConfig::Instance().LanguageUsed(), Language::Swedish);
    EXPECT_FALSE(Preferences().HasUnsavedChanges());

    // A stored language need not be offered; its texts then come in English.
    Boot("de_DE.UTF-8");
    Preferences().SetString(KEY, "Dutch");
    EXPECT_EQ(MenuStripConfig::Instance().LanguageUsed(), Language::Dutch);
    EXPECT_EQ(Localizations::GetSaveButtonText(), "Save");
    EXPECT_EQ(Preferences().GetString(KEY), "Dutch");
}

// A stored text that is no language name counts as no choice: the device's Italian is taken and
// replaces "Elvish" in the store, with a single complaint quoting the bad text.
TEST_F(MenuStripConfigTest, AStoredTextThatNamesNoLanguageIsChosenAgain) {
    Boot("it_IT.UTF-8");
    Preferences().SetString(KEY, "Elvish");
    EXPECT_EQ(MenuStripConfig::Instance().LanguageUsed(), Language::Italian);
    EXPECT_EQ(Preferences().GetString(KEY), "Italian");
    ASSERT_EQ(complaints.size(), 1u);
    EXPECT_NE(complaints[0].find("Elvish"), std::string::npos);
}

TEST_F(MenuStripConfigTest, AChangeIsStoredAndAnnouncedOnceAndOnlyWhenItChangesSomething) {
    Boot("en_GB.UTF-8");
    MenuStripConfig& config = MenuStripConfig::Instance();
    std::vector<Language> heard;
    // The check inside the callback runs during the announcement itself, so it proves that the
    // texts have switched before subscribers are called.
    const auto subscription = config.onLanguageChanged.Subscribe([&](Language language) {
        heard.push_back(language);
        EXPECT_EQ(Localizations::GetSaveButtonText(), "保存") << "subscribers already read the new language";
    });
    // The first use of the configuration has just stored the starting language. Saving here means
    // that unsaved changes seen later can only come from the updates below.
    Preferences().Save();

    config.UpdateGlobalLanguageSetting(Language::English); // already current
    // Choosing a language demands that it is offered, whereas a stored Dutch is accepted at the
    // start.
    config.UpdateGlobalLanguageSetting(Language::Dutch);   // not offered
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(Preferences().HasUnsavedChanges());

    config.UpdateGlobalLanguageSetting(Language::Chinese);
    EXPECT_EQ(heard, std::vector<Language>{Language::Chinese});
    EXPECT_EQ(Preferences().GetString(KEY), "Chinese");
    config.onLanguageChanged.Unsubscribe(subscription);
}

// Both boots use an English locale, so Japanese can only come from the store.
TEST_F(MenuStripConfigTest, TheChoiceSurvivesARestart) {
    Boot("en_GB.UTF-8");
    MenuStripConfig::Instance().UpdateGlobalLanguageSetting(Language::Japanese);
    Boot("en_GB.UTF-8"); // the store is written as the old engine goes
    EXPECT_EQ(MenuStripConfig::Instance().LanguageUsed(), Language::Japanese);
}

TEST_F(MenuStripConfigTest, TheDefaultListOffersElevenLanguagesInItsOrder) {
    const std::vector<Language> expected = {Language::Swedish,    Language::English, Language::German,
                                            Language::Spanish,    Language::French,  Language::Italian,
                                            Language::Portuguese, Language::Russian, Language::Korean,
                                            Language::Japanese,   Language::Chinese};
    Boot("C");
    EXPECT_EQ(MenuStripConfig::Instance().GetLocalizations(), expected) << "the shipped configuration";

    testing_support::TempAssets bare; // an asset without a list
    // An asset without a list quietly gives the default languages; a missing asset gives the same
    // list but logs one error.
    bare.Write("MenuStripConfig.yaml", "{}\n");
    Boot("C", bare.Root());
    EXPECT_EQ(MenuStripConfig::Instance().GetLocalizations(), expected);
    EXPECT_TRUE(complaints.empty());

    testing_support::TempAssets none; // no asset at all
    Boot("C", none.Root());
    EXPECT_EQ(MenuStripConfig::Instance().GetLocalizations(), expected);
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
}

TEST_F(MenuStripConfigTest, OnlyTheSelectedLanguagesAreOffered) {
    testing_support::TempAssets assets;
    // The two lists are matched by position: German is second and the second selection is false,
    // so it drops out while the other three stay.
    assets.Write("MenuStripConfig.yaml", "supportedLanguages: [English, German, French, Korean]\n"
                                         "languageSelections: [true, false, true, true]\n");
    Boot("de_DE.UTF-8", assets.Root());
    MenuStripConfig& config = MenuStripConfig::Instance();
    EXPECT_EQ(config.LanguageUsed(), Language::English) << "German is listed but not offered";
    EXPECT_EQ(config.GetLocalizations(),
              (std::vector<Language>{Language::English, Language::French, Language::Korean}));
    EXPECT_FALSE(config.IsSupportedLanguage(Language::German));

    config.UpdateGlobalLanguageSetting(Language::German);
    EXPECT_EQ(config.LanguageUsed(), Language::English);
    config.UpdateGlobalLanguageSetting(Language::Korean);
    EXPECT_EQ(config.LanguageUsed(), Language::Korean);
}

TEST_F(MenuStripConfigTest, ABrokenListIsReportedAndMendedAsFarAsItCanBe) {
    testing_support::TempAssets assets;
    // Three names meet two selections. French, the third, has no selection of its own and still
    // counts as offered, while Klingon is dropped.
    assets.Write("MenuStripConfig.yaml", "supportedLanguages: [English, Klingon, French]\n"
                                         "languageSelections: [true, true]\n");
    Boot("fr_FR.UTF-8", assets.Root());
    EXPECT_EQ(MenuStripConfig::Instance().GetLocalizations(),
              (std::vector<Language>{Language::English, Language::French}));
    EXPECT_EQ(MenuStripConfig::Instance().LanguageUsed(), Language::French);
    EXPECT_EQ(engine::Log::ErrorCount(), 2) << "the short list of selections and the unknown name";
}

TEST(LanguageNames, RoundTripAndRejectWhatIsNoLanguage) {
    // Unknown is the upper bound of the walk, so each number from 0 up to it needs a name that
    // leads back to the same value.
    for (int value = 0; value <= static_cast<int>(Language::Unknown); ++value) {
        const auto language = static_cast<Language>(value);
        EXPECT_EQ(LanguageFromName(LanguageName(language)), language) << value;
    }
    // The round trip would still pass if the enumerators were reordered; these fixed numbers would
    // not.
    EXPECT_EQ(static_cast<int>(Language::Chinese), 6);
    EXPECT_EQ(static_cast<int>(Language::Japanese), 22);
    EXPECT_EQ(static_cast<int>(Language::Spanish), 34);
    // Names are matched with their exact capitals.
    EXPECT_FALSE(LanguageFromName("english"));
    EXPECT_FALSE(LanguageFromName(""));
}

} // namespace
