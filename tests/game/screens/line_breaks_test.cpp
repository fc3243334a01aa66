// Rows of Chinese and Japanese: where a row of so many characters ends, that no row begins with a closing
// mark, the long vowel or a small kana, and that a comma late in the text makes the break.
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
        {"a comma goes down with the character before it", "一二三四、五六七八九十", 4, "一二三\n四、五六\n七八九十"},
        {"so does a closing mark at the end", "ドラッグしよう！", 7, "ドラッグしよ\nう！"},
        {"a small kana stays with its syllable", "あいシャツ", 3, "あい\nシャツ"},
        {"so does the long vowel mark", "あボール", 2, "あ\nボー\nル"},
        {"several marks in a row move the break past them all", "あいう」。えおかきく", 4, "あい\nう」。え\nおかきく"},
        {"a blank is a break the writer chose, and is dropped", "はい いいえです", 5, "はい\nいいえです"},
        {"a comma ends the last row but one when the rest fits on one row",
         "「つくる」でつかえる、あたらしいものが出たよ！", 13, "「つくる」でつかえる、\nあたらしいものが出たよ！"},
        {"but not where the rest would need more rows", "あい、うえおかきくけこさし", 5,
         "あい、うえ\nおかきくけ\nこさし"},
        {"failing a comma, the last row begins with a word", "ロープのりょうはしをつなごう！", 12,
         "ロープのりょうはしを\nつなごう！"},
        {"a row of nothing but marks is cut where it must be", "！！！！", 2, "！！\n！！"},
        {"no room still takes a character a row", "あい", 0, "あ\nい"},
        {"an empty row stays empty", "", 3, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LineBreaks::CutRow(c.row, c.fit), c.rows) << c.what;
}

} // namespace
} // namespace game
