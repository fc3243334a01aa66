/*
 * Draws the frame rate in the overlay while the component is enabled; OnDisable removes the
 * drawing callback by the id that OnEnable kept.
 */
#include "game/app/fps_counter.h"

#include "engine/core/time.h"
#include "engine/render/render_system.h"

#include <fmt/format.h>

namespace game {

REGISTER_COMPONENT(FpsCounter);

void FpsCounter::OnEnable() {
    engine::RenderSystem* render = engine::RenderSystem::Current();
    if (!render) return;
    _subscription = render->drawOverlay.Subscribe(this, [this] {
        _gui.Begin(engine::Vec2(0), false);
        // A smoothed frame time of 0.02 s shows as "FPS: 50".
        _gui.Label(fmt::format("FPS: {:.0f}", 1.0 / engine::Time::SmoothDelta()));
        _gui.End();
    });
}

void FpsCounter::OnDisable() {
    if (engine::RenderSystem* render = engine::RenderSystem::Current()) render->drawOverlay.Unsubscribe(_subscription);
}

} // namespace game
