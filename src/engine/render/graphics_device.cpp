/*
 * Owns the one open window and its OpenGL ES context, and converts between window positions, real
 * pixels and logical screen points. Open brings up SDL video, the window and the context in that
 * order and then publishes the device as current; the destructor withdraws it. A frame runs from
 * BeginFrame through the drawing to Present. The drawable size is asked of SDL anew each time, so
 * the letterbox, the point conversions and the screen reads follow a resize without stored state.
 */
#include "engine/render/graphics_device.h"

#include "engine/core/log.h"
#include "engine/render/gl.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace engine {

namespace {
GraphicsDevice* g_current = nullptr;
// Counts up both when a device opens and when it closes, so a number noted with an object stops
// matching as soon as its context goes.
uint64_t g_generation = 0;
} // namespace

std::unique_ptr<GraphicsDevice> GraphicsDevice::Open(const DisplaySettings& settings) {
    if (g_current) {
        Log::Error("A window is open already");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("No video: {}", SDL_GetError());
        return nullptr;
    }
    // The GL driver is loaded once and kept: otherwise closing the last window unloads it, and the next
    // window (a hidden one for a picture, or the next game in the tests) loads it all over again.
    static const bool driverLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    if (!driverLoaded) Log::Warn("The OpenGL driver could not be kept loaded: {}", SDL_GetError());
    IMG_Init(IMG_INIT_PNG);
    // Attributes act on windows and contexts made afterwards, so they have to be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // drawing order comes from sorting, not from a depth buffer
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    std::unique_ptr<GraphicsDevice> device(new GraphicsDevice());
    device->_settings = settings;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!settings.visible) flags |= SDL_WINDOW_HIDDEN;
    const bool sized = settings.windowSize.x > 0 && settings.windowSize.y > 0;
    device->_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       sized ? settings.windowSize.x : settings.logicalWidth,
                                       sized ? settings.windowSize.y : settings.logicalHeight, flags);
    if (!device->_window) {
        Log::Error("No window: {}", SDL_GetError());
        return nullptr;
    }
    device->_context = SDL_GL_CreateContext(device->_window);
    if (!device->_context) {
        Log::Error("No OpenGL ES 3 context: {}", SDL_GetError());
        // The half-built device is still destroyed on return; clearing the pointer keeps its
        // destructor from destroying the window twice.
        SDL_DestroyWindow(device->_window);
        device->_window = nullptr;
        return nullptr;
    }
    // Needs the context just made, which SDL leaves current; a hidden window does not wait for a
    // display.
    SDL_GL_SetSwapInterval(settings.visible ? 1 : 0);
    g_current = device.get();
    ++g_generation;
    Log::Info("Drawing with {} ({})", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return device;
}

void GraphicsDevice::SetVerticalSync(bool on) {
    if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0)
        Log::Warn("Vertical sync cannot be switched {}: {}", on ? "on" : "off", SDL_GetError());
}

// A device that failed to open was never current, so it leaves the generation alone. The context
// goes before the window it was made for.
GraphicsDevice::~GraphicsDevice() {
    if (g_current == this) {
        g_current = nullptr;
        ++g_generation; // objects of this context must not touch the next one
    }
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
}

GraphicsDevice* GraphicsDevice::Current() { return g_current; }
uint64_t GraphicsDevice::ContextGeneration() { return g_generation; }

glm::ivec2 GraphicsDevice::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return {w, h};
}

// The tighter axis sets the scale: a 1920 x 1200 drawable with a 1280 x 720 screen takes min(1.5,
// 1.67) = 1.5, giving 1920 x 1080 at (0, 60).
Rect GraphicsDevice::Letterbox(const glm::ivec2& drawable, const Vec2& logical) {
    const double scale = std::min(drawable.x / logical.x, drawable.y / logical.y);
    const double w = std::round(logical.x * scale);
    const double h = std::round(logical.y * scale);
    return {std::floor((drawable.x - w) / 2), std::floor((drawable.y - h) / 2), w, h};
}

// For a 960 x 600 window with 1920 x 1200 pixels, density is 2 and point (480, 300) becomes pixel
// (960, 600); taking off the 60-pixel bar and scaling gives (640, 360). Points over the bars are
// not clamped and fall outside the logical screen.
Vec2 GraphicsDevice::WindowToScreen(const Vec2& windowPoint) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(_window, &ww, &wh);
    const glm::ivec2 size = DrawableSize();
    const double density = ww > 0 ? double(size.x) / ww : 1.0;
    const Rect area = ScreenArea();
    const Vec2 pixel{windowPoint.x * density, size.y - windowPoint.y * density}; // from the bottom left
    return {(pixel.x - area.x) / area.width * _settings.logicalWidth,
            (pixel.y - area.y) / area.height * _settings.logicalHeight};
}

// Runs the steps of WindowToScreen backwards: (640, 360) returns to (480, 300) in that same
// window.
Vec2 GraphicsDevice::ScreenToWindow(const Vec2& screenPoint) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(_window, &ww, &wh);
    const glm::ivec2 size = DrawableSize();
    const double density = ww > 0 ? double(size.x) / ww : 1.0;
    const Rect area = ScreenArea();
    const Vec2 pixel{area.x + screenPoint.x / _settings.logicalWidth * area.width,
                     area.y + screenPoint.y / _settings.logicalHeight * area.height};
    return {pixel.x / density, (size.y - pixel.y) / density};
}

void GraphicsDevice::BeginFrame() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const glm::ivec2 size = DrawableSize();
    glViewport(0, 0, size.x, size.y);
    // The scissor test also limits glClear, so a leftover rectangle would keep the rest of the
    // window from being cleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GraphicsDevice::Present() { SDL_GL_SwapWindow(_window); }

bool GraphicsDevice::SetFullScreen(bool fullScreen) {
    if (!_window || !_settings.visible) return false; // a hidden window has no display to fill
    if (SDL_SetWindowFullscreen(_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) return true;
    Log::Warn("The window could not {} full screen: {}", fullScreen ? "go" : "leave", SDL_GetError());
    return false;
}

void GraphicsDevice::SetWindowSize(const glm::ivec2& size) {
    if (size.x <= 0 || size.y <= 0) {
        Log::Warn("A window cannot be {} x {} pixels", size.x, size.y);
        return;
    }
    SDL_SetWindowSize(_window, size.x, size.y);
}

void GraphicsDevice::Finish() { glFinish(); }

Image GraphicsDevice::ReadScreen() const { return Read(ScreenArea()); }

Image GraphicsDevice::ReadWindow() const {
    const glm::ivec2 size = DrawableSize();
    return Read({0, 0, double(size.x), double(size.y)});
}

Image GraphicsDevice::Read(const Rect& pixels) const {
    Image image(int(pixels.width), int(pixels.height));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(int(pixels.x), int(pixels.y), image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                 image.Pixels().data());
    // OpenGL returns the bottom row first, while an image keeps its top row first.
    image.FlipVertically();
    return image;
}

} // namespace engine
