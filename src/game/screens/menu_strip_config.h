#pragma once
/// The game's current language, and the languages that the player may choose from.
///
///     Language now = MenuStripConfig::Instance().LanguageUsed();
///     MenuStripConfig::Instance().onLanguageChanged.Subscribe(this, &ChapterTitle::Relabel);
///
/// Loaded from the data asset "MenuStripConfig" on first use, which also picks the starting language:
/// the player's stored choice, else the device's language when it is offered, else English. The choice
/// is kept in the preference store under `LANGUAGE_PREFERENCES_KEY`, by the language's name.
///
///     supportedLanguages: [Swedish, English, German, ...]   # display order
///     languageSelections: [true, true, false, ...]          # which of them are offered

#include "engine/core/event.h"
#include "engine/scene/fields.h"
#include "game/screens/language.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class MenuStripConfig : public engine::Describable {
public:
    static constexpr std::string_view LANGUAGE_PREFERENCES_KEY = "Config_CurrentLanguage";
    static constexpr std::string_view ASSET = "MenuStripConfig";

    /// The configuration. The first use loads it and picks the starting language from the current
    /// engine's preference store and system language (English with no engine); nothing is announced.
    static MenuStripConfig& Instance();
    /// Forgets the configuration, so that the next `Instance` loads it and picks again; for tests and
    /// for a restart of the game inside one process.
    static void Reset();

    /// What a change of language announces: the new language.
    using LanguageChanged = engine::Event<Language>;
    /// Raised after each change of language, with the new one, before the change returns.
    LanguageChanged onLanguageChanged;

    Language LanguageUsed() const { return currentLanguage; }

    /// Makes `language` current if it is offered and not current already: stores its name and
    /// announces it. Anything else changes nothing and reports nothing.
    void UpdateGlobalLanguageSetting(Language language);
    bool IsSupportedLanguage(Language language) const;
    /// The offered languages in display order, as a new list.
    std::vector<Language> GetLocalizations() const;

    void Describe(engine::Fields& fields) override;

    /// The starting language for a stored choice (if any) and the device's language: the stored one
    /// when it names a language, offered or not; else the first offered language the device speaks;
    /// else English. Stores the result unless it came from the store.
    void ChooseStartingLanguage(const std::optional<std::string>& stored, std::string_view deviceLanguage);

private:
    /// Fills in the default list when the asset has none, and mends lists of unequal length.
    void Complete();
    static void StoreChoice(Language language);

    Language currentLanguage = Language::English;
    std::vector<std::string> supportedLanguages;
    std::vector<bool> languageSelections;
};

} // namespace game
