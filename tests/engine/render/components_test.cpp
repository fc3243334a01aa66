// The render components in a live world: bounds, materials, templates, cameras and pictures.
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_fields.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_system.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace engine;

namespace {

// Encodes a one-colour picture in memory, so the tests can write their own assets.
std::string SolidPng(int w, int h, const Color& color) {
    Image image(w, h);
    image.Fill(color);
    return image.EncodePng();
}

class RenderWorld : public testing::Test {
protected:
    // The assets are written before the engine is made, as it indexes them when it starts. The log
    // sink goes in first too, so errors during the start are collected as well.
    void SetUp() override {
        assets.Write("Layers.yaml", "names: [Default, Parts, Gui]\n");
        test::LinkFonts(assets.Root());
        assets.Write("Pics/Wide.png", SolidPng(100, 50, Color(1, 0, 0)));
        assets.Write("Pics/Blue.png", SolidPng(8, 8, Color(0, 0, 1)));
        assets.Write("Materials/Shiny.yaml", "shader: Unlit\ncolor: [1, 1, 0, 1]\ntextureScale: [2, 2]\n");
        // Keeps the sink that was in place, for TearDown to put back. The lambda holds this
        // fixture's address, so it must not stay installed after the test.
        sink = Log::SetSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
        engine = std::make_unique<Engine>(EngineOptions{assets.Root()});
    }
    // The engine goes first, while errors logged on its way out can still be collected. The count
    // is reset because some tests provoke errors on purpose.
    void TearDown() override {
        engine.reset();
        Log::SetSink(sink);
        Log::ResetErrorCount();
    }

    static void ExpectBounds(const Bounds& b, const Vec3& min, const Vec3& max) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(b.min[i], min[i], 1e-9) << "min " << i;
            EXPECT_NEAR(b.max[i], max[i], 1e-9) << "max " << i;
        }
    }

    testing_support::TempAssets assets;
    std::unique_ptr<Engine> engine;
    std::vector<std::string> errors;
    Log::Sink sink;
};

} // namespace

// Bounds are worked out when asked for, from the current fields and transform, so each change
// below shows at once with no frame run and the parent inactive.
TEST_F(RenderWorld, BoundsAreRightAtOnceAlsoOnHiddenObjectsBeforeAnyFrame) {
    SceneObject& holder = SceneObject::Create("Holder");
    holder.SetActive(false);
    SceneObject& object = SceneObject::Create("Sprite", &holder.transform());
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.sprite.texture = Texture::Load("Pics/Wide");
    // 100 by 50 pixels at the default 100 pixels per unit make 1 by 0.5, centred on the pivot.
    ExpectBounds(sprite.WorldBounds(), {-0.5, -0.25, 0}, {0.5, 0.25, 0});

    object.transform().SetPosition({10, 0, 5});
    object.transform().SetLocalScale({-2, 2, 1}); // mirrored
    // The size doubles to 2 by 1 around (10, 0). The negative scale must not swap min and max.
    ExpectBounds(sprite.WorldBounds(), {9, -0.5, 5}, {11, 0.5, 5});
    sprite.sprite.pivot = {0, 0};
    // With the pivot at the lower left corner the sprite runs from 0 to 1 in its own x. Times -2
    // that is -2 to 0, and from position 10 it covers 8 to 10.
    ExpectBounds(sprite.WorldBounds(), {8, 0, 5}, {10, 1, 5});

    auto& text = object.AddComponent<TextMesh>();
    text.text = "Hi";
    const double narrow = text.WorldBounds().Size().x;
    text.text = "Hi there";
    EXPECT_GT(text.WorldBounds().Size().x, narrow * 2);
    const double row = text.WorldBounds().Size().y;
    text.text = "Hi\nthere";
    EXPECT_NEAR(text.WorldBounds().Size().y, 2 * row, 1e-9);
    text.characterSize = 2;
    // Two rows at twice the character size make four times the single row.
    EXPECT_NEAR(text.WorldBounds().Size().y, 4 * row, 1e-9);
    text.text = "\xED\x95\x9C\xEA\xB8\x80"; // two Hangul syllables
    // Length counts characters, not the six bytes that encode them.
    EXPECT_EQ(text.Length(), 2u);

    // A width limit draws a wider text smaller, about its anchor, and leaves a narrower one as it is.
    text.text = "Hi there";
    text.characterSize = 1;
    text.anchor = TextAnchor::MiddleCenter;
    const Bounds free = text.WorldBounds();
    text.maxWidth = free.Size().x; // the scale of 2 doubles what the limit allows
    ExpectBounds(text.WorldBounds(), free.min, free.max);
    // The limit is in the object's own units. A quarter of the world width, doubled by the scale,
    // allows half of it, so the text shrinks to half in both directions.
    text.maxWidth = free.Size().x / 4;
    EXPECT_NEAR(text.WorldBounds().Size().x, free.Size().x / 2, 1e-9);
    EXPECT_NEAR(text.WorldBounds().Size().y, free.Size().y / 2, 1e-9);
    EXPECT_NEAR(text.WorldBounds().Center().x, free.Center().x, 1e-9);
    text.maxWidth = 0;

    auto& line = object.AddComponent<LineRenderer>();
    line.useWorldSpace = false;
    line.positions = {{0, 0, 0}, {1, 0, 0}};
    line.startWidth = line.endWidth = 0.2;
    // The points are local: x 0 and 1 land on 10 and 8, at z 5. Half the width, 0.1, is then added
    // on every side without being scaled.
    ExpectBounds(line.WorldBounds(), {7.9, -0.1, 4.9}, {10.1, 0.1, 5.1}); // widths are in world units
}

