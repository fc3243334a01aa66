/*
 * Converts languages to and from their stored names and to the codes of localized pictures. Both
 * name functions rest on the table NAMES, whose order must match the numbers of the enum:
 * "English" stands at index 10, as Language::English is 10. A language added to one must be added
 * at the same place in the other, and the array's size changed with it.
 */
#include "game/screens/language.h"

#include <array>

namespace game {
namespace {

// In the order of the values, so that a value is its own index.
constexpr std::array<std::string_view, 43> NAMES = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown",
};

} // namespace

std::string_view LanguageName(Language language) {
    const auto index = static_cast<size_t>(language);
    // A number outside the table, such as 99 or a negative one that the cast makes huge, reads as
    // "Unknown", which must therefore stay last.
    return index < NAMES.size() ? NAMES[index] : NAMES.back();
}

std::optional<Language> LanguageFromName(std::string_view name) {
    // The match is exact, so "english" finds nothing. "Unknown" is in the table as well and gives
    // Language::Unknown, not an empty result.
    for (size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name) return static_cast<Language>(i);
    return std::nullopt;
}

std::string_view LanguagePictureCode(Language language) {
    switch (language) {
    case Language::Swedish:
        return "SV";
    case Language::German:
        return "DE";
    case Language::Spanish:
        return "ES";
    case Language::French:
        return "FR";
    case Language::Italian:
        return "IT";
    case Language::Portuguese:
        return "PT";
    case Language::Russian:
        return "RU";
    case Language::Korean:
        return "KR";
    case Language::Japanese:
        return "JP";
    // Only the general Chinese value gets this code; ChineseSimplified and ChineseTraditional fall
    // to the default and read "EN".
    case Language::Chinese:
        return "CH";
    // Also takes English itself, Unknown and numbers outside the enum, so a caller gets a code
    // whatever it passes.
    default:
        return "EN";
    }
}

} // namespace game
