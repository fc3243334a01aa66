#pragma once
/// A typeface with the Korean, Japanese and Chinese fallback behind it.
///
/// Sizes here are in em: 1 is the font size. Measuring needs no graphics device, so a text's bounds can
/// be read right after it is set. Glyph pictures are rasterised at the pixel size they appear at on
/// screen, so text stays crisp at any size; each size has its own glyphs in shared atlas pages.

#include "engine/core/math.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Texture;

class Font {
public:
    /// A font family by name ("Comfortaa"), shared while anyone holds it; null, with a warning, for an
    /// unknown one.
    static std::shared_ptr<Font> Load(std::string_view name);
    /// The game's font.
    static std::shared_ptr<Font> Default();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return _name; }
    /// Distance between the baselines of two rows.
    double LineHeight() const { return _lineHeight; }
    /// Height above the baseline of the tallest letters.
    double Ascent() const { return _ascent; }
    double Advance(char32_t c) const;
    double Kerning(char32_t left, char32_t right) const;

    /// A glyph's picture at a pixel size, placed relative to the pen on the baseline, in em.
    struct GlyphImage {
        const Texture* atlas = nullptr;
        glm::dvec4 uv{0}; // u0, v0 (bottom), u1, v1 (top)
        double left = 0, top = 0, width = 0, height = 0;
    };
    const GlyphImage& Glyph(char32_t c, int pixelSize);

    /// Pixel sizes are rounded to these steps above `EXACT_SIZES`, so that zooming does not make a new
    /// set of glyphs every frame. A glyph is then drawn at most a few percent off its raster size.
    static int RasterSize(double pixels);

private:
    Font() = default;
    struct Face;
    struct Page;
    Face& FaceFor(char32_t c) const;
    void* SizedFace(Face& face, int pixelSize);

    std::string _name;
    std::vector<std::unique_ptr<Face>> _faces; // the family first, then the fallback
    double _lineHeight = 1, _ascent = 0.8;
    mutable std::unordered_map<char32_t, double> _advances;
    std::unordered_map<uint64_t, GlyphImage> _glyphs; // by size and character
    std::vector<std::unique_ptr<Page>> _pages;
};

} // namespace engine
