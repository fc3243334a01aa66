/*
 * Splits a PNG into chunks, inflates its picture data, undoes the row filters and writes
 * everything back over the same file. MakeUnfiltered drives the steps: ReadChunks, then Inflate
 * and Unfilter on the joined data, then Deflate and AppendChunk. Picture kinds it does not handle
 * are turned away before anything is written.
 */
#include "unfiltered_png.h"

#include "bake_error.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace {

constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr int COLOUR_RGB = 2, COLOUR_RGBA = 6;
// The order matters: the values 0 to 4 are the filter bytes stored in the file.
enum Filter : uint8_t { NONE, SUB, UP, AVERAGE, PAETH };

struct Chunk {
    std::string type, data;
};

// Reads four bytes, highest first: 0, 0, 1, 0 give 256. The caller makes sure they exist. The cast
// to uint8_t keeps a byte above 127 from being widened as a negative number.
uint32_t ReadWord(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | uint8_t(bytes[at + i]);
    return value;
}

void AppendWord(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += char(value >> shift & 0xff);
}

void AppendChunk(std::string& out, const Chunk& chunk) {
    // The length counts the data alone, whereas the checksum covers type and data.
    AppendWord(out, uint32_t(chunk.data.size()));
    const std::string typed = chunk.type + chunk.data;
    out += typed;
    AppendWord(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), uInt(typed.size()))));
}

std::vector<Chunk> ReadChunks(std::string_view bytes, const std::string& name) {
    if (!bytes.starts_with(SIGNATURE)) throw BakeError(name + ": not a PNG file");
    std::vector<Chunk> chunks;
    for (size_t at = SIGNATURE.size(); at < bytes.size();) {
        // A chunk has 12 bytes besides its data: length, type and checksum, four each. This test
        // also keeps the subtraction in the next one from wrapping below zero.
        if (bytes.size() - at < 12) throw BakeError(name + ": PNG cut short");
        const uint32_t length = ReadWord(bytes, at);
        if (length > bytes.size() - at - 12) throw BakeError(name + ": PNG cut short");
        chunks.push_back({std::string(bytes.substr(at + 4, 4)), std::string(bytes.substr(at + 8, length))});
        at += 12 + size_t(length);
        // Bytes after the end chunk are dropped. A normal return therefore holds at least one
        // chunk, which MakeUnfiltered relies on when it calls front().
        if (chunks.back().type == "IEND") return chunks;
    }
    throw BakeError(name + ": PNG has no end");
}

std::string Inflate(const std::string& compressed, size_t expected, const std::string& name) {
    std::string rows(expected, '\0');
    // Goes in as the room available and comes back as the bytes produced. Too much data makes
    // uncompress fail; too little is caught by comparing the length.
    uLongf length = uLongf(expected);
    if (uncompress(reinterpret_cast<Bytef*>(rows.data()), &length, reinterpret_cast<const Bytef*>(compressed.data()),
                   uLong(compressed.size())) != Z_OK ||
        length != expected)
        throw BakeError(name + ": the PNG's pixels do not decompress to its size");
    return rows;
}

uint8_t Paeth(int left, int up, int upLeft) {
    // Worked out in int, since the guess can fall below 0 or above 255. With left 50, up 60 and
    // upLeft 50 the guess is 60, so up is chosen. Ties go to left first, then up, and decoding
    // depends on that order.
    const int guess = left + up - upLeft;
    const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up), toUpLeft = std::abs(guess - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return uint8_t(left);
    return uint8_t(toUp <= toUpLeft ? up : upLeft);
}

