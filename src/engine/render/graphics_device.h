#pragma once
/// The window and its OpenGL ES 3 context.
///
/// The game is laid out on a logical screen of 1280 x 720 points. The window may have any size: the
/// logical screen is letterboxed into it and drawn at the window's real pixel density. With
/// `SDL_VIDEODRIVER=offscreen` (Mesa) there is no display at all and the same code draws into memory.
/// Screen points count from the bottom left, as cameras and rays use them.

#include "engine/core/math.h"
#include "engine/render/image.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct DisplaySettings {
    std::string title = "Cogwrights";
    int logicalWidth = 1280; // points
    int logicalHeight = 720;
    bool visible = true; // a hidden window still draws (drive, tests)
    /// The window's size in real pixels when it opens; zero opens it at the logical screen's size.
    glm::ivec2 windowSize{0, 0};
};

class GraphicsDevice {
public:
    /// Opens a window and context; null, with an error logged, when the platform has neither.
    static std::unique_ptr<GraphicsDevice> Open(const DisplaySettings& settings = {});
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    /// The device whose context is current, or null. Textures and shaders live in its context.
    static GraphicsDevice* Current();
    /// Changes each time a context is made, so that objects made in an older one are not freed in a new one.
    static uint64_t ContextGeneration();

    Vec2 LogicalSize() const { return {_settings.logicalWidth, _settings.logicalHeight}; }
    /// The whole window in real pixels.
    glm::ivec2 DrawableSize() const;
    /// Where the logical screen lies in the window, in real pixels from the bottom left.
    Rect ScreenArea() const { return Letterbox(DrawableSize(), LogicalSize()); }
    /// The largest area of the logical screen's shape that fits centred in a drawable, in whole pixels.
    static Rect Letterbox(const glm::ivec2& drawable, const Vec2& logical);
    /// Real pixels per logical point (above 1 on dense screens and large windows).
    double PixelsPerPoint() const { return ScreenArea().width / _settings.logicalWidth; }
    /// A window position (window coordinates from the top left, as events give them) as a screen point.
    Vec2 WindowToScreen(const Vec2& windowPoint) const;
    /// A screen point as a window position from the top left.
    Vec2 ScreenToWindow(const Vec2& screenPoint) const;

    /// Fills the display with the window, at the display's own resolution, or gives it back its frame;
    /// false when the system refuses. The logical screen is letterboxed into whatever results.
    bool SetFullScreen(bool fullScreen);
    /// Gives the window this size in pixels (a player dragging its corner); the logical screen is
    /// letterboxed into it.
    void SetWindowSize(const glm::ivec2& size);

    /// Clears the window to black (the letterbox bars) and makes the screen the target.
    void BeginFrame();
    void Present();
    /// Whether `Present` waits for the display's refresh (on for a visible window). The frame pace is the
    /// clock's either way.
    void SetVerticalSync(bool on);
    /// Waits until everything asked of the graphics card is done (for timing).
    void Finish();
    /// The logical screen as last drawn, at real pixel size.
    Image ReadScreen() const;
    /// The whole window as last drawn, letterbox bars included: what the player sees.
    Image ReadWindow() const;

    SDL_Window* Window() const { return _window; }

private:
    GraphicsDevice() = default;
    Image Read(const Rect& pixels) const;

    DisplaySettings _settings;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

} // namespace engine
