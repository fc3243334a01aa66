/*
 * Scrolls a texture: each update moves a stored offset by `animationVector` times the frame time
 * and copies it to the renderer's material, if there is one.
 */
#include "game/app/animated_uv.h"

#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

#include <cmath>

namespace game {

REGISTER_COMPONENT(AnimatedUV);

void AnimatedUV::Update() {
    const double delta = engine::Time::Delta();
    // The remainder keeps the offset between -1 and 1 with its sign: 0.9 + 0.3 gives 0.2.
    _textureOffset.x = std::fmod(_textureOffset.x + animationVector.x * delta, 1.0);
    _textureOffset.y = std::fmod(_textureOffset.y + animationVector.y * delta, 1.0);
    if (engine::Renderer* renderer = GetComponent<engine::Renderer>())
        renderer->material().textureOffset = _textureOffset;
}

} // namespace game
