/*
 * Turns a finished layout into textured quads, choosing the glyph raster size from the em's size
 * on screen at the text's origin.
 */
#include "engine/render/text_drawing.h"

#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/material.h"
#include "engine/render/text_layout.h"

namespace engine {

void DrawText(DrawList& list, Font& font, const TextLayout& layout, const Mat4& emToWorld, const Material& material,
              const Color& color, int sortingOrder) {
    if (layout.Glyphs().empty()) return;
    const Vec3 pivot = Vec3(emToWorld[3]);
    // The length of the matrix's y column is one em in world units, with all scaling included.
    const double emWorld = glm::length(Vec3(emToWorld[1]));
    const double pixels = emWorld * list.PixelsPerWorldUnit(list.View().Depth(pivot));
    // Written as a negation so that NaN, which fails every comparison, returns here too.
    if (!(pixels >= 0.5)) return; // too small to see, or degenerate
    const int size = Font::RasterSize(pixels);

    const Texture* page = nullptr;
    for (const TextLayout::Placed& placed : layout.Glyphs()) {
        const Font::GlyphImage& glyph = font.Glyph(placed.character, size);
        if (!glyph.atlas) continue;
        // Neighbouring glyphs on the same atlas page share a shape; a change of page starts
        // another, since a shape has one texture.
        if (glyph.atlas != page) {
            page = glyph.atlas;
            list.BeginShape(material, sortingOrder, pivot, page);
        }
        const double x0 = placed.pen.x + glyph.left, x1 = x0 + glyph.width;
        const double y1 = placed.pen.y + glyph.top, y0 = y1 - glyph.height;
        const Vec3 corners[4] = {Vec3(emToWorld * Vec4(x0, y0, 0, 1)), Vec3(emToWorld * Vec4(x1, y0, 0, 1)),
                                 Vec3(emToWorld * Vec4(x1, y1, 0, 1)), Vec3(emToWorld * Vec4(x0, y1, 0, 1))};
        list.AddQuad(corners, glyph.uv, color);
    }
}

} // namespace engine
