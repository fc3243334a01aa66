#pragma once
/// A picture in memory: 8-bit RGBA, straight alpha, rows from the top.
///
/// Decodes and encodes PNG and JPEG. Textures are made from images; captures and screenshots read back
/// into images.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct Color;

class Image {
public:
    Image() = default;
    Image(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _width == 0 || _height == 0; }
    /// Four bytes per pixel, rows from the top.
    const std::vector<uint8_t>& Pixels() const { return _pixels; }
    std::vector<uint8_t>& Pixels() { return _pixels; }
    uint8_t* At(int x, int y) { return &_pixels[(size_t(y) * _width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &_pixels[(size_t(y) * _width + x) * 4]; }

    void Fill(const Color& color);
    void FlipVertically();

    /// The longest side a decoded picture may have. A header that claims more (a damaged or hostile file
    /// from the network) is refused before any memory is taken for its pixels.
    static constexpr int MAX_SIDE = 8192;

    /// PNG or JPEG bytes, told apart by their signature; nothing if neither decodes or a side is longer
    /// than `MAX_SIDE`.
    static std::optional<Image> Decode(std::string_view bytes);
    /// The width and height that PNG or JPEG bytes declare, read from their header alone (the pixels may
    /// still fail to decode); nothing when there is no header to read.
    static std::optional<std::pair<int, int>> DeclaredSize(std::string_view bytes);
    /// The picture that stands in for one that could not be read: 8 x 8 magenta and black squares.
    static Image Placeholder();

    std::string EncodePng() const;
    /// `quality` from 1 (smallest) to 100 (best). JPEG has no alpha: it is dropped.
    std::string EncodeJpeg(int quality = 90) const;
    /// Writes a PNG file; false with a warning when it cannot.
    bool SavePng(const std::filesystem::path& file) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _pixels;
};

} // namespace engine
