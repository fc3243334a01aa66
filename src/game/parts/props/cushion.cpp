/*
 * Start measures the gap between top and base once, and Update turns the present gap into a share
 * of it that sets the picture's height and width. Where a child is missing or that first gap is
 * zero, the picture is left alone.
 */
#include "game/parts/props/cushion.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(Cushion);

void Cushion::Start() {
    _transform = &transform();
    _graphics = _transform->Find("CushionPivot");
    _base = _transform->Find("Base");
    _movingPart = _transform->Find("MovingPart");
    if (!_graphics || !_base || !_movingPart) {
        engine::Log::Error("Cushion {} lacks its Base, MovingPart or CushionPivot", object().Name());
        return;
    }
    _initialGraphicsScale = _graphics->LocalScale();
    _maxDistance = float(glm::distance(_movingPart->Position(), _base->Position()));
}

void Cushion::Update() {
    if (!_movingPart || !_movingPart->hasChanged || _maxDistance <= 0) return;
    const float distance = float(glm::distance(_movingPart->Position(), _base->Position()));
    _currentDistance = std::clamp(distance / _maxDistance, 0.0f, 1.0f);
    // With the top halfway down, the share 0.5 is raised to 0.8, and the picture widens by (1 -
    // 0.8) * 0.3 = 0.06.
    _scaleModifier = std::max(_currentDistance, MIN_HEIGHT);
    const engine::Vec3 scale = _graphics->LocalScale();
    _graphics->SetLocalScale({_initialGraphicsScale.x + (1 - _scaleModifier) * WIDENING, _scaleModifier, scale.z});
}

} // namespace game
