// Rows of Chinese and Japanese: where a row of so many characters ends, and that no row begins with a
// closing mark, the long vowel or a small kana.
#include "game/screens/line_breaks.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(LineBreaks, NoRowBeginsWithAMarkAndBlanksAreTakenFirst) {
    const struct {
        const char* what;
        const char* row;
        size_t fit;
        const char* rows;
    } cases[] = {
        {"a row that fits stays whole", "ありがとう", 5, "ありがとう"},
        {"a comma goes down with the character before it", "一二三四、五六七。", 4, "一二三\n四、五六\n七。"},
        {"so does a closing mark at the end", "ドラッグしよう！", 7, "ドラッグしよ\nう！"},
        {"a small kana stays with its syllable", "あいシャツ", 3, "あい\nシャツ"},
        {"so does the long vowel mark", "あボール", 2, "あ\nボー\nル"},
        {"several marks in a row move the break past them all", "あいう」。えお", 4, "あい\nう」。え\nお"},
        {"a blank is a break the writer chose, and is dropped", "はい いいえです", 5, "はい\nいいえです"},
        {"a row of nothing but marks is cut where it must be", "！！！！", 2, "！！\n！！"},
        {"no room still takes a character a row", "あい", 0, "あ\nい"},
        {"an empty row stays empty", "", 3, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LineBreaks::CutRow(c.row, c.fit), c.rows) << c.what;
}

} // namespace
} // namespace game
