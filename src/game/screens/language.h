#pragma once
/// The languages a device can report, by the English names that the language setting stores
/// ("English", "German", ...). The game has texts for eleven of them; the rest are read in English.

#include <optional>
#include <string_view>

namespace game {

/// Values are fixed: a language is stored by its name, but some callers compare the numbers.
enum class Language {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    /// Devices that tell the two scripts apart report these; the game's Chinese texts answer neither.
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

/// "English" for `Language::English`; the exact name that is stored and listed.
std::string_view LanguageName(Language language);
/// The language with exactly this name, or nothing when no language is called so.
std::optional<Language> LanguageFromName(std::string_view name);
/// The name of a picture's child for `language` under its "Localizations": "SV", "EN", "DE", "ES", "FR",
/// "IT", "PT", "RU", "KR", "JP", "CH"; every other language reads the English one.
std::string_view LanguagePictureCode(Language language);

} // namespace game
