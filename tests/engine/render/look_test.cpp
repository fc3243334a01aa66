// Draws one picture with every kind of drawing the engine offers, and checks that a full-screen sprite load
// is batched. How fast it draws is for `drive bench` to show.
#include "engine/render/camera_views.h"
#include "engine/render/dev_gui.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/line_strip.h"
#include "engine/render/material.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/render_fixture.h"
#include "engine/render/text_drawing.h"
#include "engine/render/text_layout.h"
#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace {

// Draws a disc with a soft edge. dx and dy run from -1 to 1 and are taken at pixel centres, which
// keeps the disc symmetric.
std::shared_ptr<Texture> Disc(int size) {
    Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double dx = (x + 0.5) / size * 2 - 1, dy = (y + 0.5) / size * 2 - 1;
            const double d = std::sqrt(dx * dx + dy * dy);
            uint8_t* p = image.At(x, y);
            // Red rises to 255 towards the top and green to 200 towards the left, so the sums stay
            // within a byte.
            p[0] = uint8_t(200 + 55 * (1 - dy) / 2);
            p[1] = uint8_t(120 + 80 * (1 - dx) / 2);
            p[2] = 60;
            // One pixel is 2 / size wide in these units, so the factor size / 4 spreads the fade
            // over two pixels at any size. For size 128, alpha is full once d is 1/32 inside the
            // rim; outside it the clamp gives 0.
            p[3] = uint8_t(255 * math::Clamp01((1 - d) * size / 4));
        }
    return Texture::FromImage(std::move(image), {}, "disc");
}

// Adds an upright w x h rectangle centred on c, with corners running from lower left to lower
// right and around. Each call begins a shape of its own, so joining shapes into fewer draw calls
// is left to DrawList.
void Quad(DrawList& list, const Material& m, int order, const Vec3& c, double w, double h, const Color& color) {
    list.BeginShape(m, order, c);
    const Vec3 corners[4] = {c + Vec3(-w / 2, -h / 2, 0), c + Vec3(w / 2, -h / 2, 0), c + Vec3(w / 2, h / 2, 0),
                             c + Vec3(-w / 2, h / 2, 0)};
    list.AddQuad(corners, {0, 0, 1, 1}, color);
}

void Finish(GraphicsDevice& device) { device.Finish(); }

} // namespace

class Look : public test::RenderTest {};

TEST_F(Look, ThreeFullScreenLayersAndThreeHundredSpritesTakeTwoDrawCalls) {
    // The fixture skips the test when no device opens, so the pointer isn't null here.
    GraphicsDevice& device = *test::SharedDevice();
    auto disc = Disc(128);
    Material sprite;
    sprite.mainTexture = disc;
    Material backdrop;
    DrawList list;

    auto frame = [&] {
        device.BeginFrame();
        list.Begin(test::MenuCameraView(), {}, nullptr, device.PixelsPerPoint());
        list.Clear(Color::Hex(0x8fb8c8));
        for (int layer = 0; layer < 3; ++layer)
            Quad(list, backdrop, 0, {0, 0, 300.0 - layer * 100}, 1366, 768,
                 Color(0.9f, 0.8f - layer * 0.1f, 0.6f, 0.5f));
        // Lays out 15 rows of 20, with x from -608 to 608 and y from -340 to 332. Rows are 48
        // apart but sprites are 60 high, so they overlap, and each lies 0.001 nearer in z than the
        // one before.
        for (int i = 0; i < 300; ++i)
            Quad(list, sprite, 1, {(i % 20) * 64 - 608.0, (i / 20) * 48 - 340.0, 10.0 - i * 0.001}, 60, 60,
                 Color::White());
        list.Draw();
        Finish(device);
    };
    frame(); // warms up shaders and uploads
    frame();
    // LastDrawCalls describes the second frame, which added 303 shapes with two materials.
    EXPECT_LE(list.LastDrawCalls(), 2u); // the backdrops, then one batch of sprites
}

