#pragma once
/// One section of the information page, read from the text asset "GameInfo": a large header, a
/// smaller one and a body text, each in any of the languages, each missing or there.
///
///     {"Sections": [{"Header1": [{"English": "Cogwrights", "Swedish": "Cogwrights"}],
///                    "TextBlock": [{"English": "Build funny machines..."}]}]}
///
/// A language is named as the language setting names it ("English"). A part shows only in a language it
/// has a text for: there is no falling back to another language.

#include "game/screens/language.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GameInfoSectionData {
public:
    using Texts = std::map<Language, std::string>;

    /// The sections of a "GameInfo" text, in order. False, with the reason in `error`, when the text is
    /// no JSON object, "Sections" is not a list, a section no object, a text no string, a language
    /// unknown or given twice in one part.
    static bool ParseSections(std::string_view json, std::vector<GameInfoSectionData>& sections, std::string& error);

    /// The part's text in the current language; false (and an empty text) when there is none.
    bool GetLocalizedHeader1(std::string& text) const { return Localized(header1, text); }
    bool GetLocalizedHeader2(std::string& text) const { return Localized(header2, text); }
    bool GetLocalizedTextBlock(std::string& text) const { return Localized(textBlock, text); }

    std::optional<Texts> header1, header2, textBlock;

private:
    static bool Localized(const std::optional<Texts>& texts, std::string& text);
};

} // namespace game
