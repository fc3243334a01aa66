/*
 * Builds one shared configuration on first use and keeps the current language in step with the
 * preference store and the subscribers. Loading runs in a fixed order: the asset fills two
 * parallel lists, `Complete` makes them equal in length, and only then is a starting language
 * chosen from them. `UpdateGlobalLanguageSetting` checks the same offered list before it stores
 * and announces a change.
 */
#include "game/screens/menu_strip_config.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/engine.h"
#include "engine/platform/platform_settings.h"
#include "engine/scene/templates.h"
#include "engine/storage/preferences.h"

#include <array>

namespace game {
namespace {

/// Offered when the asset lists none, in display order.
constexpr std::array<std::string_view, 11> DEFAULT_LANGUAGES = {
    "Swedish",    "English", "German", "Spanish",  "French",  "Italian",
    "Portuguese", "Russian", "Korean", "Japanese", "Chinese",
};

std::unique_ptr<MenuStripConfig>& TheInstance() {
    static std::unique_ptr<MenuStripConfig> instance;
    return instance;
}

} // namespace

MenuStripConfig& MenuStripConfig::Instance() {
    auto& instance = TheInstance();
    if (!instance) {
        instance = std::make_unique<MenuStripConfig>();
        if (engine::Resources::Exists(ASSET, engine::ResourceKind::Data))
            engine::Templates::LoadData(ASSET, *instance);
        else
            engine::Log::Error("The language configuration {} is missing; offering every language", ASSET);
        instance->Complete();

        std::optional<std::string> stored;
        std::string device = std::string(LanguageName(Language::English));
        if (engine::Engine* engine = engine::Engine::CurrentOrNull()) {
            const engine::Preferences& preferences = engine->preferences();
            if (preferences.HasKey(LANGUAGE_PREFERENCES_KEY)) stored = preferences.GetString(LANGUAGE_PREFERENCES_KEY);
            device = engine->settings().Language();
        }
        instance->ChooseStartingLanguage(stored, device);
    }
    return *instance;
}

// References returned by `Instance` dangle after this, and subscriptions on the old
// `onLanguageChanged` go with it, so listeners must subscribe again.
void MenuStripConfig::Reset() { TheInstance().reset(); }

void MenuStripConfig::Describe(engine::Fields& fields) {
    fields("supportedLanguages", supportedLanguages)("languageSelections", languageSelections);
}

void MenuStripConfig::Complete() {
    if (supportedLanguages.empty()) {
        supportedLanguages.assign(DEFAULT_LANGUAGES.begin(), DEFAULT_LANGUAGES.end());
        // Selections from the asset are dropped here: without names they refer to nothing, so all
        // 11 defaults are offered.
        languageSelections.assign(supportedLanguages.size(), true);
        return;
    }
    if (languageSelections.size() != supportedLanguages.size()) {
        engine::Log::Error("{} lists {} languages but {} selections; a missing selection counts as offered", ASSET,
                           supportedLanguages.size(), languageSelections.size());
        // With 11 names and 9 selections, the last two names become offered; with 13 selections,
        // the last two are cut off.
        languageSelections.resize(supportedLanguages.size(), true);
    }
    // An unknown name is only reported and keeps its place, since removing it would shift later
    // names against their selections; `GetLocalizations` skips it.
    for (const std::string& name : supportedLanguages)
        if (!LanguageFromName(name)) engine::Log::Error("{} lists '{}', which is no language", ASSET, name);
}

void MenuStripConfig::ChooseStartingLanguage(const std::optional<std::string>& stored,
                                             std::string_view deviceLanguage) {
    if (stored) {
        if (const auto language = LanguageFromName(*stored)) {
            currentLanguage = *language;
            return;
        }
        engine::Log::Warn("The stored language '{}' is no language; choosing again", *stored);
    }
    // Also reached when the stored name is unknown, which `StoreChoice` below then overwrites.
    // English stands even if it is not among the offered languages.
    currentLanguage = Language::English;
    if (const auto device = LanguageFromName(deviceLanguage)) {
        for (Language offered : GetLocalizations()) {
            if (offered == *device) {
                currentLanguage = offered;
                break;
            }
        }
    }
    StoreChoice(currentLanguage);
}

void MenuStripConfig::UpdateGlobalLanguageSetting(Language language) {
    if (language == currentLanguage || !IsSupportedLanguage(language)) return;
    // Set before the event is raised, so a listener that asks `LanguageUsed` already gets the new
    // language.
    currentLanguage = language;
    StoreChoice(language);
    onLanguageChanged.Raise(language);
}

bool MenuStripConfig::IsSupportedLanguage(Language language) const {
    for (Language offered : GetLocalizations())
        if (offered == language) return true;
    return false;
}

std::vector<Language> MenuStripConfig::GetLocalizations() const {
    std::vector<Language> offered;
    // The lists are matched by index: names [Swedish, English, German] with selections [true,
    // false, true] give Swedish and German.
    for (size_t i = 0; i < languageSelections.size() && i < supportedLanguages.size(); ++i) {
        if (!languageSelections[i]) continue;
        if (const auto language = LanguageFromName(supportedLanguages[i])) offered.push_back(*language);
    }
    return offered;
}

void MenuStripConfig::StoreChoice(Language language) {
    // The store saves itself shortly after, and at the end.
    if (engine::Engine* engine = engine::Engine::CurrentOrNull())
        engine->preferences().SetString(LANGUAGE_PREFERENCES_KEY, LanguageName(language));
}

} // namespace game
