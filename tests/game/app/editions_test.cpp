// Editions from the platform settings, the language asked of the maker's services, and the Steam edition's
// desktop client.
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "game/app/base_components_settings.h"
#include "game/app/settings.h"
#include "game/app/settings_steam_client.h"
#include "game/screens/text_choices.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Language = BaseComponentsSettings::Language;
using AppSuffix = BaseComponentsSettings::AppSuffix;

// Checks how the platform settings choose the edition, the language and the Steam client. A test
// passes its variables to Start, which builds an engine and applies the edition, and then reads
// the static fields of BaseComponentsSettings and the stored preferences. The temporary assets
// last for the whole test, so a second Start acts as a restart that still finds what was saved
// before.
class EditionsTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine.reset();
        BaseComponentsSettings::Reset();
    }
    void Start(std::map<std::string, std::string, std::less<>> variables) {
        // The old engine goes before the new one is made, and the static settings are cleared in
        // between, so only stored data carries over. References into the earlier engine or its
        // Steam client must not be used after this.
        engine.reset();
        BaseComponentsSettings::Reset();
        engine::EngineOptions options = assets.Options();
        options.environment = engine::Environment::Fixed(std::move(variables));
        engine = std::make_unique<engine::Engine>(std::move(options));
        BaseComponentsSettings::SetupGameFromAppSuffix();
    }
    engine::Preferences& Prefs() { return engine->preferences(); }

    testing_support::TempAssets assets;
    std::unique_ptr<engine::Engine> engine;
};

TEST_F(EditionsTest, TheDefaultBuildAndEachEditionsChanges) {
    Start({});
    EXPECT_EQ(BaseComponentsSettings::appSuffix, AppSuffix::none);
    EXPECT_EQ(BaseComponentsSettings::crossPromoActiveScene, "ChapterSelectMenu");
    EXPECT_EQ(BaseComponentsSettings::languageUsed, Language::en);
    EXPECT_EQ(Settings::version, 4);
    EXPECT_FALSE(BaseComponentsSettings::touchEnabled) << "no touch screen here";
    EXPECT_FALSE(TextChoices::TouchEnabled());
    EXPECT_EQ(BaseComponentsSettings::GetPlatformIncludingAmazon(), "android");

    struct Case {
        const char* setting;
        AppSuffix edition;
        bool crossPromo;
    };
    // Covers two edge cases besides the plain names: the edition is recognised in lower case, and
    // an unknown name falls back to no edition.
    for (const Case& c : {Case{"L", AppSuffix::L, true}, Case{"amazon", AppSuffix::AMAZON, true},
                          Case{"MARVELIN", AppSuffix::MARVELIN, false}, Case{"DODARERO", AppSuffix::DODARERO, false},
                          Case{"STEAM", AppSuffix::STEAM, false}, Case{"nonsense", AppSuffix::none, true}}) {
        Start({{"COGWRIGHTS_EDITION", c.setting}});
        SCOPED_TRACE(c.setting);
        EXPECT_EQ(BaseComponentsSettings::appSuffix, c.edition);
        // An empty scene name means that the edition has no cross-promotion.
        EXPECT_EQ(!BaseComponentsSettings::crossPromoActiveScene.empty(), c.crossPromo);
        EXPECT_EQ(TextChoices::IsDodareroEdition(), c.edition == AppSuffix::DODARERO);
        EXPECT_EQ(BaseComponentsSettings::Steam() != nullptr, c.edition == AppSuffix::STEAM);
    }
    EXPECT_EQ(BaseComponentsSettings::AppSuffixName(AppSuffix::AMAZON), "AMAZON");
}

TEST_F(EditionsTest, SteamTakesItsClientsLanguageOnceEachTimeItChanges) {
    Start({{"COGWRIGHTS_EDITION", "STEAM"}, {"COGWRIGHTS_STEAM_LANGUAGE", "brazilian"}});
    EXPECT_EQ(BaseComponentsSettings::languageUsed, Language::pt);
    EXPECT_EQ(Prefs().GetString("Config_CurrentLanguage"), "Portuguese");
    EXPECT_EQ(Prefs().GetString("BaseComponentsSettings_LanguageUsed"), "pt");
    EXPECT_EQ(Prefs().GetString("languageFromSteam"), "brazilian");
    EXPECT_NE(engine::SceneObject::Find("SteamManager"), nullptr);

    // The player picks German in the game; the next start with the same client language keeps it.
    Prefs().SetString("Config_CurrentLanguage", "German");
    // The client still says brazilian, which matches the remembered languageFromSteam, so the
    // player's German is left alone.
    Start({{"COGWRIGHTS_EDITION", "STEAM"}, {"COGWRIGHTS_STEAM_LANGUAGE", "brazilian"}});
    EXPECT_EQ(Prefs().GetString("Config_CurrentLanguage"), "German");

    // A changed client language overrides the player's choice. Polish has no counterpart here and
    // becomes English.
    Start({{"COGWRIGHTS_EDITION", "STEAM"}, {"COGWRIGHTS_STEAM_LANGUAGE", "polish"}});
    EXPECT_EQ(BaseComponentsSettings::languageUsed, Language::en);
    EXPECT_EQ(Prefs().GetString("Config_CurrentLanguage"), "English");
}