// LoadMaterial hands out one object per name, so a change through it reaches every renderer that
// uses it. Calling material() gives a renderer a copy of its own, and later changes through it
// touch no one else.
TEST_F(RenderWorld, SharedMaterialsChangeEveryoneAnInstanceOnlyItsOwner) {
    auto shared = LoadMaterial("Materials/Shiny");
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->shader, "Unlit");
    EXPECT_EQ(shared->textureScale, Vec2(2, 2));
    EXPECT_EQ(LoadMaterial("Materials/Shiny"), shared); // one per name

    auto& a = SceneObject::Create("A").AddComponent<SpriteRenderer>();
    auto& b = SceneObject::Create("B").AddComponent<SpriteRenderer>();
    a.sharedMaterial = b.sharedMaterial = shared;
    shared->textureOffset = {0.5, 0};
    EXPECT_EQ(b.sharedMaterial->textureOffset, Vec2(0.5, 0));

    a.material().color = Color(0, 1, 0);
    EXPECT_TRUE(a.HasOwnMaterial());
    EXPECT_EQ(b.sharedMaterial->color, Color(1, 1, 0));
    EXPECT_EQ(a.material().textureOffset, Vec2(0.5, 0)); // the copy starts as the shared one was
    EXPECT_EQ(shared->color, Color(1, 1, 0));

    // A copy of a live object shows the same colours, and its own changes stay its own.
    SceneObject& copy = SceneObject::Clone(a.object());
    auto* copied = copy.GetComponent<SpriteRenderer>();
    // Read through sharedMaterial, because material() could itself make the copy that is being
    // tested.
    EXPECT_EQ(copied->sharedMaterial->color, Color(0, 1, 0));
    copied->material().color = Color(0, 0, 0);
    EXPECT_EQ(a.material().color, Color(0, 1, 0));

    // So does a run-time mesh.
    auto& strip = a.object().AddComponent<MeshRenderer>();
    strip.mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    strip.mesh->triangles = {0, 1, 2};
    // This clone carries both the sprite and the mesh renderer. Its mesh must be a separate
    // object, or moving a vertex would move it in the original too.
    auto* stripCopy = SceneObject::Clone(a.object()).GetComponent<MeshRenderer>();
    ASSERT_EQ(stripCopy->mesh->vertices.size(), 3u);
    stripCopy->mesh->vertices[1] = {5, 0, 0};
    EXPECT_EQ(strip.mesh->vertices[1], Vec3(1, 0, 0));
}

