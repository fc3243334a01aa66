#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/render_fixture.h"
#include "engine/render/texture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

Image Gradient(int w, int h) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = image.At(x, y);
            p[0] = uint8_t(x * 255 / (w - 1));
            p[1] = uint8_t(y * 255 / (h - 1));
            p[2] = 128;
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
    EXPECT_EQ(back->Pixels(), original.Pixels());
}

TEST(Image, JpegQualityTradesSizeForFidelity) {
    Image original = Gradient(64, 64);
    for (size_t i = 3; i < original.Pixels().size(); i += 4) original.Pixels()[i] = 255;
    const std::string rough = original.EncodeJpeg(10), fine = original.EncodeJpeg(95);
    ASSERT_FALSE(rough.empty());
    EXPECT_LT(rough.size(), fine.size());
    const auto back = Image::Decode(fine);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->Width(), 64);
    int worst = 0;
    for (size_t i = 0; i < original.Pixels().size(); ++i)
        worst = std::max(worst, std::abs(int(back->Pixels()[i]) - int(original.Pixels()[i])));
    EXPECT_LE(worst, 12);
}

TEST(Image, UndecodableBytesGiveThePlaceholderAndOneWarning) {
    int warnings = 0;
    auto previous = Log::SetSink([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    const int errorsBefore = Log::ErrorCount();
    for (std::string_view bytes : {std::string_view("not a picture"), std::string_view("\x89PNG\r\n\x1a\n broken", 16),
                                   std::string_view("\xFF\xD8\xFF", 3), std::string_view()}) {
        EXPECT_FALSE(Image::Decode(bytes));
        auto texture = Texture::FromBytes(bytes, "Broken/Picture");
        EXPECT_EQ(texture->Width(), 8);
        EXPECT_EQ(texture->Height(), 8);
    }
    Log::SetSink(previous);
    EXPECT_EQ(warnings, 1); // the same picture is named once, however often it is asked for
    EXPECT_EQ(Log::ErrorCount(), errorsBefore);
}

TEST(Texture, CountsAsLiveUntilItsLastHolderLetsGo) {
    const size_t before = Texture::LiveCount();
    auto picture = Texture::FromImage(Gradient(4, 4));
    auto target = Texture::CreateTarget(8, 8);
    EXPECT_EQ(Texture::LiveCount(), before + 2);
    auto shared = picture;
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
    image.At(0, 0)[3] = 255; // the top left pixel opaque
    auto texture = Texture::FromImage(image, {TextureWrap::Repeat, TextureFilter::Pixel, true});
    const Image back = texture->ReadPixels();
    ASSERT_EQ(back.Width(), 4);
    EXPECT_EQ(back.At(0, 0)[3], 255); // rows come back from the top
    EXPECT_EQ(back.At(0, 0)[1], 128);
    EXPECT_EQ(back.At(3, 1)[3], 128);
    EXPECT_NEAR(back.At(3, 1)[1], 128, 2); // premultiplied and back loses at most a step
}