TEST_F(EditionsTest, TheServicesLanguageComesFromTheStoreOrTheSystem) {
    Start({{"LANG", "de_DE.UTF-8"}});
    BaseComponentsSettings::SetLanguage();
    EXPECT_EQ(BaseComponentsSettings::languageUsed, Language::de);
    EXPECT_EQ(Prefs().GetString("BaseComponentsSettings_LanguageUsed"), "de");

    // The value none is ignored, so German stays in use.
    BaseComponentsSettings::UpdateLanguageSetting(Language::none);
    EXPECT_EQ(BaseComponentsSettings::languageUsed, Language::de);
    BaseComponentsSettings::UpdateLanguageSetting(Language::kr);
    // Restarts with a German system after Korean was stored, so the two sources disagree and the
    // order between them shows.
    Start({{"LANG", "de_DE.UTF-8"}});
    BaseComponentsSettings::SetLanguage();
    EXPECT_EQ(BaseComponentsSettings::languageUsed, Language::kr) << "the stored choice wins";

    // A stored none counts as no choice at all, so the next start asks the system again.
    Prefs().SetString("BaseComponentsSettings_LanguageUsed", "none");
    EXPECT_FALSE(BaseComponentsSettings::GetLanguageFromPreferences());
    Start({{"LANG", "nl_NL.UTF-8"}});
    BaseComponentsSettings::SetLanguage();
    // Dutch is not among the languages offered, so English takes its place.
    EXPECT_EQ(BaseComponentsSettings::languageUsed, Language::en);
}

TEST_F(EditionsTest, TheDesktopSteamClientReadsItsSettingsAndKeepsAchievements) {
    Start({{"COGWRIGHTS_EDITION", "STEAM"},
           {"COGWRIGHTS_STEAM_ID", "76561198000000042"},
           {"COGWRIGHTS_STEAM_ID_SUFFIX", "_TAIL"}});
    // Dereferenced without a check, since the Steam edition always has a client here; the other
    // editions give null.
    SteamClient& steam = *BaseComponentsSettings::Steam();
    EXPECT_EQ(steam.UserId(), 76561198000000042u);
    // No language was set for the client, so it reports English.
    EXPECT_EQ(steam.CurrentGameLanguage(), "english");
    EXPECT_EQ(BaseComponentsSettings::SteamIdentifier(), "76561198000000042_TAIL");
    steam.SetAchievement("CREATED_A_LEVEL_ACHIEVEMENT");
    EXPECT_TRUE(steam.StoreStats());
    // A second client over the same settings and files has to read the achievement from storage,
    // which shows that it was saved and not merely held in memory.
    SettingsSteamClient again(engine->settings(), engine->files());
    EXPECT_TRUE(again.IsAchieved("CREATED_A_LEVEL_ACHIEVEMENT"));
    EXPECT_FALSE(again.IsAchieved("CREATED_10_LEVELS_ACHIEVEMENT"));

    // The id must be a number to its end: 12abc is refused as a whole and not read as 12, and
    // without an id there is no identifier either.
    Start({{"COGWRIGHTS_EDITION", "STEAM"}, {"COGWRIGHTS_STEAM_ID", "12abc"}});
    EXPECT_EQ(BaseComponentsSettings::Steam()->UserId(), std::nullopt);
    EXPECT_EQ(BaseComponentsSettings::SteamIdentifier(), std::nullopt);
}

TEST_F(EditionsTest, TheSteamIdentifierKeepsItsSuffixAndNeverReachesTheLog) {
    std::string log;
    // Collects the log of the whole start, as the identifier is worked out during it. The sink
    // refers to the local log, so it is replaced again before the test ends.
    engine::Log::Sink previous = engine::Log::SetSink([&log](engine::LogLevel, std::string_view line) {
        log += line;
        log += "\n";
    });
    Start({{"COGWRIGHTS_EDITION", "STEAM"}, {"COGWRIGHTS_STEAM_ID", "76561198000000042"}});
    engine::Log::SetSink(previous);
    // No suffix is set here, so the built-in one follows the id.
    EXPECT_EQ(BaseComponentsSettings::SteamIdentifier(), "76561198000000042_NHGWF_VYTT");
    // Proves that the log was really captured; without this line, not finding the id below would
    // mean little.
    EXPECT_NE(log.find("recovering it from the Steam id"), std::string::npos) << log;
    EXPECT_EQ(log.find("76561198000000042"), std::string::npos) << log;
}

TEST(Settings, TheMenuIconCacheNeedsSixHundredMegabytes) {
    // The limit itself is enough: 599 is refused and 600 accepted.
    EXPECT_FALSE(Settings::UsesMenuIconCaching(599));
    EXPECT_TRUE(Settings::UsesMenuIconCaching(600));
}

} // namespace
} // namespace game
