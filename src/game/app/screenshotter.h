#pragma once
/// Photographs the scene for a saved invention's thumbnail: through a copy of the main camera whose near
/// plane (20 units) leaves out the interface that hangs in front of it, cut to the centred 4:3 part of
/// the screen, scaled and saved as JPEG.
///
///     Screenshotter::TakeAndSaveScreenShot("3", "Thumbnails", {640, 480}, true, [this] { RemoveSavingPlane(); });
///
/// A capture spans two frames: the copy draws at the end of the next frame, then the picture is read,
/// saved, and the copy destroys itself. It belongs to the scene, so a scene change before then ends it
/// and nothing is written. `onComplete` runs once the picture is saved, and also when the save failed
/// (with a warning), so that whoever waits on it is never left waiting.

#include "engine/core/math.h"
#include "engine/render/image.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Camera;
class Texture;
} // namespace engine

namespace game {

class Screenshotter : public engine::Component {
public:
    /// The chapter maps' thumbnails, in pixels.
    static inline int MAP_THUMBNAIL_WIDTH = 320;
    static inline int MAP_THUMBNAIL_HEIGHT = 240;
    /// JPEG quality of every thumbnail: small files that still look clean at card size.
    static constexpr float THUMBNAIL_QUALITY = 70;
    /// World units in front of the capture camera that it does not draw: the interface hangs within them.
    static constexpr double CAPTURE_NEAR_CLIP = 20;

    /// A rectangle of pixels, from the bottom left.
    struct PixelRect {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const PixelRect&) const = default;
    };

    /// Starts a capture for a saved invention: `fileName` (".jpg" added unless it ends so) in `folder`,
    /// scaled to `finalImageSize` pixels. The capture camera, or null (and `onComplete` at once, with a
    /// warning) when there is no main camera to copy. `saveThroughPHPService` asks for the picture to
    /// be posted for a registered player, which the web client does.
    static engine::Camera* TakeAndSaveScreenShot(std::string fileName, std::string folder, engine::Vec2 finalImageSize,
                                                 bool saveThroughPHPService, std::function<void()> onComplete);
    /// For the developer: captures a chapter map's thumbnail into the game's pictures (see
    /// `TextureIO::SaveThumbnailEDITOR`), ".jpg" added unless the name ends in ".jpg" or ".png".
    static engine::Camera* TakeAndSaveScreenshotEDITOR(std::string fileName, engine::Vec2 finalImageSize);

    // ---- the steps of a capture
    /// A new object "ScreenShotCamera" with a camera that copies the main camera's settings and pose,
    /// then draws nothing nearer than `CAPTURE_NEAR_CLIP`. Null when there is no main camera.
    static engine::Camera* CreateScreenShotCamera();
    /// The centred 4:3 part of a screen: all of it when it is 4:3 already, its full height on a wider
    /// one. On a narrower screen, its full width and a centred band 3/4 of that high, so that it never
    /// reaches outside the screen.
    static PixelRect Get43RatioScreenRect(int screenWidth, int screenHeight);
    /// A target of the whole screen for the capture camera to draw into.
    static std::shared_ptr<engine::Texture> CreateRenderTexture(const PixelRect& screenRect);
    /// The rectangle's pixels of what the capture drew, scaled to the final size rounded down.
    static engine::Image TakeScreenShotFromRenderTexture(const engine::Texture& renderTexture,
                                                         const PixelRect& screenRect, engine::Vec2 finalImageSize);
    /// Scales by sampling the source, filtered between its four nearest pixels, at (x / width, y /
    /// height) of each target pixel counted from the bottom left: with no half-pixel offset, so the
    /// picture leans a little towards its bottom left, as the game's thumbnails always have.
    static engine::Image ScaleTexture(const engine::Image& source, int targetWidth, int targetHeight);
    /// Saves a thumbnail in the data folder; the JPEG bytes, or nothing when the write failed.
    static std::optional<std::string> SaveScreenShot(const engine::Image& screenshot, std::string fileName,
                                                     const std::string& folder);
    static std::optional<std::string> SaveScreenShotEDITOR(const engine::Image& screenshot, std::string fileName);

private:
    engine::Routine TakeScreenShot(std::string fileName, std::string folder, engine::Vec2 finalImageSize,
                                   bool saveThroughPHPService, std::function<void()> onComplete);
    engine::Routine TakeScreenShotEDITOR(std::string fileName, engine::Vec2 finalImageSize);
    /// Reads and scales what the capture camera drew, then lets the camera go.
    engine::Image Develop(const PixelRect& screenRect, engine::Vec2 finalImageSize);
    void Finish();
};

} // namespace game
