/*
 * Start derives both sizes from the box's scale and runs Pulse, an endless loop of two tweens and
 * a random rest.
 */
#include "game/progress/card_board_box_pulsator.h"

#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

#include <random>

namespace game {

REGISTER_COMPONENT(CardBoardBoxPulsator);

namespace {

double RandomRest(double low, double high) {
    // Its own generator: a box never changes the numbers that anything else draws.
    static std::minstd_rand random(29);
    return std::uniform_real_distribution<double>(low, high)(random);
}

} // namespace

void CardBoardBoxPulsator::Describe(engine::Fields& fields) {
    fields("normalScale", normalScale)("largeScale", largeScale);
}

void CardBoardBoxPulsator::Start() {
    // Values read through Describe are replaced here. Only x is looked at, and y follows it: a box
    // at 0.5 swells to 0.6 on both axes.
    normalScale = float(transform().LocalScale().x);
    largeScale = SWELL * normalScale;
    StartRoutine("Pulse", Pulse());
}

engine::Routine CardBoardBoxPulsator::Pulse() {
    engine::Transform& box = transform();
    for (;;) {
        const double z = box.LocalScale().z;
        engine::Tweens::Scale(box, {largeScale, largeScale, z}, SWELL_TIME).SetEase(engine::Ease::OutSine);
        co_await engine::Seconds(SWELL_TIME);
        engine::Tweens::Scale(box, {normalScale, normalScale, z}, SWELL_TIME).SetEase(engine::Ease::OutSine);
        // The rest begins together with the shrink; even the shortest, 1.0 s, outlasts the 0.137 s
        // shrink, so the tweens do not overlap.
        co_await engine::Seconds(RandomRest(MIN_REST, MAX_REST));
    }
}

void CardBoardBoxPulsator::OnDestroy() {
    // The tweens go first, or one still running could overwrite the scale restored below.
    engine::Tweens::Kill(object());
    const double z = transform().LocalScale().z;
    transform().SetLocalScale({normalScale, normalScale, z});
}

} // namespace game