TEST_F(RenderWorld, TemplatesNameSpritesMaterialsAndTextStyles) {
    assets.Write("Parts/Sign.yaml", R"(components:
  - SpriteRenderer: {sprite: {texture: Pics/Wide, pixelsPerUnit: 50}, sortingOrder: 3, flipX: true}
  - TextMesh: {text: "Go", anchor: MiddleCenter, alignment: Right, font: Comfortaa, material: Materials/Shiny}
  - LineRenderer: {positions: [[0, 0], [1, 1]], loop: true, material: {shader: Unlit, color: "#3b2a24"}}
)");
    engine.reset(); // to index the new file
    // The old engine is reset first because a plain assignment would build the new one while the
    // old one still lived.
    engine = std::make_unique<Engine>(EngineOptions{assets.Root()});
    SceneObject* sign = Templates::Instantiate("Parts/Sign");
    ASSERT_NE(sign, nullptr) << (errors.empty() ? "" : errors.front());
    auto* sprite = sign->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->sortingOrder, 3);
    // 100 by 50 pixels at the template's 50 per unit.
    EXPECT_EQ(sprite->sprite.Size(), Vec2(2, 1));
    EXPECT_TRUE(sprite->flipX);
    auto* text = sign->GetComponent<TextMesh>();
    EXPECT_EQ(text->anchor, TextAnchor::MiddleCenter);
    EXPECT_EQ(text->alignment, TextAlignment::Right);
    // A material given by name is the shared object itself, while the line renderer's is described
    // in place and built from its fields.
    EXPECT_EQ(text->sharedMaterial, LoadMaterial("Materials/Shiny"));
    const Bounds box = text->WorldBounds();
    // The anchor alone places the box around the object's position; aligning the rows to the right
    // does not shift it.
    EXPECT_NEAR(box.Center().x, 0, 1e-9);
    EXPECT_NEAR(box.Center().y, 0, 1e-9);
    auto* line = sign->GetComponent<LineRenderer>();
    EXPECT_EQ(line->positions.size(), 2u);
    EXPECT_EQ(line->sharedMaterial->color, Color::Hex(0x3b2a24));

    // Each message gives the line of the faulty value: "Middle" stands on the third line of its
    // template, the others on the second.
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"components:\n  - SpriteRenderer: {sprite: Pics/Missing}\n", "Bad.yaml:2: no picture 'Pics/Missing'"},
        {"components:\n  - TextMesh:\n      anchor: Middle\n", "Bad.yaml:3: 'Middle' is not a text anchor"},
        {"components:\n  - MeshRenderer: {material: Materials/None}\n", "Bad.yaml:2: no material 'Materials/None'"},
        {"components:\n  - TextMesh: {font: Papyrus}\n", "Bad.yaml:2: no font 'Papyrus'"},
    };
    for (const Case& c : cases) {
        assets.Write("Parts/Bad.yaml", c.text);
        engine.reset();
        engine = std::make_unique<Engine>(EngineOptions{assets.Root()});
        // Cleared after the engine has started, so that the first error is the one from
        // Instantiate.
        errors.clear();
        EXPECT_EQ(Templates::Instantiate("Parts/Bad"), nullptr) << c.text;
        ASSERT_FALSE(errors.empty()) << c.text;
        EXPECT_NE(errors.front().find(c.expected), std::string::npos) << errors.front();
    }
}

// Nothing calls a play method: adding the component to an active object is enough to start it. At
// 60 a second, 30 frames of 1/60 s make about 30 particles due.
TEST_F(RenderWorld, ParticleSystemsPlayOnEnableAndAnswerTheirControls) {
    auto& sparks = SceneObject::Create("Sparks").AddComponent<ParticleSystem>();
    sparks.emitter.settings.rateOverTime = 60;
    engine->RunFrames(30);
    EXPECT_TRUE(sparks.IsPlaying());
    EXPECT_FALSE(sparks.WorldBounds().IsEmpty());
    sparks.SetEmissionEnabled(false);
    const size_t count = sparks.emitter.Particles().size();
    engine->RunFrames(10);
    // Switching emission off leaves the living particles alone. The count holds because none of
    // them reaches its end within these frames.
    EXPECT_EQ(sparks.emitter.Particles().size(), count);
    // Passing true also removes the particles already out, which leaves nothing alive and empty
    // bounds.
    sparks.Stop(true);
    EXPECT_FALSE(sparks.IsAlive());
    EXPECT_TRUE(sparks.WorldBounds().IsEmpty());
}

