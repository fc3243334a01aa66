#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/render_fixture.h"
#include "engine/render/texture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

CameraView OrthoView(double width, double height) {
    CameraView view;
    view.projection = ProjectionKind::Orthographic;
    view.orthographicSize = height / 2;
    view.position = {0, 0, -10};
    view.nearClip = 0.1;
    view.farClip = 100;
    view.pixelRect = {0, 0, width, height};
    return view;
}

void AddSquare(DrawList& list, const Material& material, int order, Vec3 center, double half, Color color) {
    list.BeginShape(material, order, center);
    const Vec3 corners[4] = {center + Vec3(-half, -half, 0), center + Vec3(half, -half, 0),
                             center + Vec3(half, half, 0), center + Vec3(-half, half, 0)};
    list.AddQuad(corners, {0, 0, 1, 1}, color);
}

} // namespace

TEST(DrawOrder, SortingOrderThenFarToNearThenAddedOrder) {
    DrawList list;
    list.Begin(OrthoView(64, 64), {});
    Material m;
    AddSquare(list, m, 0, {0, 0, 5}, 1, Color::White());     // 0: far
    AddSquare(list, m, 0, {0, 0, 1}, 1, Color::White());     // 1: near
    AddSquare(list, m, -1, {0, 0, 0}, 1, Color::White());    // 2: lower order beats depth
    AddSquare(list, m, 0, {0, 0, 1}, 1, Color::White());     // 3: ties keep the order added
    AddSquare(list, m, 0, {0, 0, 1.001}, 1, Color::White()); // 4: a tiny z gap still counts
    EXPECT_EQ(list.DrawingOrder(), (std::vector<size_t>{2, 0, 4, 1, 3}));
}

class DrawListGpu : public test::RenderTest {};

