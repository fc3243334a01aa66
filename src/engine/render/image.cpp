#include "engine/render/image.h"

#include "engine/core/log.h"
#include "engine/core/math.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <png.h>
#include <turbojpeg.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <new>
#include <vector>

namespace engine {

namespace {

constexpr int PLACEHOLDER_SIZE = 8;

bool IsPng(std::string_view bytes) { return bytes.size() >= 8 && bytes.substr(0, 8) == "\x89PNG\r\n\x1a\n"; }
bool IsJpeg(std::string_view bytes) { return bytes.size() >= 3 && bytes.substr(0, 3) == "\xFF\xD8\xFF"; }

// libpng reports a broken file by jumping back to where reading began. The two steps that read are kept
// apart from any C++ object, so that the jump never passes one by: the image and its row table belong to
// the caller, which only learns whether the step worked.

void StopOnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void IgnoreWarning(png_structp, png_const_charp) {}

struct PngSource {
    const char* data;
    size_t size, at;
};

void ReadFromSource(png_structp png, png_bytep out, size_t count) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (count > source->size - source->at) png_error(png, "cut short");
    std::memcpy(out, source->data + source->at, count);
    source->at += count;
}

/// Reads the header and asks for 8-bit RGBA rows whatever the file holds (a palette, grey, 16 bits,
/// interlacing, no alpha: all are widened by the decoder as it goes).
bool ReadPngHeader(png_structp png, png_infop info, PngSource* source, png_uint_32* width, png_uint_32* height) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, source, ReadFromSource);
    // Every chunk, the picture's data too, is checked against its own CRC-32; zlib's second sum over the
    // same bytes finds nothing that one misses, and costs a large picture almost as long as the rest of
    // its decoding.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    *width = png_get_image_width(png, info);
    *height = png_get_image_height(png, info);
    return png_get_rowbytes(png, info) == size_t(*width) * 4;
}

bool ReadPngRows(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    return true;
}

/// Decodes straight into the image's own rows, with no surface in between: a large backdrop costs one
/// picture's memory and one pass, not two and a copy.
std::optional<Image> DecodePng(std::string_view bytes) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, StopOnError, IgnoreWarning);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    PngSource source{bytes.data(), bytes.size(), 0};
    png_uint_32 width = 0, height = 0;
    std::optional<Image> image;
    if (info && ReadPngHeader(png, info, &source, &width, &height) && width <= INT32_MAX && height <= INT32_MAX) {
        try {
            image.emplace(int(width), int(height));
            std::vector<png_bytep> rows(height);
            for (png_uint_32 y = 0; y < height; ++y) rows[y] = image->At(0, int(y));
            if (!ReadPngRows(png, rows.data())) image.reset();
        } catch (const std::bad_alloc&) { image.reset(); } // too large to hold: as unreadable
    }
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return image;
}

std::optional<Image> DecodeJpeg(std::string_view bytes) {
    tjhandle tj = tjInitDecompress();
    if (!tj) return std::nullopt;
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::optional<Image> result;
    if (tjDecompressHeader3(tj, data, (unsigned long)bytes.size(), &width, &height, &subsampling, &colorspace) == 0 &&
        width > 0 && height > 0) {
        Image image(width, height);
        if (tjDecompress2(tj, data, (unsigned long)bytes.size(), image.Pixels().data(), width, 0, height, TJPF_RGBA,
                          0) == 0)
            result = std::move(image);
    }
    tjDestroy(tj);
    return result;
}

} // namespace

Image::Image(int width, int height) : _width(width), _height(height), _pixels(size_t(width) * height * 4, 0) {}

void Image::Fill(const Color& color) {
    const uint8_t rgba[4] = {uint8_t(math::Clamp01(color.r) * 255 + 0.5), uint8_t(math::Clamp01(color.g) * 255 + 0.5),
                             uint8_t(math::Clamp01(color.b) * 255 + 0.5), uint8_t(math::Clamp01(color.a) * 255 + 0.5)};
    for (size_t i = 0; i < _pixels.size(); i += 4) std::memcpy(&_pixels[i], rgba, 4);
}

