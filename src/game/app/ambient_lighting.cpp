/*
 * Passes the colour field to the current render system on start; without such a system nothing
 * happens.
 */
#include "game/app/ambient_lighting.h"

#include "engine/render/render_system.h"

namespace game {

REGISTER_COMPONENT(AmbientLighting);

void AmbientLighting::Start() {
    if (engine::RenderSystem* render = engine::RenderSystem::Current()) render->SetAmbientLight(ambientLight);
}

} // namespace game
