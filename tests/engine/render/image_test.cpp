/*
 * Checks pictures from encoding and decoding through to their life as textures on the graphics
 * card. Gradient supplies most of the pixels, whose expected values follow from their position.
 * The Image tests compare decoded pixels with the source, then follow Texture::FromBytes, which
 * reads the size from the header and puts off decoding until the pixels are needed. Tests that
 * count warnings swap in their own log sink and put the earlier one back, because the sink is
 * shared by the whole process. The fixtures built on RenderTest need a graphics device and cover
 * upload, read-back, eviction and partial updates.
 */
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/render_fixture.h"
#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace engine;

namespace {

// Red ramps from 0 to 255 along x and green along y, so a flipped or shifted picture differs from
// the source. With w = 17, x = 8 gives 8 * 255 / 16 = 127. Both sides must be at least 2, since
// the ramps divide by w - 1 and h - 1.
Image Gradient(int w, int h) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = image.At(x, y);
            p[0] = uint8_t(x * 255 / (w - 1));
            p[1] = uint8_t(y * 255 / (h - 1));
            p[2] = 128;
            // Even columns get alpha 64 and odd ones 255, so neighbouring pixels differ in alpha.
            // Tests that need an opaque picture overwrite this channel afterwards.
            p[3] = uint8_t(x % 2 ? 255 : 64);
        }
    return image;
}

} // namespace

TEST(Image, PngRoundTripsExactlyWithAlpha) {
    const Image original = Gradient(17, 9);
    const std::string png = original.EncodePng();
    ASSERT_FALSE(png.empty());
    const auto back = Image::Decode(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width(), 17);
    EXPECT_EQ(back->Height(), 9);
    // Exact equality holds only if decoding leaves the colours straight: scaling them by alpha 64
    // would already change the even columns.
    EXPECT_EQ(back->Pixels(), original.Pixels());
}

// Opaque pictures are baked without alpha, and a palette one may come from anywhere: each reads as RGBA.
TEST(Image, PngWithoutAlphaOrWithAPaletteDecodesToOpaqueRgba) {
    const struct {
        // The length is passed along with each literal, because the data holds zero bytes and a
        // view built from a bare pointer would end at the first one.
        std::string_view png;
        std::vector<uint8_t> pixels;
    } cases[] = {
        {std::string_view("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00"
                          "\x02\x08\x02\x00\x00\x00\xfd\xd4\x9a\x73\x00\x00\x00\x13\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf"
                          "\xc0\xc0\x00\xc2\x0c\xff\xb9\x44\xe4\x00\x1a\x58\x03\x3a\x56\x63\xa2\x3c\x00\x00\x00\x00\x49"
                          "\x45\x4e\x44\xae\x42\x60\x82",
                          76),
         {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 10, 20, 30, 255}},
        {std::string_view("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00"
                          "\x01\x08\x03\x00\x00\x00\xc3\xfc\x8f\xb8\x00\x00\x00\x06\x50\x4c\x54\x45\x09\x08\x07\xc8\x64"
                          "\x32\x79\x35\xa3\xa4\x00\x00\x00\x0b\x49\x44\x41\x54\x78\x9c\x63\x60\x64\x00\x00\x00\x05\x00"
                          "\x02\xd1\x66\x33\x78\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
                          86),
         {200, 100, 50, 255, 9, 8, 7, 255}},
    };
    for (const auto& c : cases) {
        const auto image = Image::Decode(c.png);
        ASSERT_TRUE(image);
        // Pixels() is one flat list of four bytes per pixel, so the failure message adds the
        // shape, which the list alone can't show.
        EXPECT_EQ(image->Pixels(), c.pixels) << image->Width() << " x " << image->Height();
    }
}

TEST(Image, JpegQualityTradesSizeForFidelity) {
    Image original = Gradient(64, 64);
    // JPEG carries no alpha and decodes as opaque. Index 3 and every fourth byte after it are
    // alpha; left at 64, they would be 191 away from the decoded 255 and break the limit of 12
    // below.
    for (size_t i = 3; i < original.Pixels().size(); i += 4) original.Pixels()[i] = 255;
    const std::string rough = original.EncodeJpeg(10), fine = original.EncodeJpeg(95);
    ASSERT_FALSE(rough.empty());
    EXPECT_LT(rough.size(), fine.size());
    const auto back = Image::Decode(fine);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->Width(), 64);
    // Holds the largest error of any single channel, alpha included, so one badly wrong pixel
    // can't hide in an average.
    int worst = 0;
    for (size_t i = 0; i < original.Pixels().size(); ++i)
        worst = std::max(worst, std::abs(int(back->Pixels()[i]) - int(original.Pixels()[i])));
    EXPECT_LE(worst, 12);
}