void Image::FlipVertically() {
    const size_t row = size_t(_width) * 4;
    std::vector<uint8_t> swap(row);
    for (int y = 0; y < _height / 2; ++y) {
        uint8_t* a = At(0, y);
        uint8_t* b = At(0, _height - 1 - y);
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
}

std::optional<Image> Image::Decode(std::string_view bytes) {
    if (const auto size = DeclaredSize(bytes); size && (size->first > MAX_SIDE || size->second > MAX_SIDE)) {
        Log::Warn("A picture of {} x {} pixels is larger than {} on a side: not decoded", size->first, size->second,
                  MAX_SIDE);
        return std::nullopt;
    }
    if (IsPng(bytes)) return DecodePng(bytes);
    if (IsJpeg(bytes)) return DecodeJpeg(bytes);
    return std::nullopt;
}

std::optional<std::pair<int, int>> Image::DeclaredSize(std::string_view bytes) {
    if (IsPng(bytes)) {
        // The first chunk of every PNG is IHDR, which starts with the width and height, big-endian.
        constexpr size_t IHDR_END = 24;
        if (bytes.size() < IHDR_END || bytes.substr(12, 4) != "IHDR") return std::nullopt;
        const auto word = [&](size_t at) {
            uint32_t value = 0;
            for (size_t i = 0; i < 4; ++i) value = value << 8 | uint8_t(bytes[at + i]);
            return value;
        };
        const uint32_t width = word(16), height = word(20);
        if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX) return std::nullopt;
        return std::pair(int(width), int(height));
    }
    if (IsJpeg(bytes)) {
        tjhandle tj = tjInitDecompress();
        if (!tj) return std::nullopt;
        int width = 0, height = 0, subsampling = 0, colorspace = 0;
        const bool read =
            tjDecompressHeader3(tj, reinterpret_cast<const unsigned char*>(bytes.data()), (unsigned long)bytes.size(),
                                &width, &height, &subsampling, &colorspace) == 0;
        tjDestroy(tj);
        if (!read || width <= 0 || height <= 0) return std::nullopt;
        return std::pair(width, height);
    }
    return std::nullopt;
}

Image Image::Placeholder() {
    Image image(PLACEHOLDER_SIZE, PLACEHOLDER_SIZE);
    for (int y = 0; y < PLACEHOLDER_SIZE; ++y)
        for (int x = 0; x < PLACEHOLDER_SIZE; ++x) {
            const bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
            uint8_t* p = image.At(x, y);
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    return image;
}

std::string Image::EncodePng() const {
    if (IsEmpty()) return {};
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(_pixels.data()), _width, _height, 32,
                                                              _width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return {};
    std::string out;
    SDL_RWops* rw = SDL_AllocRW();
    // Grow a string as the encoder writes; SDL has no growing memory stream of its own.
    rw->hidden.unknown.data1 = &out;
    rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(ctx->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    rw->seek = [](SDL_RWops* ctx, Sint64, int) -> Sint64 {
        return Sint64(static_cast<std::string*>(ctx->hidden.unknown.data1)->size());
    };
    rw->size = [](SDL_RWops* ctx) -> Sint64 {
        return Sint64(static_cast<std::string*>(ctx->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    const int failed = IMG_SavePNG_RW(surface, rw, 1);
    SDL_FreeSurface(surface);
    if (failed) return {};
    return out;
}

std::string Image::EncodeJpeg(int quality) const {
    if (IsEmpty()) return {};
    tjhandle tj = tjInitCompress();
    if (!tj) return {};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    std::string out;
    if (tjCompress2(tj, _pixels.data(), _width, 0, _height, TJPF_RGBA, &buffer, &size, TJSAMP_420,
                    std::clamp(quality, 1, 100), TJFLAG_ACCURATEDCT) == 0)
        out.assign(reinterpret_cast<const char*>(buffer), size);
    tjFree(buffer);
    tjDestroy(tj);
    return out;
}

bool Image::SavePng(const std::filesystem::path& file) const {
    const std::string bytes = EncodePng();
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    if (bytes.empty() || !stream.write(bytes.data(), std::streamsize(bytes.size()))) {
        Log::Warn("Could not write picture {}", file.string());
        return false;
    }
    return true;
}

} // namespace engine
