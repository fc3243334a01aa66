#include "game/screens/pick_indicator.h"

#include "engine/animation/tweens.h"
#include "engine/scene/transform.h"

namespace game {

REGISTER_COMPONENT(PickIndicator);

void PickIndicator::Describe(engine::Fields& fields) { fields("pulseScale", pulseScale)("pulseTime", pulseTime); }

void PickIndicator::Start() {
    const engine::Vec3 size = transform().LocalScale();
    engine::Tweens::Scale(transform(), {size.x * pulseScale, size.y * pulseScale, size.z}, pulseTime)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

} // namespace game
