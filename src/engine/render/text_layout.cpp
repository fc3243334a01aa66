/*
 * Lays text out in two passes. The first places glyphs from x = 0 in each row and measures the
 * rows; the second shifts them by anchor and alignment, which needs the widest row to be known.
 */
#include "engine/render/text_layout.h"

#include "engine/core/utf8.h"
#include "engine/render/font.h"

namespace engine {

void TextLayout::Build(const Font& font, std::string_view text, const TextStyle& style) {
    _glyphs.clear();
    struct Row {
        size_t first, end;
        double width;
    };
    // There is one row from the start, so empty text still has the height of a line.
    std::vector<Row> rows{{0, 0, 0}};
    double x = 0;
    char32_t previous = 0;
    for (size_t offset = 0; offset < text.size();) {
        const char32_t c = utf8::Next(text, offset);
        if (c == '\n' || c == '\r') {
            if (c == '\r' && offset < text.size() && text[offset] == '\n') ++offset;
            rows.back().end = _glyphs.size();
            rows.back().width = x;
            rows.push_back({_glyphs.size(), _glyphs.size(), 0});
            x = 0;
            // Keeps kerning from reaching across a row break.
            previous = 0;
            continue;
        }
        if (previous) x += font.Kerning(previous, c);
        _glyphs.push_back({c, {x, 0}});
        x += font.Advance(c);
        previous = c;
    }
    rows.back().end = _glyphs.size();
    rows.back().width = x;
    _rows = rows.size();

    double width = 0;
    for (const Row& row : rows) width = std::max(width, row.width);
    const double pitch = font.LineHeight() * style.lineSpacing;
    // With a line height of 1.2 and spacing 1.5, three rows take 1.2 + 2 x 1.8 = 4.8.
    const double height = font.LineHeight() + pitch * double(rows.size() - 1);

    // Relies on the order of TextAnchor: LowerCenter is 7, so column 1 and band 2, which puts (0,
    // 0) at the middle of the bottom edge.
    const int column = int(style.anchor) % 3;
    const int band = int(style.anchor) / 3;
    const double left = -width * 0.5 * column;
    const double top = height * 0.5 * band;
    for (size_t r = 0; r < rows.size(); ++r) {
        const double align = (width - rows[r].width) * 0.5 * int(style.alignment);
        const double baseline = top - font.Ascent() - pitch * double(r);
        for (size_t g = rows[r].first; g < rows[r].end; ++g) {
            _glyphs[g].pen.x += left + align;
            _glyphs[g].pen.y = baseline;
        }
    }
    _box = {left, top - height, width, height};
}

} // namespace engine
