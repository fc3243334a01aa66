/*
 * Eases each background layer every frame toward its start position shifted by the tilt, measuring
 * from the origins that Start recorded under the same index.
 */
#include "game/screens/parallax.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

#include <algorithm>
#include <cmath>

namespace game {

REGISTER_COMPONENT(Parallax);

void Parallax::Describe(engine::Fields& fields) { fields("parallaxParents", parallaxParents)("restraint", restraint); }

void Parallax::Start() {
    _origins.clear();
    // An empty slot still gets an origin, so that index i means the same layer in both lists.
    for (const auto& layer : parallaxParents)
        _origins.push_back(layer ? layer->transform().Position() : engine::Vec3(0));
}

void Parallax::Update() {
    const engine::Vec3 tilt = engine::Input::Acceleration();
    const engine::Vec3 input(tilt.x, tilt.y, 0);
    // A frame of 0.016 s covers 0.064 of the remaining way; from 0.25 s on the clamp holds the
    // share at 1, so a long frame cannot overshoot.
    const double share = std::clamp(engine::Time::Delta() * FOLLOW_RATE, 0.0, 1.0);
    for (size_t i = 0; i < parallaxParents.size() && i < _origins.size(); ++i) {
        if (!parallaxParents[i]) continue;
        engine::Transform& layer = parallaxParents[i]->transform();
        const engine::Vec3& origin = _origins[i];
        engine::Vec3 at = layer.Position() + (origin + input - layer.Position()) * share;
        at.x = std::clamp(at.x, origin.x - std::abs(restraint.x), origin.x + std::abs(restraint.x));
        at.y = std::clamp(at.y, origin.y - std::abs(restraint.y), origin.y + std::abs(restraint.y));
        layer.SetPosition(at);
    }
}

} // namespace game
