// Thumbnails: the 4:3 cut, the scaling, the picture files in the data folder and a whole capture.
#include "game/app/screenshotter.h"
#include "game/app/texture_io.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/files.h"
#include "support/temp_assets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

namespace game {
namespace {

using engine::Image;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using PixelRect = Screenshotter::PixelRect;

// Copies the four channel bytes into an array, which compares as a whole and prints all channels
// when a check fails. The coordinates are not checked here, so they must lie inside the image; y
// counts from the top row.
std::array<int, 4> PixelOf(const Image& image, int x, int y) {
    const uint8_t* p = image.At(x, y);
    return {p[0], p[1], p[2], p[3]};
}

TEST(Screenshotter, CutsTheCentred43PartOfTheScreen) {
    // On a wide screen the full height is kept and the width is height * 4 / 3: 1080 gives 1440,
    // and the 480 columns left over are split evenly, so the cut starts at x = 240. A square
    // screen keeps its width instead: 1000 * 3 / 4 is 750 rows, starting at (1000 - 750) / 2 =
    // 125.
    EXPECT_EQ(Screenshotter::Get43RatioScreenRect(1920, 1080), (PixelRect{240, 0, 1440, 1080}));
    EXPECT_EQ(Screenshotter::Get43RatioScreenRect(1024, 768), (PixelRect{0, 0, 1024, 768}));
    EXPECT_EQ(Screenshotter::Get43RatioScreenRect(1280, 720), (PixelRect{160, 0, 960, 720}));
    EXPECT_EQ(Screenshotter::Get43RatioScreenRect(2400, 1080), (PixelRect{480, 0, 1440, 1080}));
    // Narrower than 4:3: a band across the whole width, never past the screen's sides.
    EXPECT_EQ(Screenshotter::Get43RatioScreenRect(1000, 1000), (PixelRect{0, 125, 1000, 750}));
}

// Sampled at x / width from the bottom left with no half-pixel offset: a 2-pixel ramp made 4 wide holds
// its first pixel twice, and the picture leans to the bottom.
TEST(Screenshotter, ScalesFilteringBetweenTheNearestPixels) {
    Image ramp(2, 1);
    ramp.Fill({1, 1, 1, 1});
    ramp.At(0, 0)[0] = 0;
    const Image wide = Screenshotter::ScaleTexture(ramp, 4, 1);
    std::vector<int> reds;
    for (int x = 0; x < 4; ++x) reds.push_back(wide.At(x, 0)[0]);
    // Output x reads the source at x / 4 * 2 - 0.5, which is -0.5, 0, 0.5 and 1. The first is held
    // at the edge pixel, the third lies halfway between 0 and 255 and rounds to 128, and the last
    // hits the second pixel exactly.
    EXPECT_THAT(reds, ElementsAre(0, 0, 128, 255));

    Image column(1, 2);
    column.Fill({0, 0, 1, 1});                   // bottom blue
    // Only three bytes are cleared, so the alpha of 255 from the fill stays.
    std::fill_n(column.At(0, 0), 3, uint8_t(0)); // top row...
    column.At(0, 0)[0] = 255;                    // ...red
    const Image tall = Screenshotter::ScaleTexture(column, 1, 4);
    // The same sampling runs upward from the bottom row, while At counts rows from the top. The
    // doubled edge pixel therefore shows up as two blue rows at y = 3 and y = 2, the blend at y =
    // 1 and pure red at y = 0.
    EXPECT_EQ(PixelOf(tall, 0, 0), (std::array<int, 4>{255, 0, 0, 255}));   // top
    EXPECT_EQ(PixelOf(tall, 0, 1), (std::array<int, 4>{128, 0, 128, 255})); // between
    EXPECT_EQ(PixelOf(tall, 0, 2), (std::array<int, 4>{0, 0, 255, 255}));
    EXPECT_EQ(PixelOf(tall, 0, 3), (std::array<int, 4>{0, 0, 255, 255})); // bottom

    EXPECT_EQ(Screenshotter::ScaleTexture(Image(960, 720), 640, 480).Width(), 640);
    // An empty source has no pixels to sample, yet the result still has the size asked for.
    EXPECT_TRUE(Screenshotter::ScaleTexture(Image(), 640, 480).Width() == 640);
}

class TextureFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown has to put the earlier one back before the
        // fixture is destroyed.
        _sink = engine::Log::SetSink([this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
        picture.Fill({0.2f, 0.6f, 0.9f, 1});
    }
    void TearDown() override { engine::Log::SetSink(_sink); }

    testing_support::TempAssets temp;
    // Declared after temp because it is built from temp's options; members are destroyed in
    // reverse, so the engine also goes before the folder it works on.
    engine::Engine engine{temp.Options()};
    Image picture{64, 48};
    std::vector<std::string> lines;

private:
    engine::Log::Sink _sink;
};

TEST_F(TextureFilesTest, SavesLoadsRenamesAndDeletesPictures) {
    // A name without an extension gets .jpg added, and the call hands back the encoded bytes,
    // which must equal the file's content.
    const auto bytes = Screenshotter::SaveScreenShot(picture, "3", "Thumbnails");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, picture.EncodeJpeg(70)); // quality 70, the standard tables at 60 percent
    EXPECT_EQ(engine.files().Read("Thumbnails/3.jpg"), *bytes);
    ASSERT_TRUE(Screenshotter::SaveScreenShot(picture, "4.jpg", "Thumbnails")); // not made "4.jpg.jpg"
    EXPECT_TRUE(TextureIO::TextureExists("4.jpg", "Thumbnails"));
    EXPECT_FALSE(TextureIO::TextureExists("4.jpg.jpg", "Thumbnails"));

