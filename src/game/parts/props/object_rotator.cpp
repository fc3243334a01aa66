/*
 * Each frame turns the node by speed times the smoothed frame time: 15 over 0.02 s gives 0.3
 * degrees.
 */
#include "game/parts/props/object_rotator.h"

#include "engine/core/time.h"
#include "engine/scene/transform.h"

namespace game {

REGISTER_COMPONENT(ObjectRotator);

void ObjectRotator::Start() { obj = &transform(); }

void ObjectRotator::Update() {
    if (engine::Transform* node = obj) node->Rotate({0, 0, speed * engine::Time::SmoothDelta()});
}

} // namespace game
