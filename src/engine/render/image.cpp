#include "engine/render/image.h"

#include "engine/core/log.h"
#include "engine/core/math.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <turbojpeg.h>

#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

constexpr int PLACEHOLDER_SIZE = 8;

bool IsPng(std::string_view bytes) { return bytes.size() >= 8 && bytes.substr(0, 8) == "\x89PNG\r\n\x1a\n"; }
bool IsJpeg(std::string_view bytes) { return bytes.size() >= 3 && bytes.substr(0, 3) == "\xFF\xD8\xFF"; }

/// Copies a surface's rows into an image, bytes R, G, B, A. The two layouts that pictures decode to are
/// copied here directly, which is several times faster than the library's general conversion (which
/// also needs a second whole copy of the picture); any other is converted first.
std::optional<Image> ToImage(SDL_Surface* surface) {
    const Uint32 format = surface->format->format;
    if (format != SDL_PIXELFORMAT_RGB24 && format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0); // bytes R, G, B, A
        if (!rgba) return std::nullopt;
        std::optional<Image> image = ToImage(rgba);
        SDL_FreeSurface(rgba);
        return image;
    }
    Image image(surface->w, surface->h);
    const size_t width = size_t(surface->w);
    for (int y = 0; y < surface->h; ++y) {
        const uint8_t* from = static_cast<const uint8_t*>(surface->pixels) + size_t(y) * surface->pitch;
        uint8_t* to = image.At(0, y);
        if (format == SDL_PIXELFORMAT_RGBA32) {
            std::memcpy(to, from, width * 4);
            continue;
        }
        for (size_t x = 0; x < width; ++x, from += 3, to += 4) {
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
            to[3] = 255;
        }
    }
    return image;
}

std::optional<Image> DecodePng(std::string_view bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, "PNG");
    if (!loaded) return std::nullopt;
    std::optional<Image> image = ToImage(loaded);
    SDL_FreeSurface(loaded);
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