TEST_F(DrawListGpu, DrawsInOrderBatchesAlikeShapesAndClipsAtTheFarPlane) {
    auto target = Texture::CreateTarget(64, 64, "target");
    DrawList list;
    CameraView view = OrthoView(64, 64);
    list.Begin(view, {}, target.get());
    list.Clear(Color::Black());
    Material unlit("Unlit");
    AddSquare(list, unlit, 0, {0, 0, 1}, 16, Color(0, 0, 1));    // blue, near: drawn last, on top
    AddSquare(list, unlit, 0, {0, 0, 2}, 24, Color(1, 0, 0));    // red, farther, bigger
    AddSquare(list, unlit, 0, {29, 29, 200}, 3, Color(0, 1, 0)); // beyond the far plane
    list.Draw();
    EXPECT_EQ(list.LastDrawCalls(), 1u);

    const Image pixels = target->ReadPixels();
    auto at = [&](int x, int y) { // from the top left
        const uint8_t* p = pixels.At(x, y);
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(at(32, 32), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(at(32, 12), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(at(2, 2), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(at(61, 3), (std::array<int, 3>{0, 0, 0})); // the clipped green square
}

namespace {

// Draws one white-or-textured square over the whole 64 x 64 target and reads the result.
Image DrawFull(const Material& material, const Lighting& lighting = {}) {
    auto target = Texture::CreateTarget(64, 64);
    DrawList list;
    list.Begin(OrthoView(64, 64), lighting, target.get());
    list.Clear(Color::Black());
    AddSquare(list, material, 0, {0, 0, 0}, 32, Color::White());
    list.Draw();
    return target->ReadPixels();
}

} // namespace

TEST_F(DrawListGpu, TextureOffsetAndScaleRepeatThePicture) {
    Image stripes(2, 1);
    stripes.At(0, 0)[0] = 255; // red, then green
    stripes.At(1, 0)[1] = 255;
    stripes.At(0, 0)[3] = stripes.At(1, 0)[3] = 255;
    Material m("Unlit");
    m.mainTexture = Texture::FromImage(stripes, {TextureWrap::Repeat, TextureFilter::Pixel, true});

    auto red = [](const Image& image, int x) { return image.At(x, 32)[0] > 200; };
    Image plain = DrawFull(m);
    EXPECT_TRUE(red(plain, 8));
    EXPECT_FALSE(red(plain, 56));

    m.textureOffset = {0.5, 0}; // scrolled half a picture: the colours swap sides
    Image scrolled = DrawFull(m);
    EXPECT_FALSE(red(scrolled, 8));
    EXPECT_TRUE(red(scrolled, 56));

    m.textureOffset = {0, 0};
    m.textureScale = {2, 1}; // twice across: red, green, red, green
    Image repeated = DrawFull(m);
    const bool expected[] = {true, false, true, false};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(red(repeated, 8 + 16 * i), expected[i]) << i;
}

TEST_F(DrawListGpu, OverlayAndLightsChangeLitSurfaces) {
    Material painted;                                // the lit shader
    EXPECT_EQ(DrawFull(painted).At(32, 32)[0], 255); // white light leaves it as painted

    Image grey(1, 1);
    grey.Fill(Color(0.5f, 0.5f, 0.5f));
    painted.overlayTexture = Texture::FromImage(grey);
    EXPECT_NEAR(DrawFull(painted).At(32, 32)[0], 128, 2);
    painted.overlayTexture = nullptr;

    Lighting dusk;
    dusk.ambient = Color(0.2f, 0.2f, 0.2f);
    dusk.lights.push_back({{-32, 0, -1}, Color::White(), 1, 32}); // at the left edge, reaching the middle
    const Image lit = DrawFull(painted, dusk);
    EXPECT_GT(lit.At(1, 32)[0], 240);      // by the light
    EXPECT_NEAR(lit.At(48, 32)[0], 51, 2); // out of its reach: ambient only

    // A light reaches as far in depth as across: a surface far behind it, such as a background layer,
    // stays unlit where the light stands right in front of it.
    Lighting inFront;
    inFront.ambient = dusk.ambient;
    inFront.lights.push_back({{0, 0, -40}, Color::White(), 1, 32});
    EXPECT_NEAR(DrawFull(painted, inFront).At(32, 32)[0], 51, 2);
}

TEST_F(DrawListGpu, ALightReachesEveryBatchThatComesWithinItsRange) {
    // Far from the origin, so that world and camera-relative places differ.
    CameraView view = OrthoView(64, 64);
    view.position = {500, 300, -10};
    const Vec3 middle(500, 300, 0);
    Lighting dusk;
    dusk.ambient = Color(0.2f, 0.2f, 0.2f);
    dusk.lights.push_back({middle + Vec3(0, 0, -1), Color::White(), 1, 8});

    auto target = Texture::CreateTarget(64, 64);
    DrawList list;
    list.Begin(view, dusk, target.get());
    list.Clear(Color::Black());
    Material painted;
    AddSquare(list, painted, 0, middle + Vec3(-26, 26, 0), 4, Color::White()); // top left, out of reach
    AddSquare(list, painted, 0, middle, 20, Color::White()); // every corner out of reach, the middle lit
    list.Draw();
    EXPECT_EQ(list.LastDrawCalls(), 1u);

    const Image pixels = target->ReadPixels(); // from the top left
    EXPECT_GT(pixels.At(32, 32)[0], 230);
    EXPECT_NEAR(pixels.At(16, 16)[0], 51, 2); // the big square's corner: ambient only
    EXPECT_NEAR(pixels.At(6, 6)[0], 51, 2);
}

TEST_F(DrawListGpu, APictureNearItsOwnSizeKeepsItsDetailAndAShrunkenOneItsMipmaps) {
    // Red and green columns a texel wide: averaged, as in every mipmap, they are one dull colour.
    auto stripes = [](int width) {
        Image image(width, 2);
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < 2; ++y) {
                image.At(x, y)[x % 2] = 255;
                image.At(x, y)[3] = 255;
            }
        return Texture::FromImage(image, {TextureWrap::Clamp, TextureFilter::Smooth, true});
    };
    auto reddest = [](const Image& image) {
        int most = 0;
        for (int x = 0; x < 64; ++x) most = std::max(most, int(image.At(x, 32)[0]));
        return most;
    };
    Material unlit("Unlit");
    unlit.mainTexture = stripes(96); // a texel and a half a pixel: the stripes still show
    EXPECT_GT(reddest(DrawFull(unlit)), 180);
    unlit.mainTexture = stripes(192); // three texels a pixel: sampled from the mipmaps, without shimmer
    EXPECT_LT(reddest(DrawFull(unlit)), 160);
}

TEST_F(DrawListGpu, WhatAnOpaqueGroundHidesIsLeftOutAndAllElseLooksTheSame) {
    // A ground: its lower half opaque green, its upper half see-through, drawn over red.
    auto ground = [](int opaqueRows) {
        Image image(8, 8);
        for (int y = 8 - opaqueRows; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                image.At(x, y)[1] = 255;
                image.At(x, y)[3] = 255;
            }
        return Texture::FromImage(image, {TextureWrap::Clamp, TextureFilter::Smooth, false});
    };
    auto target = Texture::CreateTarget(64, 64);
    auto draw = [&](const std::shared_ptr<Texture>& picture) {
        DrawList list;
        list.Begin(OrthoView(64, 64), {}, target.get());
        list.Clear(Color::Black());
        Material behind("Unlit"), front("Unlit");
        front.mainTexture = picture;
        AddSquare(list, behind, 0, {0, 0, 2}, 32, Color(1, 0, 0));
        AddSquare(list, front, 0, {0, 0, 1}, 32, Color::White());
        list.Draw();
        return list.LastDrawCalls();
    };
    const auto halfOpaque = ground(4);
    for (int drawing = 0; drawing < 2; ++drawing) { // the second knows what the card holds
        draw(halfOpaque);
        const Image pixels = target->ReadPixels();
        for (int y = 0; y < 64; ++y) { // red shows through wherever the ground is not wholly opaque
            const uint8_t* p = pixels.At(32, y);
            EXPECT_NEAR(p[0] + p[1], 255, 3) << "row " << y << " drawing " << drawing;
        }
        EXPECT_EQ(pixels.At(32, 63)[1], 255);
        EXPECT_EQ(pixels.At(32, 0)[0], 255);
    }
    const auto opaque = ground(8);
    draw(opaque);
    EXPECT_EQ(draw(opaque), 1u); // once it is known to be opaque, nothing of the red is left to see
    EXPECT_EQ(target->ReadPixels().At(32, 0)[1], 255);
}

TEST_F(DrawListGpu, AMaterialsNumbersReachItsShader) {
    Material light("Logo/Gradient"); // full at the height _Start, gone at the distance of _End
    light.SetFloat("_Start", 16);    // a quarter from the top of the 64 high view
    light.SetFloat("_End", 32);
    const Image high = DrawFull(light);
    auto red = [](const Image& image, int yFromTop) { return int(image.At(32, yFromTop)[0]); };
    EXPECT_GT(red(high, 16), 240);
    EXPECT_LT(red(high, 60), 16);

    light.SetFloat("_Start", -16); // moved down: the light follows
    const Image low = DrawFull(light);
    EXPECT_LT(red(low, 16), 128);
    EXPECT_GT(red(low, 48), 240);
    EXPECT_EQ(light.GetFloat("_End"), 32);
    EXPECT_EQ(light.GetFloat("_Missing", 7), 7);
}

TEST_F(DrawListGpu, OnlyWhatCoversEverythingIsDrawnWithoutBlending) {
    // Left half opaque green, right half see-through; on the card only once drawn, and only then known.
    Image picture(2, 1);
    picture.At(0, 0)[1] = picture.At(0, 0)[3] = 255;
    auto halfSeen = Texture::FromImage(picture, {TextureWrap::Clamp, TextureFilter::Pixel, false});
    auto green = Texture::FromImage(Image(1, 1), {TextureWrap::Clamp, TextureFilter::Pixel, false});
    green->EditPixels().Fill(Color(0, 1, 0));
    EXPECT_FALSE(green->IsOpaque());

    struct Case {
        const char* what;
        std::string shader;
        std::shared_ptr<Texture> texture;
        float tintAlpha;
        std::array<int, 2> left, right; // red and green at x 16 and x 48, over red
    } cases[] = {
        {"opaque picture, opaque tint", "Unlit", green, 1, {0, 255}, {0, 255}},
        {"opaque picture, faded tint", "Unlit", green, 0.5f, {128, 128}, {128, 128}},
        {"see-through half", "Sprite", halfSeen, 1, {0, 255}, {255, 0}},
        {"a shader that sets its own alpha", "Logo/Gradient", green, 1, {255, 0}, {255, 0}},
    };
    auto target = Texture::CreateTarget(64, 64);
    for (const Case& c : cases) {
        Material material(c.shader);
        material.mainTexture = c.texture;
        if (c.shader == "Logo/Gradient") material.SetFloat("_End", 0.001f); // gone a hair off its line
        for (int drawing = 0; drawing < 2; ++drawing) {                     // the second knows what the card holds
            DrawList list;
            list.Begin(OrthoView(64, 64), {}, target.get());
            list.Clear(Color(1, 0, 0));
            AddSquare(list, material, 0, {0, 0, 0}, 32, Color(1, 1, 1, c.tintAlpha));
            list.Draw();
            const Image pixels = target->ReadPixels();
            for (auto [x, expected] : {std::pair{16, c.left}, std::pair{48, c.right}}) {
                EXPECT_NEAR(pixels.At(x, 20)[0], expected[0], 2) << c.what << " x " << x << " drawing " << drawing;
                EXPECT_NEAR(pixels.At(x, 20)[1], expected[1], 2) << c.what << " x " << x << " drawing " << drawing;
            }
        }
    }
    EXPECT_TRUE(green->IsOpaque());
    EXPECT_FALSE(halfSeen->IsOpaque());
    EXPECT_FALSE(target->IsOpaque());

    // A picture made see-through is blended in the very frame that first shows it.
    green->EditPixels().Fill(Color(0, 0, 0, 0));
    DrawList list;
    list.Begin(OrthoView(64, 64), {}, target.get());
    list.Clear(Color(1, 0, 0));
    Material unlit("Unlit");
    unlit.mainTexture = green;
    AddSquare(list, unlit, 0, {0, 0, 0}, 32, Color::White());
    list.Draw();
    EXPECT_EQ(target->ReadPixels().At(32, 32)[0], 255);
}

TEST_F(DrawListGpu, ASmallMipmappedPictureBesideAPointLightDrawsItsPictureOnTheScreen) {
    // A particle: a soft dot in a picture sampled as materials sample theirs (repeating, mipmapped), drawn
    // far smaller than its texels onto the screen itself, whose pixels have no alpha, unlike a target's.
    // Both sides that are powers of two and one that is not, with and without a point light beside it.
    auto dot = [](int side) {
        Image image(side, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const double dx = (x + 0.5) / side * 2 - 1, dy = (y + 0.5) / side * 2 - 1;
                uint8_t* p = image.At(x, y);
                p[0] = p[1] = p[2] = 255;
                p[3] = uint8_t(255 * math::Clamp01(1 - std::sqrt(dx * dx + dy * dy)));
            }
        return image;
    };
    GraphicsDevice& device = *test::SharedDevice();
    const glm::ivec2 window = device.DrawableSize();
    for (int side : {128, 64, 62}) {
        Material sprite("Sprite");
        sprite.mainTexture = Texture::FromImage(dot(side));
        for (bool lit : {false, true}) {
            Lighting lighting;
            if (lit) lighting.lights.push_back({{-4, 0, -1}, Color::White(), 0.6f, 16});
            DrawList list;
            list.Begin(OrthoView(64, 64), lighting, nullptr, 1);
            list.Clear(Color::Black());
            AddSquare(list, sprite, 0, {0, 0, 0}, 6, Color::White());
            list.Draw();
            const Image pixels = device.ReadWindow();
            auto red = [&](int x, int yFromTop) { return int(pixels.At(x, window.y - 64 + yFromTop)[0]); };
            const std::string what = std::to_string(side) + (lit ? " lit" : " unlit");
            EXPECT_GT(red(32, 32), 150) << what;                       // the middle of the dot
            for (auto [x, y] : {std::pair{27, 27}, std::pair{36, 36}}) // its square's corners: see-through
                EXPECT_LT(red(x, y), 40) << what << " at " << x << ", " << y;
            EXPECT_EQ(red(20, 32), 0) << what; // beside the square
        }
    }
}
