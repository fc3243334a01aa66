/*
 * Sets two endless tweens going when the marker starts: one swells its scale and lets it shrink
 * back, the other turns it about z and back.
 */
#include "game/screens/pick_indicator.h"

#include "engine/animation/tweens.h"
#include "engine/scene/transform.h"
#include "game/app/random_pool.h"

namespace game {

REGISTER_COMPONENT(PickIndicator);

void PickIndicator::Describe(engine::Fields& fields) { fields("deformRotation", deformRotation); }

void PickIndicator::Start() {
    if (RandomPool(3).GetRandomNumber() == 1) deformRotation = -deformRotation;
    const engine::Vec3 originalScale = transform().LocalScale();
    engine::Tweens::Scale(transform(), originalScale * PULSE_SCALE, PULSE_TIME)
        .SetEase(engine::Ease::OutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
    // The sway runs between the ring's starting angle and that angle plus deformRotation: from 10
    // degrees to 160, or to -140 with the sign flipped.
    const engine::Vec3 turned = transform().LocalEuler() + engine::Vec3(0, 0, deformRotation);
    engine::Tweens::RotateLocal(transform(), turned, SWAY_TIME, engine::RotateMode::Beyond360)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

} // namespace game