// Adds an open window to the fixture, for tests that look at drawn pixels. Without a graphics
// device the skip returns from SetUp before an engine is built, and the test body does not run.
class RenderWorldGpu : public RenderWorld {
protected:
    void SetUp() override {
        if (!test::SharedDevice()) GTEST_SKIP() << "no graphics device";
        RenderWorld::SetUp();
        ASSERT_TRUE(engine->render().OpenWindow());
    }

    // Places a picture at 8 pixels per unit and a scale of 50. The 8-pixel Pics/Blue covers 50 by
    // 50 world units, but Pics/Wide, 100 by 50 pixels, covers 625 by 312.5, which matters when
    // placing others near it.
    SpriteRenderer& Square(const char* name, const Vec3& at, const char* picture, int layer = 0) {
        SceneObject& object = SceneObject::Create(name);
        object.SetLayer(layer);
        object.transform().SetPosition(at);
        object.transform().SetLocalScale(Vec3(50));
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.sprite.texture = Texture::Load(picture);
        sprite.sprite.pixelsPerUnit = 8; // 1 unit across, 50 at this scale
        return sprite;
    }

    // The same view as MenuCameraView, but as a live component. It sees depths 0.05 to 1000 ahead
    // of z, and about 682.7 units to each side on the full screen.
    Camera& MenuCamera(const char* name, double z) {
        SceneObject& object = SceneObject::Create(name);
        object.transform().SetPosition({0, 0, z});
        auto& camera = object.AddComponent<Camera>();
        camera.projection = ProjectionKind::Orthographic;
        camera.orthographicSize = 384;
        camera.nearClip = 0.05;
        camera.farClip = 1000;
        camera.backgroundColor = Color(0, 0, 0);
        return camera;
    }
};

// A world that has not opened a window yet still draws a camera that renders into a texture, and
// only that: neither that picture nor a screenshot makes the frames after it draw the whole screen.
TEST_F(RenderWorld, ACameraDrawingIntoATextureDrawsAlsoBeforeAnyWindowIsOpen) {
    // Uses the plain fixture, as the other one opens a window, and so has to check for a device
    // itself.
    if (!test::SharedDevice()) GTEST_SKIP() << "no graphics device";
    int screensDrawn = 0;
    // The overlay is drawn once for each drawing of the whole screen, so this counts screens and
    // leaves out pictures drawn into textures.
    engine->render().drawOverlay.Subscribe([&] { ++screensDrawn; });
    SceneObject& object = SceneObject::Create("Capture");
    object.transform().SetPosition({0, 0, -200});
    auto& capture = object.AddComponent<Camera>();
    capture.projection = ProjectionKind::Orthographic;
    capture.orthographicSize = 384;
    capture.backgroundColor = Color(0, 0, 1);
    capture.targetTexture = Texture::CreateTarget(64, 36);
    engine->RunFrame();
    const Image picture = capture.targetTexture->ReadPixels();
    ASSERT_EQ(picture.Width(), 64);
    EXPECT_EQ(picture.At(32, 18)[2], 255) << "its background, drawn";
    EXPECT_EQ(screensDrawn, 0);

    capture.targetTexture.reset(); // the thumbnail is taken
    engine->RunFrames(3);
    EXPECT_EQ(screensDrawn, 0) << "frames after a thumbnail are drawn only when asked";
    EXPECT_FALSE(engine->render().Capture().IsEmpty());
    EXPECT_EQ(screensDrawn, 1);
    engine->RunFrames(3);
    EXPECT_EQ(screensDrawn, 1) << "frames after a screenshot are drawn only when asked";

    ASSERT_TRUE(engine->render().OpenWindow());
    engine->RunFrames(2);
    // One screen from the screenshot and two from these frames.
    EXPECT_EQ(screensDrawn, 3) << "with a window open, every frame is drawn";
}

