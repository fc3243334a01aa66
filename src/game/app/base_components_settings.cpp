/*
 * Holds the start-up configuration as static state and works out the edition and the language.
 * SetupGameFromAppSuffix turns the configured edition name into flags; for Steam it goes on to
 * make the client, a manager object and the language taken from the client. Languages are stored
 * in the preferences as short names, and the tables below convert them. SetLanguage uses the
 * stored choice or the system's language, while SetSteamLanguage overrides both when the client
 * reports a new code.
 */
#include "game/app/base_components_settings.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/platform_settings.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "game/app/settings_steam_client.h"
#include "game/online/steam_user_local_user_info.h"
#include "game/screens/text_choices.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace game {

namespace {

using Language = BaseComponentsSettings::Language;
using AppSuffix = BaseComponentsSettings::AppSuffix;

// Both directions of the conversion scan this table. The text is also what the preferences hold,
// so renaming an entry makes a choice stored earlier unreadable, and SetLanguage then falls back
// to the system's language.
constexpr std::array<std::pair<Language, std::string_view>, 12> LANGUAGE_NAMES{{
    {Language::none, "none"},
    {Language::en, "en"},
    {Language::sv, "sv"},
    {Language::de, "de"},
    {Language::fr, "fr"},
    {Language::it, "it"},
    {Language::es, "es"},
    {Language::kr, "kr"},
    {Language::jp, "jp"},
    {Language::ru, "ru"},
    {Language::pt, "pt"},
    {Language::ch, "ch"},
}};

// Names are matched here without regard to case, so "steam" and "STEAM" both give
// AppSuffix::STEAM.
constexpr std::array<std::pair<AppSuffix, std::string_view>, 6> EDITION_NAMES{{
    {AppSuffix::none, "none"},
    {AppSuffix::L, "L"},
    {AppSuffix::AMAZON, "AMAZON"},
    {AppSuffix::MARVELIN, "MARVELIN"},
    {AppSuffix::DODARERO, "DODARERO"},
    {AppSuffix::STEAM, "STEAM"},
}};

/// The system language's name to the language asked of the maker's services.
constexpr std::array<std::pair<std::string_view, Language>, 10> SYSTEM_LANGUAGES{{
    {"Chinese", Language::ch},
    {"French", Language::fr},
    {"German", Language::de},
    {"Italian", Language::it},
    {"Japanese", Language::jp},
    {"Korean", Language::kr},
    {"Portuguese", Language::pt},
    {"Russian", Language::ru},
    {"Spanish", Language::es},
    {"Swedish", Language::sv},
}};

// Ties the code that the Steam client reports to the language used for the services and to the
// name stored for the menu.
struct SteamLanguage {
    std::string_view code;
    Language language;
    std::string_view menuName;
};
// Several codes may lead to one language, as "brazilian" and "portuguese" both lead to pt. English
// has no row: SetSteamLanguage starts from it, and a code that is not listed leaves it in place.
constexpr std::array<SteamLanguage, 13> STEAM_LANGUAGES{{
    {"swedish", Language::sv, "Swedish"},
    {"russian", Language::ru, "Russian"},
    {"brazilian", Language::pt, "Portuguese"},
    {"portuguese", Language::pt, "Portuguese"},
    {"french", Language::fr, "French"},
    {"japanese", Language::jp, "Japanese"},
    {"italian", Language::it, "Italian"},
    {"schinese", Language::ch, "Chinese"},
    {"tchinese", Language::ch, "Chinese"},
    {"koreana", Language::kr, "Korean"},
    {"korean", Language::kr, "Korean"},
    {"german", Language::de, "German"},
    {"spanish", Language::es, "Spanish"},
}};

// Holds the client's code that was applied last, not the language in use; SetSteamLanguage
// compares against it to notice a change.
constexpr std::string_view STEAM_LANGUAGE_KEY = "languageFromSteam";
// Holds a full name such as "Swedish", where languagePreferencesKey holds "sv".
constexpr std::string_view MENU_LANGUAGE_KEY = "Config_CurrentLanguage";
constexpr double TABLET_MAX_DPI = 134;    // dots per inch below which a screen counts as a tablet's
constexpr double TABLET_MIN_WIDTH = 1024; // pixels from which a screen counts as a tablet's

engine::Preferences& Prefs() { return engine::Engine::Current().preferences(); }

// The length test must come first, because std::equal gets no end for b and would read past it.
// The casts are needed because std::tolower is undefined for the negative values that a plain char
// can have.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::string_view BaseComponentsSettings::LanguageName(Language language) {
    for (const auto& [value, name] : LANGUAGE_NAMES)
        if (value == language) return name;
    return "none";
}

