#pragma once
/// Lines of text laid out in em (1 = the font size), y up, with the anchor at (0, 0).
///
/// The anchor says which point of the block sits at the text's position; the alignment says how rows
/// of different widths line up inside the block. They are separate: a text anchored at its upper left
/// can still centre its rows. "\n", "\r\n" and a lone "\r" each end a row.

#include "engine/core/math.h"

#include <string_view>
#include <vector>

namespace engine {

class Font;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class TextAlignment { Left, Center, Right };

struct TextStyle {
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    /// Rows apart, in row heights.
    double lineSpacing = 1;
};

class TextLayout {
public:
    struct Placed {
        char32_t character;
        Vec2 pen; // on the baseline
    };

    void Build(const Font& font, std::string_view text, const TextStyle& style);

    const std::vector<Placed>& Glyphs() const { return _glyphs; }
    size_t RowCount() const { return _rows; }
    /// The block: x and y of its lower left corner, width and height (rows, not ink).
    const Rect& Box() const { return _box; }

private:
    std::vector<Placed> _glyphs;
    size_t _rows = 0;
    Rect _box;
};

} // namespace engine
