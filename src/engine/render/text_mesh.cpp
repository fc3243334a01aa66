/*
 * Shows a string as a renderer component. The layout is cached in ems and rebuilt on demand;
 * EmSize turns ems into local units, and both the bounds and the drawing use it, so they stay in
 * step.
 */
#include "engine/render/text_mesh.h"

#include "engine/core/utf8.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_fields.h"
#include "engine/render/text_drawing.h"
#include "engine/scene/transform.h"

namespace engine {

REGISTER_COMPONENT(TextMesh);

void TextMesh::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("text", text)("font", font)("fontSize", fontSize)("characterSize", characterSize)(
        "lineSpacing", lineSpacing)("maxWidth", maxWidth)("anchor", anchor)("alignment", alignment)("color", color);
}

size_t TextMesh::Length() const { return utf8::Length(text); }

Font* TextMesh::UsedFont() const { return font ? font.get() : Font::Default().get(); }

// Size, `maxWidth` and colour are not compared, because the layout in ems does not depend on them.
// The reference is to the cache, so a later call may change what it shows.
const TextLayout& TextMesh::Layout() const {
    const Font* used = UsedFont();
    const TextStyle style{anchor, alignment, lineSpacing};
    if (!_laid || _laidFont != used || _laidText != text || _laidStyle.anchor != style.anchor ||
        _laidStyle.alignment != style.alignment || _laidStyle.lineSpacing != style.lineSpacing) {
        if (used)
            _layout.Build(*used, text, style);
        else
            _layout = {};
        _laidText = text;
        _laidFont = used;
        _laidStyle = style;
        _laid = true;
    }
    return _layout;
}

double TextMesh::EmSize() const {
    const double em = fontSize * double(characterSize) * UNITS_PER_FONT_POINT;
    if (maxWidth <= 0) return em;
    const double rows = Layout().Box().width; // in ems
    // Rows 8 em wide at 1 unit per em with `maxWidth` 4 give 4 / 8 = 0.5. A width of 0 never
    // exceeds the limit, so it is not divided by.
    return rows * em > maxWidth ? maxWidth / rows : em;
}

Bounds TextMesh::LocalBounds() const {
    const Rect& box = Layout().Box();
    const double em = EmSize();
    return {{box.x * em, box.y * em, 0}, {(box.x + box.width) * em, (box.y + box.height) * em, 0}};
}

void TextMesh::Draw(DrawList& list) {
    Font* used = UsedFont();
    if (!used || text.empty()) return;
    // The em scale stands on the right, so it applies before the object's own transform.
    const Mat4 emToWorld = transform().LocalToWorld() * glm::scale(Mat4(1), Vec3(EmSize()));
    DrawText(list, *used, Layout(), emToWorld, DrawingMaterial(), color, sortingOrder);
}

} // namespace engine
