// Storing a baked picture's rows unfiltered: the same pixels, from any filters the encoder chose.

#include "bake_error.h"
#include "engine/render/image.h"
#include "run_command.h"
#include "unfiltered_png.h"
#include "work_dir.h"

#include <cstdlib>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <vector>
#include <zlib.h>

namespace bake {
namespace {

using ::testing::HasSubstr;

// A file that cannot be opened yields an empty string rather than an error, so callers must notice
// emptiness themselves.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    // The temporary stream is flushed and closed at the end of the statement, so the next reader,
    // even another program, finds the whole file.
    std::ofstream(file, std::ios::binary) << bytes;
}

/// Noise with a ramp under it: the encoder picks a different filter from row to row.
std::string NoisyPng() {
    engine::Image image(61, 37);
    std::mt19937 random(7);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            uint8_t* p = image.At(x, y);
            p[0] = uint8_t(x * 4 + random() % 8);
            p[1] = uint8_t(y * 6);
            p[2] = uint8_t(random());
            p[3] = uint8_t(x % 3 ? 255 : random());
        }
    return image.EncodePng();
}

/// An RGB picture whose rows use each of the five filters in turn, as an encoder may choose them.
std::string EveryFilterPng(engine::Image& expected) {
    // Ten rows give each filter two turns, and row 0 gets filter 0.
    constexpr int WIDTH = 9, HEIGHT = 10, PIXEL = 3;
    std::mt19937 random(11);
    std::vector<uint8_t> rows(size_t(HEIGHT) * WIDTH * PIXEL), filtered;
    for (uint8_t& byte : rows) byte = uint8_t(random());
    expected = engine::Image(WIDTH, HEIGHT);
    for (int y = 0; y < HEIGHT; ++y) {
        const uint8_t* row = &rows[size_t(y) * WIDTH * PIXEL];
        const int filter = y % 5;
        filtered.push_back(uint8_t(filter));
        for (int x = 0; x < WIDTH * PIXEL; ++x) {
            // Predictions use the original bytes, not the filtered ones. Left means the same
            // channel one pixel back, three bytes here, and neighbours outside the picture count
            // as 0.
            const int left = x >= PIXEL ? row[x - PIXEL] : 0, up = y ? row[x - WIDTH * PIXEL] : 0;
            const int upLeft = y && x >= PIXEL ? row[x - WIDTH * PIXEL - PIXEL] : 0;
            // Paeth picks the neighbour nearest the guess, ties going to left, then up. With left
            // 10, up 20 and upLeft 15 the guess is 15, so upLeft wins.
            const int guess = left + up - upLeft;
            const int paeth =
                std::abs(guess - left) <= std::abs(guess - up) && std::abs(guess - left) <= std::abs(guess - upLeft)
                    ? left
                    : (std::abs(guess - up) <= std::abs(guess - upLeft) ? up : upLeft);
            const int predicted[] = {0, left, up, (left + up) / 2, paeth};
            // The difference wraps modulo 256: 5 predicted as 9 is stored as 252, and a decoder
            // gets 252 + 9 = 261, which is 5 again.
            filtered.push_back(uint8_t(row[x] - predicted[filter]));
            expected.At(x / PIXEL, y)[x % PIXEL] = row[x];
            expected.At(x / PIXEL, y)[3] = 255;
        }
    }
    std::string data(compressBound(uLong(filtered.size())), '\0');
    // Goes in as the buffer's worst-case size and comes back as the real one, to which the buffer
    // is then cut.
    uLongf length = uLongf(data.size());
    compress(reinterpret_cast<Bytef*>(data.data()), &length, filtered.data(), uLong(filtered.size()));
    data.resize(length);
    // PNG stores numbers with the high byte first: 300 becomes 0, 0, 1, 44.
    const auto word = [](uint32_t value) {
        return std::string{char(value >> 24), char(value >> 16 & 0xff), char(value >> 8 & 0xff), char(value & 0xff)};
    };
    const auto chunk = [&](const std::string& type, const std::string& body) {
        const std::string typed = type + body;
        // The length counts the body alone, while the checksum covers the type and body together.
        return word(uint32_t(body.size())) + typed +
               word(uint32_t(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), uInt(typed.size()))));
    };
    // The brace list keeps its zero bytes, which a plain C string would end at. It says 8 bits a
    // channel and colour type 2, RGB.
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", word(WIDTH) + word(HEIGHT) + std::string{8, 2, 0, 0, 0}) +
           chunk("IDAT", data) + chunk("IEND", "");
}

