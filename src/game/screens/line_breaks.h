#pragma once
/// Where the rows of a text written without spaces between its words (Chinese, Japanese) may break. A row
/// may end between any two characters, except that no row begins with closing punctuation, the long vowel
/// mark or a small kana: such a break moves earlier, so that the mark stays with the character before it
/// and the row stays within its width. A blank written into the text is a break that the writer chose, and
/// is taken first; a comma, a stop or a word's start ends the last row but one where that adds no row.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class LineBreaks {
public:
    /// Whether a row may not begin with `c`: commas, stops, closing brackets, the long vowel mark and the
    /// small kana, full-width or not.
    static bool NeverBeginsARow(char32_t c);
    /// Whether `c` ends a phrase: a comma, a stop or a closing bracket (not the long vowel or a small
    /// kana, which end no word).
    static bool EndsAPhrase(char32_t c);
    /// Whether a Japanese word most likely begins between `before` and `after`: after the object particle
    /// "を", or where kana give way to katakana or a kanji ("どうぐばこへ|ドラッグ", "つくる|モード"). A guess
    /// that needs no dictionary; never where a row may not begin.
    static bool BeginsAWord(char32_t before, char32_t after);

    /// Where the row that begins at `start` of `text` ends, when it may hold `fit` characters (at least
    /// one is taken): the text's end when that is within reach; else the last blank within reach, which
    /// then belongs to neither row; else, when the rest of the text fits on one more row, right after the
    /// last comma or stop that leaves it so, or failing that where the last word that leaves it so begins;
    /// else `start + fit`, moved earlier until the next row does not begin with a mark. A row made only of
    /// marks is cut at `fit` all the same.
    static size_t RowEnd(const std::vector<char32_t>& text, size_t start, size_t fit);

    /// `row` (one row, no line breaks) cut into rows of at most `fit` characters, joined by line feeds.
    static std::string CutRow(std::string_view row, size_t fit);
};

} // namespace game