TEST(Image, UndecodableBytesGiveThePlaceholderAndOneWarning) {
    int warnings = 0;
    // The sink captures a local counter by reference, so it must be replaced before the test
    // returns.
    auto previous = Log::SetSink([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    // The count runs on across tests, so only its change means anything. A broken picture is worth
    // a warning but must not count as an error.
    const int errorsBefore = Log::ErrorCount();
    for (std::string_view bytes : {std::string_view("not a picture"), std::string_view("\x89PNG\r\n\x1a\n broken", 16),
                                   std::string_view("\xFF\xD8\xFF", 3), std::string_view()}) {
        EXPECT_FALSE(Image::Decode(bytes));
        // All four rounds use one name, which is what keeps the warning count at one. These bytes
        // have no usable header, so the texture has the placeholder's 8 x 8 size from the start.
        auto texture = Texture::FromBytes(bytes, "Broken/Picture");
        EXPECT_EQ(texture->Width(), 8);
        EXPECT_EQ(texture->Height(), 8);
    }
    Log::SetSink(previous);
    EXPECT_EQ(warnings, 1); // the same picture is named once, however often it is asked for
    EXPECT_EQ(Log::ErrorCount(), errorsBefore);
}

// A file from a friend or the network may claim any size; only a sane one is given memory.
TEST(Image, APictureLongerThanTheLargestSideIsRefusedWhateverItsFormat) {
    auto previous = Log::SetSink([](LogLevel, std::string_view) {});
    // The limit itself still decodes and one more is refused, in width and in height alike. Strips
    // one pixel thick reach the limit without taking the memory of a full square.
    for (const auto& [w, h, decodes] : {std::tuple{Image::MAX_SIDE, 1, true}, std::tuple{Image::MAX_SIDE + 1, 1, false},
                                        std::tuple{1, Image::MAX_SIDE + 1, false}}) {
        const Image image(w, h);
        for (const std::string& bytes : {image.EncodePng(), image.EncodeJpeg()})
            EXPECT_EQ(Image::Decode(bytes).has_value(), decodes) << w << " x " << h;
    }
    Log::SetSink(previous);
}

TEST(Image, TextureFromBytesKnowsItsSizeAndDecodesOnlyWhenItsPixelsAreNeeded) {
    Image opaque = Gradient(17, 9);
    // At alpha 64 a premultiplied channel has only 65 levels left, 0 to 64, for 256 values, so an
    // exact comparison needs alpha 255.
    for (size_t i = 3; i < opaque.Pixels().size(); i += 4) opaque.Pixels()[i] = 255; // no premultiply loss
    const std::string png = opaque.EncodePng();
    for (const std::string& bytes : {png, opaque.EncodeJpeg(100)}) {
        auto texture = Texture::FromBytes(bytes, "Sized/Picture");
        EXPECT_EQ(texture->Width(), 17);
        EXPECT_EQ(texture->Height(), 9);
        // Asking for the size above must not have decoded the picture: the header was enough.
        EXPECT_FALSE(texture->HasPixelsInMemory());
        const Image back = texture->ReadPixels(); // no device: decoded from the bytes
        ASSERT_EQ(back.Width(), 17);
        // Only PNG is lossless. For the JPEG, even at quality 100, the size alone is compared.
        if (bytes == png) { EXPECT_EQ(back.Pixels(), opaque.Pixels()); }
    }
}

TEST(Image, APictureBrokenAfterItsHeaderBecomesThePlaceholderWhenFirstDecoded) {
    std::string png = Gradient(32, 32).EncodePng();
    // The header stands at the front, so cutting the tail leaves the size readable and the pixel
    // data incomplete.
    png.resize(png.size() / 2);
    int warnings = 0;
    auto previous = Log::SetSink([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    auto texture = Texture::FromBytes(png, "Broken/Half");
    EXPECT_EQ(texture->Width(), 32); // the header is whole
    EXPECT_EQ(warnings, 0);
    // Decoding happens here, and so does the failure: one warning is logged and the placeholder
    // takes over. The texture's own size changes from 32 to 8 with it, so a width read before the
    // first decode may no longer hold afterwards.
    const Image back = texture->ReadPixels();
    Log::SetSink(previous);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(back.Width(), 8);
    EXPECT_EQ(texture->Width(), 8);
}

TEST(Image, TexturesDecodedTogetherGiveTheSamePixelsAndWarnForTheBrokenOneHere) {
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<std::string> bytes;
    for (int i = 0; i < 6; ++i) bytes.push_back(Gradient(8 + i, 5 + i).EncodePng());
    // substr builds a separate string before push_back can move the vector's storage, so reading
    // from back() in the same statement is sound.
    bytes.push_back(bytes.back().substr(0, bytes.back().size() / 2)); // whole header, half the pixels
    for (size_t i = 0; i < bytes.size(); ++i)
        textures.push_back(Texture::FromBytes(bytes[i], "Many/" + std::to_string(i)));

    int warnings = 0;
    auto previous = Log::SetSink([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    std::vector<const Texture*> asked;
    // Each texture is listed twice and followed by a null, 21 entries for 7 textures. DecodeAll
    // has to accept repeats and nulls, and a repeat must not bring a second warning.
    for (const auto& texture : textures) asked.insert(asked.end(), {texture.get(), texture.get(), nullptr});
    Texture::DecodeAll(asked);
    // The sink is restored right after the call, so the warning counts only if it was logged
    // before DecodeAll returned.
    Log::SetSink(previous);
    EXPECT_EQ(warnings, 1);
    // Stops one short of the end, because the last texture is the broken one.
    for (size_t i = 0; i + 1 < textures.size(); ++i) {
        // The reference is a fresh texture decoded by itself, not the source gradient. Both sides
        // then go through the same conversions, so translucent pixels can be compared exactly.
        EXPECT_EQ(textures[i]->ReadPixels().Pixels(), Texture::FromBytes(bytes[i])->ReadPixels().Pixels()) << i;
    }
    EXPECT_EQ(textures.back()->Width(), 8); // the placeholder
}

TEST(Texture, CountsAsLiveUntilItsLastHolderLetsGo) {
    // Textures held elsewhere may already be alive, so the checks are relative to this count.
    const size_t before = Texture::LiveCount();
    auto picture = Texture::FromImage(Gradient(4, 4));
    auto target = Texture::CreateTarget(8, 8);
    EXPECT_EQ(Texture::LiveCount(), before + 2);
    auto shared = picture;
    // Drops one of two holders, so the picture stays alive through shared. The target had a single
    // holder and goes at its reset, which leaves before + 1.
    picture.reset();
    target.reset();
    EXPECT_EQ(Texture::LiveCount(), before + 1);
    shared.reset();
    EXPECT_EQ(Texture::LiveCount(), before);
}

class TextureGpu : public test::RenderTest {};

TEST_F(TextureGpu, UploadsPremultipliedAndReadsBackStraight) {
    Image image(4, 2);
    image.Fill(Color(1, 0.5f, 0, 0.5f));
    // Marks one corner: if the rows came back bottom first, this alpha would turn up at (0, 1)
    // instead.
    image.At(0, 0)[3] = 255; // the top left pixel opaque
    auto texture = Texture::FromImage(image, {TextureWrap::Repeat, TextureFilter::Pixel, true});
    const Image back = texture->ReadPixels();
    ASSERT_EQ(back.Width(), 4);
    EXPECT_EQ(back.At(0, 0)[3], 255); // rows come back from the top
    EXPECT_EQ(back.At(0, 0)[1], 128);
    EXPECT_EQ(back.At(3, 1)[3], 128);
    // Green 128 at alpha 128 is stored as 128 * 128 / 255, about 64, and comes back as 64 * 255 /
    // 128 = 127.5, hence the tolerance. Alpha itself isn't scaled and is compared exactly above.
    EXPECT_NEAR(back.At(3, 1)[1], 128, 2); // premultiplied and back loses at most a step
}

TEST_F(TextureGpu, APictureFromBytesLetsItsPixelsGoOnceUploadedAndReadsBackTheSame) {
    Image opaque = Gradient(16, 8);
    for (size_t i = 3; i < opaque.Pixels().size(); i += 4) opaque.Pixels()[i] = 255;
    auto texture =
        Texture::FromBytes(opaque.EncodePng(), "Uploaded/Picture", {TextureWrap::Clamp, TextureFilter::Pixel});
    const Image back = texture->ReadPixels();
    // The encoded bytes can produce the pixels again, so no decoded copy has to stay in memory
    // after the upload.
    EXPECT_FALSE(texture->HasPixelsInMemory());
    EXPECT_EQ(back.Pixels(), opaque.Pixels());
    texture->EditPixels().At(0, 0)[0] = 0; // an edited picture is no longer the file's: it keeps its pixels
    EXPECT_EQ(texture->ReadPixels().At(0, 0)[0], 0);
    EXPECT_TRUE(texture->HasPixelsInMemory());
}

// Past the card's budget the pictures drawn longest ago leave it, never one drawn in this frame, and
// come back from their bytes, the same, when they are drawn again.
TEST_F(TextureGpu, PicturesDrawnLongestAgoLeaveTheCardPastItsBudgetAndComeBackWhenDrawn) {
    // Four pictures, each a little over a third of the budget, mipmaps included.
    const int width = 4096, height = int(Texture::CARD_BUDGET_BYTES / 3 * 3 / 4 / 4 / width) + 64;
    std::vector<std::shared_ptr<Texture>> pictures;
    for (const Color& color : {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1), Color(1, 1, 0)}) {
        Image image(width, height);
        image.Fill(color);
        pictures.push_back(Texture::FromBytes(image.EncodePng(), "Big"));
    }
    // These refer to textures owned by the vector, so they must not be used once it is cleared.
    const Texture &red = *pictures[0], &green = *pictures[1], &blue = *pictures[2], &yellow = *pictures[3];

    Texture::StartFrame();
    // Three pictures of over a third each exceed the budget together, yet all stay, because each
    // was drawn in the current frame.
    for (int i = 0; i < 3; ++i) pictures[i]->Handle();
    EXPECT_TRUE(red.IsOnCard() && green.IsOnCard() && blue.IsOnCard()) << "a frame keeps what it draws";
    EXPECT_GT(Texture::DecodableBytesOnCard(), Texture::CARD_BUDGET_BYTES);

    Texture::StartFrame();
    green.Handle();
    // Yellow makes four pictures on the card. Dropping red leaves three, still too many; dropping
    // blue as well leaves two, about two thirds of the budget. Green was drawn again in this frame
    // and is kept.
    yellow.Handle();
    EXPECT_FALSE(red.IsOnCard());
    EXPECT_FALSE(blue.IsOnCard());
    EXPECT_TRUE(green.IsOnCard() && yellow.IsOnCard());
    EXPECT_LE(Texture::DecodableBytesOnCard(), Texture::CARD_BUDGET_BYTES);

    Texture::StartFrame();
    // Reading back counts as a use and brings red onto the card again. Green and yellow share the
    // same last frame, but green was drawn first, so it is the one to go.
    const Image back = red.ReadPixels();
    ASSERT_EQ(back.Width(), width);
    EXPECT_EQ(back.At(width / 2, height / 2)[0], 255);
    EXPECT_EQ(back.At(width / 2, height / 2)[1], 0);
    EXPECT_TRUE(red.IsOnCard());
    EXPECT_FALSE(green.IsOnCard()) << "now the one drawn longest ago";
    pictures.clear();
    // One picture alone takes more than a third of the budget, so this fails if even one of them
    // is still counted.
    EXPECT_LE(Texture::DecodableBytesOnCard(), Texture::CARD_BUDGET_BYTES / 3);
}

class TextureOnCard : public test::RenderTest {};

// A glyph atlas changes a strip of a large page at a time: only the strips changed go to the card again,
// and the rest of the page stays as it was.
TEST_F(TextureOnCard, ChangedRowsAreUploadedAgainAndTheRestStays) {
    Image expected = Gradient(16, 12);
    for (size_t i = 3; i < expected.Pixels().size(); i += 4) expected.Pixels()[i] = 255; // no premultiply loss
    auto texture = Texture::FromImage(expected, {TextureWrap::Clamp, TextureFilter::Pixel, false}, "Atlas");
    texture->Handle();
    ASSERT_TRUE(texture->IsOnCard());

    // Paints columns 2 to 8 of rows top to bottom - 1, both in the texture and in the expected
    // picture. EditRows hands back the whole page, so y counts from the top of the page, not of
    // the strip.
    const auto paint = [&](int top, int bottom, uint8_t shade) {
        Image& pixels = texture->EditRows(top, bottom);
        for (int y = top; y < bottom; ++y)
            for (int x = 2; x < 9; ++x)
                for (Image* image : {&pixels, &expected}) {
                    uint8_t* p = image->At(x, y);
                    p[0] = shade;
                    // The largest values are 11 * 20 = 220 and 8 * 20 = 160, so nothing wraps, and
                    // a strip uploaded to the wrong row or column shows up as a difference.
                    p[1] = uint8_t(y * 20);
                    p[2] = uint8_t(x * 20);
                }
    };
    paint(3, 7, 9);
    // Rows 7 to 9 between the two strips stay untouched. Both edits have to be remembered until
    // the next Handle call.
    paint(10, 12, 99); // two strips before the next draw
    EXPECT_FALSE(texture->IsOnCard()) << "the card's copy is behind";
    texture->Handle();
    EXPECT_TRUE(texture->IsOnCard());
    EXPECT_EQ(texture->ReadPixels().Pixels(), expected.Pixels());

    paint(0, 1, 200); // the top row, after an upload
    // No Handle call comes in between, so ReadPixels itself has to bring the changed row up to
    // date.
    EXPECT_EQ(texture->ReadPixels().Pixels(), expected.Pixels());
}
