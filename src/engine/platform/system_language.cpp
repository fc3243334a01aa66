/*
 * Takes the first locale variable that is set, cuts it down to its language code and looks that up
 * in a fixed table; a miss ends at the fallback.
 */
#include "engine/platform/system_language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace engine {
namespace {

struct Language {
    std::string_view code; // ISO 639-1, as it leads a locale name
    std::string_view name;
};

// The size must equal the number of rows: a larger one would add blank entries, and a locale such
// as "_DE", whose code is empty, would match one.
constexpr std::array<Language, 11> LANGUAGES{{
    {"sv", "Swedish"},
    {"en", "English"},
    {"de", "German"},
    {"es", "Spanish"},
    {"fr", "French"},
    {"it", "Italian"},
    {"pt", "Portuguese"},
    {"ru", "Russian"},
    {"ko", "Korean"},
    {"ja", "Japanese"},
    {"zh", "Chinese"},
}};

constexpr std::string_view FALLBACK = "English";

} // namespace

std::string SystemLanguage(const Environment& environment) {
    std::optional<std::string> locale;
    for (std::string_view variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if ((locale = environment.Get(variable))) break;
    if (!locale) return std::string(FALLBACK);

    // A locale name is language[_territory][.codeset][@modifier]; only the language matters here.
    std::string code = locale->substr(0, locale->find_first_of("_.@-"));
    // "DE" must match "de". The lambda takes an unsigned char because `tolower` is undefined for
    // negative values.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const Language& language : LANGUAGES)
        if (code == language.code) return std::string(language.name);
    return std::string(FALLBACK);
}

} // namespace engine
