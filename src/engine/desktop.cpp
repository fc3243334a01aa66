/*
 * Wires a real clock and SDL input into an engine, opens the window, then runs frames until
 * something calls Quit. The callbacks are attached after the window opens, because mapping pointer
 * positions needs its graphics device.
 */
#include "engine/desktop.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/sdl_input_source.h"
#include "engine/platform/real_clock.h"
#include "engine/render/render_system.h"

#include <SDL.h>

namespace engine {

int RunDesktop(const std::function<void(Engine&)>& start) {
    auto input = std::make_unique<SdlInputSource>();
    // Taken before the options receive ownership; valid as long as the engine keeps this source.
    SdlInputSource& events = *input;
    EngineOptions options;
    options.clock = std::make_shared<RealClock>();
    options.input = std::move(input);
    Engine engine(std::move(options));

    if (!engine.render().OpenWindow()) {
        Log::Error("No window could be opened; is there a display?");
        return 1;
    }
    GraphicsDevice* device = engine.render().Device();
    events.SetScreenMapping([device](const Vec2& windowPoint) { return device->WindowToScreen(windowPoint); });
    events.SetOtherEvents([&engine](const SDL_Event& event) {
        if (event.type == SDL_QUIT) engine.Quit();
    });

    start(engine);
    while (!engine.QuitRequested()) engine.RunFrame();
    return 0;
}

} // namespace engine
