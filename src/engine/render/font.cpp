/*
 * Measures characters in em and rasterises them into shared atlas textures. Loading opens the
 * named family and then the fallback at one large size; advances, kerning and row heights are read
 * from those handles and divided by that size, with no texture involved. Pictures start from the
 * same choice of face but reopen its file at the wanted pixel size, then go into the newest page.
 * Both paths remember their answers in the font.
 */
#include "engine/render/font.h"

#include "engine/core/log.h"
#include "engine/render/font_files.h"
#include "engine/render/texture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstring>

namespace engine {

namespace {

constexpr int METRIC_SIZE = 256; // pixels; measuring happens at this size and is scaled to em
constexpr int EXACT_SIZES = 48;  // pixels; smaller sizes are rasterised exactly
constexpr int MAX_RASTER_SIZE = 512;
constexpr int PAGE_SIZE = 1024;  // pixels across an atlas page
constexpr int GLYPH_PADDING = 2; // pixels between glyphs, so smooth sampling never bleeds in a neighbour
constexpr const char* FALLBACK_FAMILY = "NotoSansCJK";
constexpr const char* DEFAULT_FAMILY = "Comfortaa";

// A failed start is remembered too: later loads return null without trying again.
bool StartFonts() {
    static const bool started = [] {
        if (TTF_Init() != 0) {
            Log::Error("No font rendering: {}", TTF_GetError());
            return false;
        }
        return true;
    }();
    return started;
}

} // namespace

struct Font::Face {
    std::string file;
    TTF_Font* metrics = nullptr;
    std::unordered_map<int, TTF_Font*> sized;
    ~Face() {
        if (metrics) TTF_CloseFont(metrics);
        for (auto& [size, font] : sized) TTF_CloseFont(font);
    }
};

struct Font::Page {
    std::shared_ptr<Texture> texture;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
};

std::shared_ptr<Font> Font::Load(std::string_view name) {
    // Weak entries let a font go with its last holder; the next request then finds an expired
    // entry, loads afresh and overwrites it.
    static std::unordered_map<std::string, std::weak_ptr<Font>> loaded;
    if (auto it = loaded.find(std::string(name)); it != loaded.end())
        if (auto font = it->second.lock()) return font;
    if (!StartFonts()) return nullptr;

    std::shared_ptr<Font> font(new Font());
    font->_name = std::string(name);
    for (std::string_view family : {name, std::string_view(FALLBACK_FAMILY)}) {
        // Asked for the fallback itself, the second round would open the same file again.
        if (family == FALLBACK_FAMILY && !font->_faces.empty() && name == FALLBACK_FAMILY) break;
        const auto file = FindFontFile(family);
        if (!file) {
            Log::WarnOnce(fmt::format("Font '{}' not found", family));
            if (family == name) return nullptr; // a fallback alone is not the font that was asked for
            continue;
        }
        auto face = std::make_unique<Face>();
        std::error_code error;
        const std::filesystem::path real = std::filesystem::canonical(*file, error); // outlives a linked folder
        face->file = (error ? *file : real).string();
        face->metrics = TTF_OpenFont(face->file.c_str(), METRIC_SIZE);
        if (!face->metrics) {
            Log::WarnOnce(fmt::format("Font '{}' does not open: {}", family, TTF_GetError()));
            continue;
        }
        TTF_SetFontHinting(face->metrics, TTF_HINTING_NONE); // unhinted metrics scale exactly
        font->_faces.push_back(std::move(face));
    }
    if (font->_faces.empty()) return nullptr;
    // The first face alone sets the row measures, so fallback characters do not change line
    // spacing; a line skip of 320 pixels gives 320 / 256 = 1.25 em.
    TTF_Font* primary = font->_faces.front()->metrics;
    font->_lineHeight = double(TTF_FontLineSkip(primary)) / METRIC_SIZE;
    font->_ascent = double(TTF_FontAscent(primary)) / METRIC_SIZE;
    loaded[font->_name] = font;
    return font;
}

std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> font;
    if (!font) font = Load(DEFAULT_FAMILY); // tried again until the assets that hold it are mounted
    return font;
}

// Defaulted here because the header only declares Face and Page, and destroying the unique
// pointers needs them complete.
Font::~Font() = default;

// Picks the first face that has the character; when none does, the first one stands in. Load hands
// out no font without a face, which front() relies on.
Font::Face& Font::FaceFor(char32_t c) const {
    for (const auto& face : _faces)
        if (TTF_GlyphIsProvided32(face->metrics, c)) return *face;
    return *_faces.front();
}

double Font::Advance(char32_t c) const {
    if (auto it = _advances.find(c); it != _advances.end()) return it->second;
    int advance = 0;
    TTF_GlyphMetrics32(FaceFor(c).metrics, c, nullptr, nullptr, nullptr, nullptr, &advance);
    return _advances[c] = double(advance) / METRIC_SIZE;
}

