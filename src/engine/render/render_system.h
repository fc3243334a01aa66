#pragma once
/// Draws the world: every enabled camera, in order of depth, sees the renderers on the layers it culls
/// for, lit by the scene's ambient light and its point lights.
///
/// The engine owns one. It opens no window by itself: the game opens one at start, while tests and
/// drive run without one and draw only when a picture is asked for. Cameras, renderers and lights add
/// themselves while enabled, so a frame walks only what can be seen. A camera leaves out the sprites and
/// meshes whose world bounds lie wholly outside its sight, so that a picture off screen (a side menu that
/// has not slid in yet) is not decoded until it comes into view.

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics_device.h"
#include "engine/render/image.h"

#include <memory>
#include <vector>

namespace engine {

class Camera;
class Light;
class Renderer;

class RenderSystem {
public:
    RenderSystem();
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    /// The current engine's, or null when no engine runs.
    static RenderSystem* Current();

    /// Opens the window (or, with `SDL_VIDEODRIVER=offscreen`, a context with no display), and from then
    /// on every frame is drawn and shown. False when there is none to be had. When a device is open
    /// already (a tool that runs several engines in turn), this engine draws with that one.
    bool OpenWindow(const DisplaySettings& settings = {});
    GraphicsDevice* Device() const { return _device; }
    /// Asks for the window to fill the display (or not). Remembered without a window, and applied to the
    /// window when one opens.
    void SetFullScreen(bool fullScreen);
    bool IsFullScreen() const { return _fullScreen; }
    /// Asks for a window of this size in real pixels, into which the logical screen is letterboxed.
    /// Remembered without a window, and applied to the window when one opens.
    void SetWindowSize(const glm::ivec2& size);
    /// The logical screen in points, with or without a window.
    static Vec2 ScreenSize() { return {1280, 720}; }

    /// Lit shaders start from this colour; white by default.
    const Color& AmbientLight() const { return _ambient; }
    void SetAmbientLight(const Color& color) { _ambient = color; }

    /// Whether the engine's draw phase draws at all (drive's bench turns it off between the frames it times).
    bool drawEveryFrame = true;
    /// The engine's draw phase. Once `OpenWindow` has opened the window it draws and shows the frame.
    /// Before that only the cameras that draw into a texture draw (a thumbnail being taken), on a hidden
    /// context opened for them; the pictures they ask for do not make later frames draw.
    void DrawPhase();
    /// Draws the world as it is now, without presenting it.
    void DrawFrame();
    /// Draws the world as it is now and reads back the whole window, letterbox bars included; opens a
    /// hidden context first if there is none.
    Image Capture();
    /// Raised after the cameras have drawn and before the frame is shown: developer widgets draw here.
    Event<> drawOverlay;

    /// Cameras in the order they draw (by depth, then by when they were enabled).
    std::vector<Camera*> Cameras() const;

    // ---- for the components
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(Light& light);
    void Remove(Light& light);

private:
    /// Draws with the current device, or opens one with `settings`.
    bool OpenDevice(const DisplaySettings& settings);
    /// A hidden context for pictures that were asked for, which does not make every frame draw.
    bool OpenHidden();
    void DrawCamera(Camera& camera);

    std::unique_ptr<GraphicsDevice> _ownDevice;
    GraphicsDevice* _device = nullptr;
    bool _showing = false; // OpenWindow was called: every frame is drawn and shown
    Color _ambient = Color::White();
    bool _fullScreen = false;
    glm::ivec2 _windowSize{0, 0}; // zero: the logical screen's
    std::vector<Camera*> _cameras;
    std::vector<Renderer*> _renderers; // creation order
    std::vector<Light*> _lights;
    DrawList _list;
};

} // namespace engine