    // The 640 by 480 passed here does not scale a picture that loads.
    const auto texture = TextureIO::LoadTexture("3.jpg", "Thumbnails", 640, 480);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 64); // the picture's own size
    EXPECT_EQ(texture->Height(), 48);
    EXPECT_FALSE(texture->Settings().mipmaps);

    TextureIO::RenameTexture("3.jpg", "4.jpg", "Thumbnails"); // the new name is taken: nothing
    TextureIO::RenameTexture("9.jpg", "5.jpg", "Thumbnails"); // nothing to rename
    // Comparing the whole listing shows both that 3.jpg and 4.jpg are still there and that no
    // 5.jpg was made.
    EXPECT_EQ(engine.files().List("Thumbnails"), (std::vector<std::string>{"3.jpg", "4.jpg"}));
    TextureIO::RenameTexture("3.jpg", "7_3.jpg", "Thumbnails");
    EXPECT_EQ(engine.files().List("Thumbnails"), (std::vector<std::string>{"4.jpg", "7_3.jpg"}));

    ASSERT_TRUE(TextureIO::SaveTexture(picture, "top.jpg", "", 70));
    TextureIO::DeleteTexture("top.jpg", ""); // the data folder itself
    TextureIO::DeleteTexture("4.jpg", "Thumbnails");
    EXPECT_FALSE(engine.files().Exists("top.jpg"));
    EXPECT_EQ(engine.files().List("Thumbnails"), std::vector<std::string>{"7_3.jpg"});
}

TEST_F(TextureFilesTest, NamesFromOutsideCannotLeaveTheDataFolder) {
    // From Thumbnails, two steps up lead to the parent of the data folder, which is exactly where
    // the check on the disk below looks for the file.
    EXPECT_FALSE(TextureIO::SaveTexture(picture, "../../escaped.jpg", "Thumbnails", 70));
    EXPECT_FALSE(TextureIO::TextureExists("../x.jpg", "Thumbnails"));
    EXPECT_FALSE(TextureIO::LoadTexture("missing.jpg", "Thumbnails", 640, 480));
    EXPECT_FALSE(std::filesystem::exists(temp.DataFolder().parent_path() / "escaped.jpg"));
    EXPECT_FALSE(TextureIO::SaveThumbnailEDITOR(picture, "../Level01_01.jpg", 70));
    // The fraction is dropped, not rounded, and the result is held between 1 and 100.
    EXPECT_EQ(TextureIO::JpegQuality(70.9f), 70);
    EXPECT_EQ(TextureIO::JpegQuality(0), 1);
    EXPECT_EQ(TextureIO::JpegQuality(250), 100);
}

class CaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Checked before anything else is built, so a machine without a graphics device skips
        // these tests instead of failing them.
        if (!engine::test::SharedDevice()) GTEST_SKIP() << "no graphics device";
        // Installed before the engine is made, so lines also holds whatever the engine logs while
        // starting.
        _sink = engine::Log::SetSink([this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
        engine = std::make_unique<engine::Engine>(temp.Options());
        ASSERT_TRUE(engine->render().OpenWindow());
        engine::SceneObject& object = engine::SceneObject::Create("Main Camera");
        object.SetTag("MainCamera");
        object.transform().SetPosition({0, 2.3, -985});
        auto& camera = object.AddComponent<engine::Camera>();
        // The angle and the red background are settings the tests look for later: the first on the
        // capture camera, the second in the saved picture. With no other object in the scene, the
        // background fills the whole image.
        camera.fieldOfView = 1;
        camera.backgroundColor = {1, 0, 0, 1};
    }
    void TearDown() override {
        // The engine goes first, while the sink and the list it writes to are still in place.
        engine.reset();
        engine::Log::SetSink(_sink);
    }

    testing_support::TempAssets temp;
    std::unique_ptr<engine::Engine> engine;
    std::vector<std::string> lines;

private:
    engine::Log::Sink _sink;
};

TEST_F(CaptureTest, PhotographsTheSceneThroughACopyOfTheMainCameraAndCleansUp) {
    // A counter rather than a flag, so a callback that runs twice would show.
    int completed = 0;
    engine::Camera* camera =
        Screenshotter::TakeAndSaveScreenShot("3", "Thumbnails", {640, 480}, false, [&] { ++completed; });
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->object().Name(), "ScreenShotCamera");
    EXPECT_EQ(camera->nearClip, Screenshotter::CAPTURE_NEAR_CLIP);
    EXPECT_EQ(camera->fieldOfView, 1);
    // The raw camera pointer must not be used once the capture has cleaned up. This reference
    // turns false when its object is destroyed, so it can still be asked afterwards.
    const engine::Ref<engine::SceneObject> shooter(&camera->object());

    EXPECT_EQ(completed, 0); // it draws at the end of the next frame
    engine->RunFrame();
    EXPECT_EQ(completed, 1);
    engine->RunFrame();
    EXPECT_FALSE(shooter); // the capture camera is gone
    const auto bytes = engine->files().Read("Thumbnails/3.jpg");
    ASSERT_TRUE(bytes);
    const auto picture = Image::Decode(*bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 640);
    EXPECT_EQ(picture->Height(), 480);
    // JPEG is lossy, so the centre pixel is held to bounds near pure red instead of exact values.
    const uint8_t* middle = picture->At(320, 240);
    EXPECT_GT(middle[0], 240); // the camera's red background
    EXPECT_LT(middle[1], 16);
    // Messages of every level are collected, so even an informational line from start-up or the
    // capture would fail this.
    EXPECT_TRUE(lines.empty());
}

// A save that fails still ends the capture and tells the caller, so that no "Saving..." plane stays.
TEST_F(CaptureTest, AFailedSaveIsLoggedAndStillCompletes) {
    int completed = 0;
    // The folder ".." leads out of the data folder, so the save is refused. The capture still
    // starts and returns its camera, because the picture is written only after it is drawn.
    ASSERT_TRUE(Screenshotter::TakeAndSaveScreenShot("3", "..", {640, 480}, true, [&] { ++completed; }));
    // More frames than a capture needs, so the count of 1 also shows that the callback is not
    // repeated after a failure.
    engine->RunFrames(3);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(engine::SceneObject::Find("ScreenShotCamera") == nullptr);
    EXPECT_THAT(lines, testing::Contains(HasSubstr("The screenshot 3 was not saved")));
}

} // namespace
} // namespace game
