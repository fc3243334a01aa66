/*
 * Draws a small developer overlay whenever the renderer raises its overlay event, from enable to
 * disable. The frame-rate counter that the button makes or destroys is held in `Settings`, so the
 * button's label follows that shared reference and not a state of the component's own.
 */
#include "game/app/build_version_gui.h"

#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/build_version_data.h"
#include "game/app/settings.h"

namespace game {

REGISTER_COMPONENT(BuildVersionGUI);

void BuildVersionGUI::OnEnable() {
    if (engine::RenderSystem* render = engine::RenderSystem::Current())
        _subscription = render->drawOverlay.Subscribe(
            this, [this] { OnGUI(engine::Input::MousePosition(), engine::Input::MouseButton(0)); });
}

void BuildVersionGUI::OnDisable() {
    if (engine::RenderSystem* render = engine::RenderSystem::Current()) render->drawOverlay.Unsubscribe(_subscription);
}

void BuildVersionGUI::OnGUI(const engine::Vec2& pointer, bool pressed) {
    _gui.Begin(pointer, pressed);
    if (Settings::BuildVersionData) _gui.Label(Settings::BuildVersionData->GetBuildData());
    if (!Settings::fpsCounter) {
        if (_gui.Button("Show FPS")) Settings::fpsCounter = engine::Templates::Instantiate(FPS_COUNTER_TEMPLATE);
    } else if (_gui.Button("Hide FPS")) {
        engine::SceneObject::Destroy(Settings::fpsCounter.Get());
        // Cleared at once, so that the next pass offers "Show FPS" again.
        Settings::fpsCounter = nullptr;
    }
    _gui.End();
}

} // namespace game
