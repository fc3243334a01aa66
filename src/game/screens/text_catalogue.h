#pragma once
/// The game's texts as its data files give them: one file per language, "Texts/English",
/// "Texts/German" ..., each a map from entry name to text. A file is read on its first use and kept.
///
///     GetSaveButtonText: "Save"
///     GetFriendRequestDeniedMessage: "{name} has declined your friend request."
///     GetSwipeInstructionUp.touch: "Swipe up with two fingers to continue!"
///
/// An entry with two wordings has two keys, the entry name and a suffix. A text that takes an argument
/// marks its place with a placeholder in braces; every language keeps the English placeholders.

#include "game/screens/language.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class TextCatalogue {
public:
    /// The languages that have texts of their own, English first.
    static std::span<const Language> TranslatedLanguages();
    static bool HasTexts(Language language);

    /// The text of `entry` in `language`. A language without texts of its own answers in English, and
    /// so does an entry that its file lacks (with a warning, once). An entry that English lacks is an
    /// error, logged once, and answers the entry's name, so that the gap shows on screen.
    static const std::string& Text(Language language, std::string_view entry);
    /// The entry names of a language's file, in file order; empty for a language without texts.
    static std::vector<std::string> Entries(Language language);

    /// Forgets every file read, so that the next use reads them again (after the assets were remounted).
    static void Clear();
};

} // namespace game
