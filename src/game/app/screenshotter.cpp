/*
 * Runs each capture as a routine on the camera that takes it. The two static starters copy the
 * main camera, put this component on the copy and start a routine there, which gives the camera a
 * target, waits for the drawing, reads and scales it through Develop, saves it and calls Finish.
 * The camera's targetTexture is the state these steps share: it must be set before the wait and
 * read before Finish releases it. Rectangles count rows from the bottom and images from the top,
 * so cutting and scaling both convert between the two.
 */
#include "game/app/screenshotter.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/scene_transition_manager.h"
#include "game/app/texture_io.h"
#include "game/online/local_user_data.h"
#include "game/online/networking_phpsql.h"
#include "game/progress/progress_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

using engine::Image;
using engine::Log;

REGISTER_COMPONENT(Screenshotter);

namespace {

constexpr float ASPECT_4_3 = 4.0f / 3.0f;
// The nearest float lies slightly above 4/3, so a height that divides by 3 does not lose a pixel
// when the product is truncated: 1080 gives 1440, not 1439.
constexpr float WIDTH_PER_HEIGHT_4_3 = 1.3333334f; // the 4:3 width of one pixel of height, as a float
constexpr int BYTES_PER_PIXEL = 4;

/// Whether two floats are equal up to their own rounding.
bool Approximately(float a, float b) {
    return std::fabs(b - a) <
           std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

engine::Vec2 ScreenPixels() { return engine::RenderSystem::ScreenSize(); }

} // namespace

engine::Camera* Screenshotter::TakeAndSaveScreenShot(std::string fileName, std::string folder,
                                                     engine::Vec2 finalImageSize, bool saveThroughPHPService,
                                                     std::function<void()> onComplete) {
    engine::Camera* camera = CreateScreenShotCamera();
    if (!camera) {
        Log::Warn("No main camera to take a screenshot with");
        if (onComplete) onComplete();
        return nullptr;
    }
    // The routine belongs to the copy's own object, so each capture has a camera and a target to
    // itself.
    auto& shooter = camera->object().AddComponent<Screenshotter>();
    shooter.StartRoutine("TakeScreenShot",
                         shooter.TakeScreenShot(std::move(fileName), std::move(folder), finalImageSize,
                                                saveThroughPHPService, std::move(onComplete)));
    return camera;
}

engine::Camera* Screenshotter::TakeAndSaveScreenshotEDITOR(std::string fileName, engine::Vec2 finalImageSize) {
    engine::Camera* camera = CreateScreenShotCamera();
    if (!camera) {
        Log::Warn("No main camera to take a screenshot with");
        return nullptr;
    }
    auto& shooter = camera->object().AddComponent<Screenshotter>();
    shooter.StartRoutine("TakeScreenShotEDITOR", shooter.TakeScreenShotEDITOR(std::move(fileName), finalImageSize));
    return camera;
}

engine::Routine Screenshotter::TakeScreenShot(std::string fileName, std::string folder, engine::Vec2 finalImageSize,
                                              bool saveThroughPHPService, std::function<void()> onComplete) {
    const engine::Vec2 screen = ScreenPixels();
    const PixelRect screenRect = Get43RatioScreenRect(int(screen.x), int(screen.y));
    GetComponent<engine::Camera>()->targetTexture = CreateRenderTexture(screenRect);
    // The target must be in place before this wait, as the picture is read from what the camera
    // draws into it meanwhile.
    co_await engine::NextFrame();
    co_await engine::EndOfFrame();

    const Image picture = Develop(screenRect, finalImageSize);
    // The name goes in by value, so the ".jpg" added there does not reach the name posted below:
    // "3" is saved as "3.jpg" and posted as "3". A failed save also rules out the post, which
    // sends the bytes that the save returned.
    std::optional<std::string> jpeg = SaveScreenShot(picture, fileName, folder);
    if (!jpeg)
        Log::Warn("The screenshot {} was not saved", fileName);
    else if (saveThroughPHPService && ProgressManager::LocalUserRegistered() &&
             SceneTransitionManager::Instance().CurrentState() != GameState::Level)
        NetworkingPHPSQL::Instance().PostInventionThumbnail(LocalUserData::LocalUserDatabaseId(), fileName,
                                                            std::move(*jpeg));
    Finish();
    if (onComplete) onComplete();
}

engine::Routine Screenshotter::TakeScreenShotEDITOR(std::string fileName, engine::Vec2 finalImageSize) {
    const engine::Vec2 screen = ScreenPixels();
    const PixelRect screenRect = Get43RatioScreenRect(int(screen.x), int(screen.y));
    GetComponent<engine::Camera>()->targetTexture = CreateRenderTexture(screenRect);
    co_await engine::EndOfFrame();

    const Image picture = Develop(screenRect, finalImageSize);
    if (!SaveScreenShotEDITOR(picture, fileName)) Log::Warn("The thumbnail {} was not saved", fileName);
    Finish();
}

Image Screenshotter::Develop(const PixelRect& screenRect, engine::Vec2 finalImageSize) {
    auto* camera = GetComponent<engine::Camera>();
    Image picture = TakeScreenShotFromRenderTexture(*camera->targetTexture, screenRect, finalImageSize);
    return picture;
}

void Screenshotter::Finish() {
    // The target is released first. Destroy then takes the object that holds both the camera and
    // this component, so no later step may rely on either.
    if (auto* camera = GetComponent<engine::Camera>()) camera->targetTexture.reset();
    engine::SceneObject::Destroy(&object());
}

engine::Camera* Screenshotter::CreateScreenShotCamera() {
    const engine::Camera* main = engine::Camera::Main();
    if (!main) return nullptr;
    engine::SceneObject& object = engine::SceneObject::Create("ScreenShotCamera");
    object.SetLayer(main->object().Layer());
    object.transform().SetPositionAndRotation(main->transform().Position(), main->transform().Rotation());
    auto& camera = object.AddComponent<engine::Camera>();
    camera.projection = main->projection;
    camera.fieldOfView = main->fieldOfView;
    camera.orthographicSize = main->orthographicSize;
    camera.farClip = main->farClip;
    camera.depth = main->depth;
    camera.cullingMask = main->cullingMask;
    camera.clear = main->clear;
    camera.backgroundColor = main->backgroundColor;
    camera.viewport = main->viewport;
    // The one setting here that departs from the main camera; copying its near plane instead would
    // let the interface into the picture.
    camera.nearClip = CAPTURE_NEAR_CLIP;
    return &camera;
}

Screenshotter::PixelRect Screenshotter::Get43RatioScreenRect(int screenWidth, int screenHeight) {
    const float aspect = float(screenWidth) / float(screenHeight);
    if (Approximately(aspect, ASPECT_4_3)) return {0, 0, screenWidth, screenHeight};
    // On 1920 by 1080 the width is 1440 and the left edge (1920 - 1440) / 2 = 240. On 1366 by
    // 1024, which is not quite 4:3, the width is 1365 and the spare pixel falls on the right, as 1
    // / 2 truncates to 0.
    const int width = int(float(screenHeight) * WIDTH_PER_HEIGHT_4_3);
    if (width <= screenWidth) return {(screenWidth - width) / 2, 0, width, screenHeight};
    // Reached when the 4:3 width does not fit: 1000 by 1000 would need 1333, so the height becomes
    // 750 and the band starts at 125.
    const int height = int(float(screenWidth) / WIDTH_PER_HEIGHT_4_3);
    return {0, (screenHeight - height) / 2, screenWidth, height};
}

std::shared_ptr<engine::Texture> Screenshotter::CreateRenderTexture(const PixelRect& screenRect) {
    const engine::Vec2 screen = ScreenPixels();
    // The target is not cut to 4:3 here, because the rectangle used at reading counts in pixels of
    // the whole screen and would miss its place in a smaller target.
    return engine::Texture::CreateTarget(int(screen.x), int(screen.y), "ScreenShot");
}

Image Screenshotter::TakeScreenShotFromRenderTexture(const engine::Texture& renderTexture, const PixelRect& screenRect,
                                                     engine::Vec2 finalImageSize) {
    const Image drawn = renderTexture.ReadPixels();
    Image picture(screenRect.width, screenRect.height);
    // A drawing too small for the rectangle is not copied at all, which keeps the row copy within
    // its pixels; the picture is then scaled as it was created.
    if (drawn.Width() >= screenRect.x + screenRect.width && drawn.Height() >= screenRect.y + screenRect.height) {
        // In a drawing 1000 rows high, a rectangle with y 100 and height 700 starts at row 1000 -
        // 100 - 700 = 200 from the top.
        const int top = drawn.Height() - screenRect.y - screenRect.height; // the image's rows run from the top
        for (int row = 0; row < screenRect.height; ++row)
            std::copy_n(drawn.At(screenRect.x, top + row), size_t(screenRect.width) * BYTES_PER_PIXEL,
                        picture.At(0, row));
    }
    return ScaleTexture(picture, int(std::floor(finalImageSize.x)), int(std::floor(finalImageSize.y)));
}

Image Screenshotter::ScaleTexture(const Image& source, int targetWidth, int targetHeight) {
    Image target(std::max(targetWidth, 0), std::max(targetHeight, 0));
    // Negative sizes have become 0 above; leaving here keeps zero out of the divisions below and
    // -1 out of the clamps' upper bounds.
    if (source.IsEmpty() || target.IsEmpty()) return target;
    const int sourceWidth = source.Width(), sourceHeight = source.Height();
    // Rows of `source` from the bottom, as the sampling counts them.
    auto at = [&](int x, int yFromBottom) {
        return source.At(std::clamp(x, 0, sourceWidth - 1),
                         sourceHeight - 1 - std::clamp(yFromBottom, 0, sourceHeight - 1));
    };
    for (int y = 0; y < targetHeight; ++y) {
        const float v = (1.0f / float(sourceHeight)) * (float(sourceHeight) / float(targetHeight)) * float(y);
        const float fy = v * float(sourceHeight) - 0.5f;
        const int y0 = int(std::floor(fy));
        const float ty = fy - float(y0);
        for (int x = 0; x < targetWidth; ++x) {
            const float u = (1.0f / float(sourceWidth)) * (float(sourceWidth) / float(targetWidth)) * float(x);
            // Scaling 4 pixels to 2, x = 0 gives -0.5, so both neighbours clamp to pixel 0; x = 1
            // gives 1.5, an even mix of pixels 1 and 2.
            const float fx = u * float(sourceWidth) - 0.5f;
            const int x0 = int(std::floor(fx));
            const float tx = fx - float(x0);
            const uint8_t* a = at(x0, y0);
            const uint8_t* b = at(x0 + 1, y0);
            const uint8_t* c = at(x0, y0 + 1);
            const uint8_t* d = at(x0 + 1, y0 + 1);
            uint8_t* out = target.At(x, targetHeight - 1 - y);
            for (int channel = 0; channel < BYTES_PER_PIXEL; ++channel) {
                const float low = float(a[channel]) + (float(b[channel]) - float(a[channel])) * tx;
                const float high = float(c[channel]) + (float(d[channel]) - float(c[channel])) * tx;
                // Both weights lie between 0 and 1, so the mix stays within the range of its four
                // bytes and fits the cast.
                out[channel] = uint8_t(std::lround(low + (high - low) * ty));
            }
        }
    }
    return target;
}

std::optional<std::string> Screenshotter::SaveScreenShot(const Image& screenshot, std::string fileName,
                                                         const std::string& folder) {
    if (!EndsWith(fileName, ".jpg")) fileName += ".jpg";
    return TextureIO::SaveTexture(screenshot, fileName, folder, THUMBNAIL_QUALITY);
}

std::optional<std::string> Screenshotter::SaveScreenShotEDITOR(const Image& screenshot, std::string fileName) {
    if (!EndsWith(fileName, ".jpg") && !EndsWith(fileName, ".png")) fileName += ".jpg";
    return TextureIO::SaveThumbnailEDITOR(screenshot, fileName, THUMBNAIL_QUALITY);
}

} // namespace game