std::string DrawnPng(const WorkDir& dir, const std::string& svg) {
    WriteBytes(dir / "drawing.svg", svg);
    RunChecked({"rsvg-convert", "--format", "png", "--output", (dir / "drawing.png").string(),
                (dir / "drawing.svg").string()});
    return ReadBytes(dir / "drawing.png");
}

TEST(UnfilteredPng, KeepsEveryPixelAndColourType) {
    WorkDir dir;
    constexpr const char* GRADIENT = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 90 50">
        <linearGradient id="g"><stop offset="0" stop-color="#f0c986"/><stop offset="1" stop-color="#3b2a24"/>
        </linearGradient><rect width="90" height="50" fill="url(#g)"/></svg>)svg";
    constexpr const char* DOT = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-40 -30 80 60">
        <circle r="25" fill="#d23f34" stroke="#3b2a24" stroke-width="6"/></svg>)svg";
    const struct {
        const char* what;
        std::string png;
        int colourType;
    } cases[] = {
        {"opaque gradient", DrawnPng(dir, GRADIENT), 2},
        {"shape with soft edges", DrawnPng(dir, DOT), 6},
        {"noise", NoisyPng(), 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.png.empty());
        const std::filesystem::path file = dir / "picture.png";
        WriteBytes(file, c.png);
        ASSERT_TRUE(MakeUnfiltered(file));
        const std::string stored = ReadBytes(file);
        // Byte 25 is the colour type: 8 bytes of signature, 4 of length, 4 of chunk type, 4 each
        // of width and height, then the depth at 24.
        EXPECT_EQ(int(uint8_t(stored[25])), c.colourType);
        const auto before = engine::Image::Decode(c.png), after = engine::Image::Decode(stored);
        ASSERT_TRUE(before && after);
        EXPECT_EQ(after->Width(), before->Width());
        EXPECT_EQ(after->Height(), before->Height());
        EXPECT_TRUE(after->Pixels() == before->Pixels());
    }

    // The expected pixels here come from the generator rather than from decoding the input, so
    // they do not depend on the decoder's filter handling.
    engine::Image expected;
    const std::filesystem::path file = dir / "filters.png";
    WriteBytes(file, EveryFilterPng(expected));
    ASSERT_TRUE(MakeUnfiltered(file));
    const auto decoded = engine::Image::Decode(ReadBytes(file));
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->Pixels() == expected.Pixels());
}

TEST(UnfilteredPng, LeavesOtherKindsAndNamesBrokenFiles) {
    WorkDir dir;
    const std::filesystem::path file = dir / "picture.png";

    // 16 bits a channel: left exactly as it was.
    std::string deep = NoisyPng();
    // Byte 24 is the bit depth. The header's checksum is left as it was, yet the answer must be
    // false and not an exception.
    deep[24] = 16;
    WriteBytes(file, deep);
    EXPECT_FALSE(MakeUnfiltered(file));
    EXPECT_EQ(ReadBytes(file), deep);

    const std::string png = NoisyPng();
    // A file cut in half, a foreign signature, and a PNG without picture data: the first 33 bytes
    // are the signature and header chunk (8 + 25), the last 12 the end chunk.
    for (const std::string& broken :
         {png.substr(0, png.size() / 2), std::string("GIF89a"), png.substr(0, 33) + png.substr(png.size() - 12)}) {
        WriteBytes(file, broken);
        try {
            MakeUnfiltered(file);
            ADD_FAILURE() << "a broken picture was stored";
        } catch (const BakeError& error) { EXPECT_THAT(error.what(), HasSubstr(file.string())); }
    }
}

} // namespace
} // namespace bake