TEST_F(Look, TextLinesParticlesAndWidgetsInOnePicture) {
    GraphicsDevice& device = *test::SharedDevice();
    DrawList list;
    device.BeginFrame();
    list.Begin(test::MenuCameraView(), {}, nullptr, device.PixelsPerPoint());
    list.Clear(Color::Hex(0xe8d7b5));

    auto font = Font::Default();
    ASSERT_TRUE(font);
    Material text("Unlit");
    TextLayout layout;
    // The five lines cover Latin, Cyrillic, Korean, Japanese and Chinese, so glyphs of several
    // scripts land in one picture.
    const char* lines[] = {"Cogwrights: wind them up!", "Заводные игрушки", "태엽 장난감", "ぜんまいのおもちゃ",
                           "发条玩具"};
    double y = 330;
    double size = 48;
    for (const char* line : lines) {
        layout.Build(*font, line, {TextAnchor::UpperLeft, TextAlignment::Left, 1});
        DrawText(list, *font, layout, math::Compose({-600, y, 0}, Quat(1, 0, 0, 0), Vec3(size)), text,
                 Color::Hex(0x3b2a24), 2);
        // Moves down by the size just drawn, before shrinking it: 330, then 330 - 62.4 = 267.6 at
        // size 36, then 220.8 at size 27.
        y -= size * 1.3;
        size *= 0.75;
    }
    layout.Build(*font, "centred\nrows", {TextAnchor::MiddleCenter, TextAlignment::Center, 1});
    DrawText(list, *font, layout, math::Compose({300, 200, 0}, Quat(1, 0, 0, 0), Vec3(30)), text, Color::Hex(0x2e5e8a),
             2);

    std::vector<Vec3> belt;
    for (int i = 0; i < 36; ++i) {
        const double a = i * 10 * math::DEG2RAD;
        // The upper half is an arc of x radius 120 around x = 260, the lower half one of radius 60
        // around x = 140, so the belt is lopsided. Points stand 10 degrees apart and end at 350,
        // so the first one isn't repeated.
        belt.push_back(
            {200 + std::cos(a) * (a < math::PI ? 120 : 60) + (a < math::PI ? 60 : -60), -150 + std::sin(a) * 60, 0});
    }
    Material line("Unlit");
    DrawLineStrip(list, belt, {12, 12, Color::Hex(0x3b2a24), Color::Hex(0xa0522d), true}, line, 1);

    ParticleEmitter sparks(7);
    sparks.settings.startSpeed = {80, 160};
    sparks.settings.startSize = {10, 20};
    sparks.settings.startLifetime = {1, 2};
    sparks.settings.rateOverTime = 200;
    sparks.settings.simulationSpace = SimulationSpace::World;
    sparks.settings.startColor = Color::Hex(0xffcc33);
    sparks.settings.endColor = Color(1, 0.3f, 0, 0);
    sparks.Play();
    const Mat4 at = math::Compose({-300, -250, 0}, Quat(1, 0, 0, 0), Vec3(1));
    // Runs one second of simulation. At 200 particles a second and lifetimes of at least a second,
    // close to 200 are there to draw.
    for (int i = 0; i < 60; ++i) sparks.Simulate(1.0 / 60, at);
    Material glow("Additive");
    glow.mainTexture = Disc(32);
    sparks.Draw(list, glow, 3);
    // The list is drawn before the widgets are built, so they come after the scene.
    list.Draw();

    DevGui gui;
    gui.Begin({100, 100}, false);
    gui.Label("Developer");
    gui.Button("Reset");
    float volume = 0.7f;
    gui.Slider("Volume", volume, 0, 1);
    gui.End();

    const Image picture = device.ReadScreen();
    EXPECT_EQ(picture.Width(), 1280);
    // Ink of the heading's first letter, near the top left.
    bool ink = false;
    // The background has red 232 and the text ink red 59, so a value below 120 means the letter
    // was really drawn. The search stops at the first such pixel.
    for (int y2 = 60; y2 < 110 && !ink; ++y2)
        for (int x = 40; x < 80 && !ink; ++x) ink = picture.At(x, y2)[0] < 120;
    EXPECT_TRUE(ink);
    // With the variable set, the picture is also saved for a person to look at; the checks above
    // don't depend on it.
    if (const char* out = std::getenv("COGWRIGHTS_LOOK")) picture.SavePng(out);
}