// The match is exact, so "EN" gives nothing. The text "none" does match and gives Language::none,
// which is why GetLanguageFromPreferences tests for that value separately.
std::optional<Language> BaseComponentsSettings::LanguageFromName(std::string_view name) {
    for (const auto& [value, text] : LANGUAGE_NAMES)
        if (text == name) return value;
    return std::nullopt;
}

std::string_view BaseComponentsSettings::AppSuffixName(AppSuffix suffix) {
    for (const auto& [value, name] : EDITION_NAMES)
        if (value == suffix) return name;
    return "none";
}

std::optional<AppSuffix> BaseComponentsSettings::AppSuffixFromName(std::string_view name) {
    for (const auto& [value, text] : EDITION_NAMES)
        if (EqualIgnoringCase(text, name)) return value;
    return std::nullopt;
}

// The edition is settled first, since the text choices and the switch below depend on it. An
// unknown name leaves appSuffix at the value it had, which is `none` at load.
void BaseComponentsSettings::SetupGameFromAppSuffix() {
    engine::Engine& engine = engine::Engine::Current();
    const std::string& edition = engine.settings().Edition();
    if (const std::optional<AppSuffix> suffix = AppSuffixFromName(edition))
        appSuffix = *suffix;
    else
        engine::Log::Warn("Unknown edition \"{}\" in COGWRIGHTS_EDITION; playing the default edition", edition);

    // A mouse cannot make the parental gate's two-finger swipe: the gate and the hints ask for what the
    // device can do.
    touchEnabled = engine.input().HasTouchScreen();
    TextChoices::SetTouchEnabled(touchEnabled);
    TextChoices::SetDodareroEdition(appSuffix == AppSuffix::DODARERO);

    switch (appSuffix) {
    case AppSuffix::none:
        break;
    case AppSuffix::L:
    case AppSuffix::AMAZON:
        engine::Log::Info("{}", AppSuffixName(appSuffix));
        break;
    case AppSuffix::MARVELIN:
    case AppSuffix::DODARERO:
        engine::Log::Info("{}", AppSuffixName(appSuffix));
        // An empty name also keeps Boot::InitializeCrossPromo from making its object, so
        // Boot::LoadGame must apply the edition before it calls that.
        crossPromoActiveScene = "";
        break;
    case AppSuffix::STEAM:
        SetupSteam();
        break;
    }
}

void BaseComponentsSettings::SetupSteam() {
    engine::Log::Info("{}", AppSuffixName(AppSuffix::STEAM));
    // The clock holds the game at 60 frames a second everywhere; this edition does not wait for the display.
    if (engine::GraphicsDevice* device = engine::GraphicsDevice::Current()) device->SetVerticalSync(false);
    crossPromoActiveScene = "";
    engine::SceneObject& manager = engine::SceneObject::Create("SteamManager");
    // Boot::LoadGame loads another scene soon after this, and the manager has to outlast the
    // change.
    engine::Scenes::Keep(manager);
    // A client passed to SetSteamClient beforehand is kept. One must exist before SetSteamLanguage
    // runs below, because that returns at once without it.
    if (!_steam) {
        engine::Engine& engine = engine::Engine::Current();
        _steam = std::make_unique<SettingsSteamClient>(engine.settings(), engine.files());
    }
    manager.AddComponent<SteamUserLocalUserInfo>();
    SteamUserLocalUserInfo::SetUp();
    SetSteamLanguage();
}

void BaseComponentsSettings::SetSteamClient(std::unique_ptr<SteamClient> client) { _steam = std::move(client); }

// Without a client or a signed-in user the result is empty, never a suffix on its own. An id of 42
// with the setting "_X" gives "42_X", so a change of the setting gives the same user another
// identifier.
std::optional<std::string> BaseComponentsSettings::SteamIdentifier() {
    const std::optional<uint64_t> id = _steam ? _steam->UserId() : std::nullopt;
    if (!id) return std::nullopt;
    const std::optional<std::string> suffix = engine::Engine::Current().settings().Value("STEAM_ID_SUFFIX");
    return std::to_string(*id) + suffix.value_or(std::string(DEFAULT_STEAM_ID_SUFFIX));
}