/// Undoes each row's filter in place, leaving every row marked as unfiltered.
void Unfilter(std::string& rows, size_t rowBytes, size_t height, size_t pixelBytes, const std::string& name) {
    auto* data = reinterpret_cast<uint8_t*>(rows.data());
    const size_t stride = rowBytes + 1;
    // Rows go from top to bottom and bytes from left to right, because the filters refer to
    // neighbours that are already restored.
    for (size_t y = 0; y < height; ++y) {
        uint8_t* row = data + y * stride + 1;
        const uint8_t* above = y ? data + (y - 1) * stride + 1 : nullptr;
        const uint8_t filter = row[-1];
        for (size_t x = 0; x < rowBytes; ++x) {
            // The left neighbour is the same channel of the previous pixel, 3 or 4 bytes back.
            // Neighbours outside the picture count as 0.
            const int left = x >= pixelBytes ? row[x - pixelBytes] : 0;
            const int up = above ? above[x] : 0;
            const int upLeft = above && x >= pixelBytes ? above[x - pixelBytes] : 0;
            switch (filter) {
            case NONE:
                break;
            case SUB:
                // The cast wraps at 256, as the filters require: 250 + 10 becomes 4.
                row[x] = uint8_t(row[x] + left);
                break;
            case UP:
                row[x] = uint8_t(row[x] + up);
                break;
            case AVERAGE:
                // The sum is taken as an int before halving, so 200 and 100 average to 150 instead
                // of wrapping first.
                row[x] = uint8_t(row[x] + (left + up) / 2);
                break;
            case PAETH:
                row[x] = uint8_t(row[x] + Paeth(left, up, upLeft));
                break;
            default:
                throw BakeError(name + ": a PNG row has an unknown filter");
            }
        }
        row[-1] = NONE;
    }
}

std::string Deflate(const std::string& rows) {
    // compressBound gives the largest size the result can have; the string is then cut to the
    // length used.
    std::string compressed(compressBound(uLong(rows.size())), '\0');
    uLongf length = uLongf(compressed.size());
    compress2(reinterpret_cast<Bytef*>(compressed.data()), &length, reinterpret_cast<const Bytef*>(rows.data()),
              uLong(rows.size()), Z_BEST_COMPRESSION);
    compressed.resize(length);
    return compressed;
}

} // namespace

bool MakeUnfiltered(const std::filesystem::path& png) {
    const std::string name = png.string();
    std::string bytes;
    {
        // The inner scope closes the file before it is opened again for writing below.
        std::ifstream in(png, std::ios::binary);
        if (!in) throw BakeError(name + ": cannot be read");
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::vector<Chunk> chunks = ReadChunks(bytes, name);
    const Chunk& header = chunks.front();
    if (header.type != "IHDR" || header.data.size() != 13) throw BakeError(name + ": PNG without a header");
    const size_t width = ReadWord(header.data, 0), height = ReadWord(header.data, 4);
    const int depth = uint8_t(header.data[8]), colour = uint8_t(header.data[9]), interlace = uint8_t(header.data[12]);
    if (depth != 8 || (colour != COLOUR_RGB && colour != COLOUR_RGBA) || interlace != 0) return false;

    // One compressed stream may be spread over several IDAT chunks, even in the middle of a row,
    // so they are joined before inflating.
    std::string compressed;
    for (const Chunk& chunk : chunks)
        if (chunk.type == "IDAT") compressed += chunk.data;
    const size_t pixelBytes = colour == COLOUR_RGBA ? 4 : 3;
    // The extra byte per row is its filter: 2 by 3 pixels in RGB take (2 * 3 + 1) * 3 = 21 bytes.
    std::string rows = Inflate(compressed, (width * pixelBytes + 1) * height, name);
    Unfilter(rows, width * pixelBytes, height, pixelBytes, name);

    // The other chunks keep their places; the picture's data becomes one chunk where the first was.
    std::string out(SIGNATURE);
    bool written = false;
    for (const Chunk& chunk : chunks) {
        if (chunk.type != "IDAT")
            AppendChunk(out, chunk);
        else if (!written)
            AppendChunk(out, {"IDAT", Deflate(rows)});
        written = written || chunk.type == "IDAT";
    }
    std::ofstream file(png, std::ios::binary | std::ios::trunc);
    if (!file.write(out.data(), std::streamsize(out.size()))) throw BakeError(name + ": cannot be written");
    return true;
}

} // namespace bake
