#pragma once
/// Text in the world: one or more rows in a font, placed by an anchor and lined up by an alignment.
///
/// One em (the height of the font) is `fontSize` x `characterSize` x 0.1 world units, before the
/// transform's scale: at the defaults, one unit. Glyphs are rasterised at the size they have on screen,
/// so text is crisp however far it is zoomed. The bounds are measured from the font alone, so they are
/// right at once after `text` changes, with no frame drawn and no window.

#include "engine/render/font.h"
#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"

#include <memory>
#include <string>

namespace engine {

class TextMesh : public Renderer {
public:
    void Describe(Fields& fields) override;

    /// UTF-8. Rows end at "\n", "\r\n" or a lone "\r".
    std::string text;
    /// None uses the game's font. Korean, Japanese and Chinese come from the fallback behind any font.
    std::shared_ptr<Font> font;
    int fontSize = 10;
    float characterSize = 1;
    float lineSpacing = 1; // in row heights
    /// The widest the rows may be, in units before the transform's scale; a wider text is drawn smaller,
    /// about its anchor, until it fits. 0 sets no limit.
    double maxWidth = 0;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    Color color = Color::White();

    static constexpr double UNITS_PER_FONT_POINT = 0.1; // world units per font size point at character size 1

    /// World units per em, before the transform's scale: the size's own, or less where `maxWidth` asks.
    double EmSize() const;
    /// Number of characters (not bytes) of the text.
    size_t Length() const;
    const TextLayout& Layout() const;

    /// Flat (zero deep), around the rows' box: the width of the widest row, the height of all rows.
    Bounds LocalBounds() const override;
    void Draw(DrawList& list) override;

protected:
    const char* DefaultShader() const override { return "Unlit"; }

private:
    Font* UsedFont() const;

    // What the layout was built from, to rebuild it only when something changed.
    mutable TextLayout _layout;
    mutable std::string _laidText;
    mutable const Font* _laidFont = nullptr;
    mutable TextStyle _laidStyle;
    mutable bool _laid = false;
};

} // namespace engine
