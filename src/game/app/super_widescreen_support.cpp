/*
 * When enabled, judges the screen's shape and either destroys its object, destroys only itself, or
 * keeps the object and notes that in `created`.
 */
#include "game/app/super_widescreen_support.h"

#include "engine/core/log.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace game {

REGISTER_COMPONENT(SuperWidescreenSupport);

void SuperWidescreenSupport::OnEnable() {
    const engine::Vec2 screen = engine::RenderSystem::ScreenSize();
    // The ratio is width over height: 2560 by 1080 gives about 2.37.
    switch (Decide(float(screen.x) / float(screen.y))) {
    case Outcome::RemoveObject:
        engine::SceneObject::Destroy(&object());
        break;
    case Outcome::RemoveComponent:
        engine::SceneObject::Destroy(this);
        break;
    case Outcome::Keep:
        engine::Scenes::Keep(object());
        created = true;
        engine::Log::Info("Super Widescreen detected!");
        break;
    }
}

} // namespace game
