/*
 * Breaks text into rows, counting code points and not bytes. CutRow decodes the UTF-8, asks RowEnd
 * for the end of one row after another, and encodes the pieces again with line feeds between them;
 * RowEnd chooses among the possible breaks with the character tests.
 */
#include "game/screens/line_breaks.h"

#include "engine/core/utf8.h"

#include <algorithm>
#include <iterator>

namespace game {

bool LineBreaks::NeverBeginsARow(char32_t c) {
    static constexpr char32_t MARKS[] = {U'、', U'。', U'，', U'．', U'！', U'？', U'：', U'；', U'）', U'」', U'』',
                                         U'】', U'〉', U'》', U'〕', U'］', U'ー', U'・', U'…',  U'ぁ', U'ぃ', U'ぅ',
                                         U'ぇ', U'ぉ', U'っ', U'ゃ', U'ゅ', U'ょ', U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ',
                                         U'ッ', U'ャ', U'ュ', U'ョ', U'!',  U'?',  U',',  U'.',  U')',  U':',  U';'};
    return std::find(std::begin(MARKS), std::end(MARKS), c) != std::end(MARKS);
}

// The ASCII marks are left out: they may not begin a row, but they draw no break either.
bool LineBreaks::EndsAPhrase(char32_t c) {
    static constexpr char32_t MARKS[] = {U'、', U'。', U'，', U'．', U'！', U'？', U'：', U'；',
                                         U'）', U'」', U'』', U'】', U'〉', U'》', U'…'};
    return std::find(std::begin(MARKS), std::end(MARKS), c) != std::end(MARKS);
}

namespace {
bool IsHiragana(char32_t c) { return c >= 0x3041 && c <= 0x309F; }
bool IsKatakana(char32_t c) { return c >= 0x30A1 && c <= 0x30FA; }
bool IsKanji(char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }
} // namespace

bool LineBreaks::BeginsAWord(char32_t before, char32_t after) {
    if (NeverBeginsARow(after)) return false;
    if (before == U'を') return true;
    return IsHiragana(before) && (IsKatakana(after) || IsKanji(after));
}

size_t LineBreaks::RowEnd(const std::vector<char32_t>& text, size_t start, size_t fit) {
    // A fit of 0 would give empty rows, and CutRow would never advance.
    fit = std::max<size_t>(fit, 1);
    if (text.size() - start <= fit) return text.size();
    // Starts at `start + fit` itself, as a blank there still leaves a full row before it. That
    // index exists because shorter texts have returned above.
    for (size_t p = start + fit; p > start; --p)
        if (text[p] == U' ') return p;
    // The last row but one ends after a comma or a stop, else where a word begins, when all that follows
    // still fits on one row: that adds no row.
    for (size_t p = start + fit; p > start && text.size() - p <= fit; --p)
        if (EndsAPhrase(text[p - 1]) && !NeverBeginsARow(text[p])) return p;
    // Ten characters with a fit of 6 try breaks at 6, 5 and 4; a break at 3 would leave seven, too
    // many for one row.
    for (size_t p = start + fit; p > start && text.size() - p <= fit; --p)
        if (BeginsAWord(text[p - 1], text[p])) return p;
    // With a fit of 3, "あいう、え" would put the comma first in the next row, so the end moves from 3
    // to 2.
    size_t end = start + fit;
    while (end > start + 1 && NeverBeginsARow(text[end])) --end;
    return NeverBeginsARow(text[end]) ? start + fit : end;
}

std::string LineBreaks::CutRow(std::string_view row, size_t fit) {
    std::vector<char32_t> text;
    for (size_t offset = 0; offset < row.size();) text.push_back(engine::utf8::Next(row, offset));
    std::string cut;
    for (size_t start = 0; start < text.size();) {
        const size_t end = RowEnd(text, start, fit);
        if (start > 0) cut += '\n';
        for (size_t i = start; i < end; ++i) engine::utf8::Append(cut, text[i]);
        // Skips only the one blank broken at; a second blank would begin the next row.
        start = end < text.size() && text[end] == U' ' ? end + 1 : end;
    }
    return cut;
}

} // namespace game