std::string BaseComponentsSettings::GetPlatformIncludingAmazon() {
    return appSuffix == AppSuffix::AMAZON ? "amazon" : "android";
}

bool BaseComponentsSettings::HasConnection() {
    const bool reachable = engine::Engine::Current().application().IsInternetReachable();
    engine::Log::Info("HasConnection (): {}", reachable ? "True" : "False");
    return reachable;
}

bool BaseComponentsSettings::IsConsideredTablet() {
    // The logical screen's density is unknown, which reads as 0 dots per inch.
    constexpr double dpi = 0;
    return dpi < TABLET_MAX_DPI || engine::RenderSystem::ScreenSize().x >= TABLET_MIN_WIDTH;
}

// A false result does not mean that languageUsed is untouched: a stored "none" is assigned before
// the test. A caller must then choose a language itself, as SetLanguage does.
bool BaseComponentsSettings::GetLanguageFromPreferences() {
    const std::string stored = Prefs().GetString(languagePreferencesKey);
    if (stored.empty()) return false;
    const std::optional<Language> language = LanguageFromName(stored);
    if (!language) return false;
    languageUsed = *language;
    return languageUsed != Language::none;
}

void BaseComponentsSettings::UpdateLanguageSetting(Language newLanguage) {
    if (newLanguage == Language::none) return;
    languageUsed = newLanguage;
    Prefs().SetString(languagePreferencesKey, LanguageName(newLanguage));
}

// A stored choice wins. Otherwise English is preset and a matching row replaces it: "German"
// stores "de", while "Dutch" has no row and stores "en". As the fallback is stored too, a later
// change of the system's language has no effect.
void BaseComponentsSettings::SetLanguage() {
    if (GetLanguageFromPreferences()) return;
    const std::string system = engine::Engine::Current().settings().Language();
    languageUsed = Language::en;
    for (const auto& [name, language] : SYSTEM_LANGUAGES)
        if (name == system) languageUsed = language;
    Prefs().SetString(languagePreferencesKey, LanguageName(languageUsed));
}

// On a first run with the code "german", languageUsed becomes de and the preferences receive
// "german", "de" and "German". The next start with the same code returns early and leaves
// languageUsed and the stored choices alone.
void BaseComponentsSettings::SetSteamLanguage() {
    if (!_steam) return;
    const std::string code = _steam->CurrentGameLanguage();
    engine::Preferences& prefs = Prefs();
    // HasKey tells a first run from a repeated one, so that even an empty code is applied once.
    if (prefs.HasKey(STEAM_LANGUAGE_KEY) && code == prefs.GetString(STEAM_LANGUAGE_KEY)) return;
    Language language = Language::en;
    std::string_view menuName = "English";
    for (const SteamLanguage& entry : STEAM_LANGUAGES)
        if (entry.code == code) {
            language = entry.language;
            menuName = entry.menuName;
        }
    languageUsed = language;
    // The code is stored as reported, even when no row matches. An unlisted language therefore
    // sets English once and not again at every start.
    prefs.SetString(STEAM_LANGUAGE_KEY, code);
    prefs.SetString(languagePreferencesKey, LanguageName(language));
    prefs.SetString(MENU_LANGUAGE_KEY, menuName);
}

// The values repeat the initialisers in the class, so a changed default has to be changed in both
// places.
void BaseComponentsSettings::Reset() {
    languagePreferencesKey = "BaseComponentsSettings_LanguageUsed";
    appStartScene = "ChapterSelectMenu";
    creditsPageScene = "";
    languageUsed = Language::en;
    touchEnabled = true;
    baseAppName = "G0001_cogwrights";
    appSuffix = AppSuffix::none;
    crossPromoActiveScene = "ChapterSelectMenu";
    crossPromoZ = -11;
    useDevServers = false;
    logoScene = "Logo";
    splashTemplateNames.clear();
    metro = nullptr;
    _steam.reset();
    SteamUserLocalUserInfo::Reset();
    TextChoices::SetTouchEnabled(false);
    TextChoices::SetDodareroEdition(false);
}

// With no default case, a compiler that checks switches over enumerations can point out a new
// platform that has no suffix.
std::string_view BaseComponentsSettings::PlatformSuffix(Platform platform) {
    switch (platform) {
    case Platform::iPad:
        return "_ipad";
    case Platform::iPhone:
        return "_iphone";
    case Platform::Android:
        return "_android";
    case Platform::Win8:
        return "_win8";
    case Platform::Unknown:
        break;
    }
    return "";
}

} // namespace game
