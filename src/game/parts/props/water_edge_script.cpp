/*
 * Advances a texture offset a little in each frame and writes it to the renderer's material.
 */
#include "game/parts/props/water_edge_script.h"

#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace game {

REGISTER_COMPONENT(waterEdgeScript);

void waterEdgeScript::Update() {
    offset1.x += texture1Speed * engine::Time::FRAME;
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    if (!renderer) return;
    engine::Material& material = renderer->material();
    material.textureOffset = offset1;
    // The material keeps the value just written; only the counter steps back, so 1.01 becomes 0.01
    // before the next addition.
    if (material.textureOffset.x > 1) offset1.x -= 1;
    if (material.textureOffset.y > 1) offset1.y -= 1;
}

} // namespace game
