/*
 * Lays out short texts with the Comfortaa font and checks rows, glyph counts, the block's position
 * and the fallback for other scripts. Each test loads the font through one helper and stops if it
 * is absent. Positions are compared with the font's own measures, so they don't depend on its
 * exact size.
 */
#include "engine/render/font.h"
#include "engine/render/render_fixture.h"
#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Mounts the assets before loading. ADD_FAILURE is used because gtest's ASSERT macros can't stand
// in a function that returns a value; the caller's ASSERT_TRUE then ends the test.
std::shared_ptr<Font> Comfortaa() {
    test::MountBuiltAssets();
    auto font = Font::Load("Comfortaa");
    if (!font) ADD_FAILURE() << "the built assets have no Comfortaa";
    return font;
}

} // namespace

TEST(TextLayout, RowsBreakAtNewlineCarriageReturnAndBoth) {
    auto font = Comfortaa();
    ASSERT_TRUE(font);
    TextLayout layout;
    // A carriage return followed by a newline is one break, so two such pairs give three rows.
    // Breaks add no glyph, and empty text still has one row.
    struct Case {
        const char* text;
        size_t rows;
        size_t glyphs;
    } cases[] = {{"ab", 1, 2}, {"a\nb", 2, 2}, {"a\r\nb", 2, 2}, {"a\rb", 2, 2}, {"a\r\n\r\nb", 3, 2}, {"", 1, 0}};
    for (const Case& c : cases) {
        layout.Build(*font, c.text, {});
        EXPECT_EQ(layout.RowCount(), c.rows) << c.text;
        EXPECT_EQ(layout.Glyphs().size(), c.glyphs) << c.text;
    }
}

TEST(TextLayout, AnchorPlacesTheBlockAndAlignmentTheRows) {
    auto font = Comfortaa();
    ASSERT_TRUE(font);
    TextLayout layout;
    const char* text = "wide row\nx";

    layout.Build(*font, text, {TextAnchor::UpperLeft, TextAlignment::Left, 1});
    const Rect box = layout.Box();
    EXPECT_DOUBLE_EQ(box.x, 0);
    // The anchor sits at the origin with y pointing up, so an upper anchor puts the whole block
    // below zero.
    EXPECT_NEAR(box.y + box.height, 0, 1e-12);
    EXPECT_NEAR(box.height, 2 * font->LineHeight(), 1e-12);
    EXPECT_DOUBLE_EQ(layout.Glyphs().back().pen.x, 0); // "x" starts the second row at the left

    layout.Build(*font, text, {TextAnchor::MiddleCenter, TextAlignment::Right, 1});
    EXPECT_NEAR(layout.Box().x, -box.width / 2, 1e-12);
    EXPECT_NEAR(layout.Box().y, -box.height / 2, 1e-12);
    // The last glyph's pen plus its advance is the row's right end. It must meet the right edge of
    // the centred box, half the width from the origin.
    EXPECT_NEAR(layout.Glyphs().back().pen.x + font->Advance('x'), box.width / 2, 1e-12);

    layout.Build(*font, text, {TextAnchor::LowerRight, TextAlignment::Center, 2});
    EXPECT_NEAR(layout.Box().y, 0, 1e-12);
    // Spacing 2 counts for the one step between rows, not for the last row: 1 * 2 + 1 = 3 line
    // heights.
    EXPECT_NEAR(layout.Box().height, 3 * font->LineHeight(), 1e-12); // one row plus a double gap
}

TEST(TextLayout, KoreanJapaneseAndChineseFallBackToCjkGlyphs) {
    auto font = Comfortaa();
    ASSERT_TRUE(font);
    // Comfortaa has none of these; without the fallback they would all measure as the same box glyph.
    for (char32_t c : {U'\xD55C', U'\x3042', U'\x4E2D'}) {
        EXPECT_GT(font->Advance(c), 0.5) << uint32_t(c);
        EXPECT_LT(font->Advance(c), 1.5) << uint32_t(c);
    }
    EXPECT_GT(font->Advance(U'\x416'), 0.3); // Cyrillic comes from the family itself
}