TEST_F(RenderWorldGpu, ASecondCameraDrawsIntoATextureClippedByItsNearPlaneAndLayers) {
    Camera& main = MenuCamera("Main", -200);
    main.object().SetTag("MainCamera");
    Camera& capture = MenuCamera("Capture", -200);
    // The interface is at z -190 and the camera at -200, a depth of 10, which the main camera's
    // near plane of 0.05 lets through.
    capture.nearClip = 20; // keeps the interface, 10 in front, out of the picture
    // Bits 0 and 1 are the layers Default and Parts from Layers.yaml; Gui is 2.
    capture.cullingMask = Layers::MaskOf(0) | Layers::MaskOf(1);
    capture.targetTexture = Texture::CreateTarget(128, 72);
    capture.depth = -1;

    Square("Interface", {-200, 0, -190}, "Pics/Blue"); // inside the capture's near plane
    Square("Part", {200, 0, 0}, "Pics/Wide", 1);       // seen by both
    Square("Gui", {0, 200, 0}, "Pics/Blue", 2);        // a layer the capture does not draw
    EXPECT_EQ(Camera::Main(), &main);
    EXPECT_EQ(Camera::All().front(), &capture); // lower depth first

    engine->RunFrame();
    (void)engine->render().Capture();
    const Image picture = capture.targetTexture->ReadPixels();
    ASSERT_EQ(picture.Width(), 128);
    // Screen points count up from the bottom and image rows down from the top, hence the flip. For
    // (200, 0, 0) the scale is 72 / 768, so x is 64 + 18.75, pixel 82, and y 36 becomes row 35.
    auto at = [&](const Vec3& world) { // the target's pixel under a world point, from the top left
        const Vec3 p = capture.WorldToScreenPoint(world);
        const uint8_t* px = picture.At(int(p.x), picture.Height() - 1 - int(p.y));
        return std::array<int, 3>{px[0], px[1], px[2]};
    };
    EXPECT_EQ(at({200, 0, 0}), (std::array<int, 3>{255, 0, 0}));
    // Black is the background, so the square was left out of this picture.
    EXPECT_EQ(at({-200, 0, 0}), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(at({0, 200, 0}), (std::array<int, 3>{0, 0, 0}));

    // The screen shows all three.
    const std::filesystem::path file = assets.Root() / "shot.png";
    ASSERT_TRUE(Screenshot::Save(file));
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const auto shot = Image::Decode(bytes.str());
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->Width(), 1280);
    ASSERT_EQ(shot->Height(), 720);
    auto screen = [&](const Vec3& world) {
        const Vec3 p = main.WorldToScreenPoint(world);
        const uint8_t* px = shot->At(int(p.x), 719 - int(p.y));
        return std::array<int, 3>{px[0], px[1], px[2]};
    };
    // In a flat projection depth does not move a point, so z 0 finds the square that lies at z
    // -190.
    EXPECT_EQ(screen({-200, 0, 0}), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(screen({0, 200, 0}), (std::array<int, 3>{0, 0, 255}));
    // Saves the picture for a look by eye when the variable names a file. The checks above do not
    // depend on it.
    if (const char* out = std::getenv("COGWRIGHTS_LOOK_SCENE")) shot->SavePng(out);
}

TEST_F(RenderWorldGpu, APictureOutOfEveryCamerasSightIsNeitherDrawnNorDecodedUntilItComesIntoView) {
    MenuCamera("Main", -200);
    // It is 625 units wide, so its left edge is at 1000 - 312.5 = 687.5, just past the screen's
    // edge at 682.7. A slightly wider picture would already be in view.
    auto& coming = Square("Coming", {1000, 0, 0}, "Pics/Wide");  // right of the screen
    auto& framed = Square("Framed", {0, -2000, 0}, "Pics/Blue"); // below it, framed by a thumbnail
    (void)engine->render().Capture();
    // Loading a texture by name does not yet put it on the card; being drawn does.
    EXPECT_FALSE(coming.sprite.texture->IsOnCard());
    EXPECT_FALSE(framed.sprite.texture->IsOnCard());

    coming.transform().SetPosition({0, 0, 0}); // slides in
    const Image shot = engine->render().Capture();
    EXPECT_TRUE(coming.sprite.texture->IsOnCard());
    EXPECT_EQ(shot.At(640, 360)[0], 255) << "drawn the frame it comes into view";

    // The main camera still can't see this square, so only the thumbnail's own view can bring its
    // texture in. Its view is 100 units high, and the square fills the middle half.
    Camera& thumbnail = MenuCamera("Thumbnail", -200);
    thumbnail.transform().SetPosition({0, -2000, -200});
    thumbnail.orthographicSize = 50;
    thumbnail.targetTexture = Texture::CreateTarget(32, 32);
    thumbnail.depth = -1;
    (void)engine->render().Capture();
    EXPECT_TRUE(framed.sprite.texture->IsOnCard());
    EXPECT_EQ(thumbnail.targetTexture->ReadPixels().At(16, 16)[2], 255) << "the thumbnail sees what it frames";
}

TEST_F(RenderWorldGpu, SortingOrderBeatsDepthAndRunTimeMeshesFadeByVertexAlpha) {
    MenuCamera("Main", -200);
    auto& front = Square("Near", {0, 0, -10}, "Pics/Blue");
    auto& back = Square("Far", {0, 0, 10}, "Pics/Wide");
    // Without this the blue square, at depth 190 against 210, would cover the centre.
    back.sortingOrder = 1; // drawn over the nearer one

    SceneObject& strip = SceneObject::Create("Strip");
    auto& mesh = strip.AddComponent<MeshRenderer>();
    mesh.sharedMaterial = std::make_shared<Material>("Unlit");
    mesh.sortingOrder = 2;
    // A strip from x 100 to 300 whose alpha falls from 1 at the left end to 0 at the right. It
    // lies over the red picture, which reaches x 312.5.
    mesh.mesh->vertices = {{100, -20, 0}, {300, -20, 0}, {300, 20, 0}, {100, 20, 0}};
    mesh.mesh->colors = {Color(1, 1, 1, 1), Color(1, 1, 1, 0), Color(1, 1, 1, 0), Color(1, 1, 1, 1)};
    mesh.mesh->triangles = {0, 1, 2, 0, 2, 3};

    const Image shot = engine->render().Capture();
    const uint8_t* middle = shot.At(640, 360);
    // Full red and no blue: only the farther picture shows at the centre.
    EXPECT_EQ(middle[0], 255);
    EXPECT_EQ(middle[2], 0);
    (void)front;
    // Reads green, which the red picture behind has none of, so the value is the white strip's
    // alpha times 255. At x 110 alpha is 0.95, about 242; at 200 it is 0.5, about 128; at 290 it
    // is 0.05, about 13.
    auto grey = [&](double x) { return int(shot.At(int(640 + x * 720.0 / 768), 360)[1]); };
    EXPECT_GT(grey(110), 230); // opaque end
    EXPECT_LT(grey(290), 25);  // faded end
    EXPECT_NEAR(grey(200), 128, 20);
}

TEST_F(RenderWorld, AMissingPictureAtRunTimeIsAPlaceholderAndNoError) {
    auto& sprite = SceneObject::Create("Lost").AddComponent<SpriteRenderer>();
    sprite.sprite.texture = Texture::Load("Pics/NotThere");
    ASSERT_TRUE(sprite.sprite.texture);
    EXPECT_EQ(sprite.sprite.texture->Width(), 8);
    EXPECT_EQ(Texture::Load("Pics/NotThere"), sprite.sprite.texture);
    engine->RunFrames(2);
    EXPECT_TRUE(errors.empty());
}