double Font::Kerning(char32_t left, char32_t right) const {
    Face& a = FaceFor(left);
    if (&a != &FaceFor(right)) return 0;
    return double(TTF_GetFontKerningSizeGlyphs32(a.metrics, left, right)) / METRIC_SIZE;
}

// Rounds up to a multiple of 8 above 48: 50 becomes 57 / 8 * 8 = 56, while 20.4 becomes 20 and 600
// is capped at 512.
int Font::RasterSize(double pixels) {
    int size = std::max(1, int(std::lround(pixels)));
    if (size > EXACT_SIZES) size = (size + 7) / 8 * 8;
    return std::min(size, MAX_RASTER_SIZE);
}

// A failed open is stored as null too, so it is not repeated for every character at that size.
void* Font::SizedFace(Face& face, int pixelSize) {
    if (auto it = face.sized.find(pixelSize); it != face.sized.end()) return it->second;
    TTF_Font* sized = TTF_OpenFont(face.file.c_str(), pixelSize);
    if (sized) TTF_SetFontHinting(sized, TTF_HINTING_LIGHT);
    face.sized[pixelSize] = sized;
    return sized;
}

const Font::GlyphImage& Font::Glyph(char32_t c, int pixelSize) {
    const uint64_t key = (uint64_t(pixelSize) << 32) | c;
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    // The blank entry is stored first, so each early return below leaves a remembered image with a
    // null atlas. The reference stays valid as the map grows, since an unordered_map does not move
    // its elements.
    GlyphImage& glyph = _glyphs[key];
    auto* face = static_cast<TTF_Font*>(SizedFace(FaceFor(c), pixelSize));
    if (!face || c == ' ' || c == '\n') return glyph;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(face, c, &minx, &maxx, &miny, &maxy, &advance);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face, c, SDL_Color{255, 255, 255, 255});
    if (!rendered) return glyph;
    // This format puts alpha in the fourth byte on little-endian machines, where the copy below
    // reads it.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return glyph;
    const int w = surface->w, h = surface->h;

    // Shelf packing: glyphs go left to right in rows; a full page starts the next.
    if (w + GLYPH_PADDING > PAGE_SIZE || h + GLYPH_PADDING > PAGE_SIZE) {
        SDL_FreeSurface(surface);
        return glyph;
    }
    Page* page = _pages.empty() ? nullptr : _pages.back().get();
    // Wrapping comes before the page check because it moves shelfY. With shelfX 1000 and a width
    // of 30, 1032 exceeds 1024, so the glyph starts a new row below the tallest glyph of this one.
    if (page && page->shelfX + w + GLYPH_PADDING > PAGE_SIZE) {
        page->shelfX = 0;
        page->shelfY += page->shelfHeight;
        page->shelfHeight = 0;
    }
    if (!page || page->shelfY + h + GLYPH_PADDING > PAGE_SIZE) {
        auto fresh = std::make_unique<Page>();
        fresh->texture = Texture::FromImage(Image(PAGE_SIZE, PAGE_SIZE),
                                            {TextureWrap::Clamp, TextureFilter::Smooth, false}, _name + " glyphs");
        _pages.push_back(std::move(fresh));
        page = _pages.back().get();
    }
    Image& pixels = page->texture->EditRows(page->shelfY, page->shelfY + h);
    for (int y = 0; y < h; ++y) {
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + size_t(y) * surface->pitch;
        for (int x = 0; x < w; ++x) {
            const uint8_t alpha = row[x * 4 + 3];
            uint8_t* p = pixels.At(page->shelfX + x, page->shelfY + y);
            p[0] = p[1] = p[2] = p[3] = alpha; // white, premultiplied
        }
    }
    SDL_FreeSurface(surface);

    const double size = pixelSize;
    // A picture 32 rows high on the first shelf gets v from 1 - 32 / 1024 = 0.96875 to 1. The
    // pointer is borrowed from the page, which the font keeps until it is destroyed.
    glyph.atlas = page->texture.get();
    // Atlas rows run from the top of the picture; v counts from its bottom.
    glyph.uv = {double(page->shelfX) / PAGE_SIZE, 1.0 - double(page->shelfY + h) / PAGE_SIZE,
                double(page->shelfX + w) / PAGE_SIZE, 1.0 - double(page->shelfY) / PAGE_SIZE};
    glyph.left = std::min(0, minx) / size; // the picture starts at the leftmost ink or the pen
    glyph.top = TTF_FontAscent(face) / size;
    glyph.width = w / size;
    glyph.height = h / size;
    page->shelfX += w + GLYPH_PADDING;
    page->shelfHeight = std::max(page->shelfHeight, h + GLYPH_PADDING);
    return glyph;
}

} // namespace engine
