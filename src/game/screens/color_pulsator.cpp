/*
 * Tweens the colour of the object's sprite or text to STRONG once, then swings it between STRONG
 * and PALE without end. Start sets up both tweens, which read and write the colour through Get and
 * Set.
 */
#include "game/screens/color_pulsator.h"

#include "engine/animation/tweens.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"

namespace game {

REGISTER_COMPONENT(ColorPulsator);

engine::Color ColorPulsator::Get() const {
    if (auto* sprite = object().GetComponent<engine::SpriteRenderer>()) return sprite->color;
    if (auto* text = object().GetComponent<engine::TextMesh>()) return text->color;
    return engine::Color::White();
}

void ColorPulsator::Set(const engine::Color& color) {
    if (auto* sprite = object().GetComponent<engine::SpriteRenderer>()) sprite->color = color;
    if (auto* text = object().GetComponent<engine::TextMesh>()) text->color = color;
}

void ColorPulsator::Start() {
    // The callbacks hold a Ref instead of `this`, so a tween that outlives the component does
    // nothing to it.
    engine::Ref<ColorPulsator> self(this);
    const auto get = [self] { return self ? self->Get() : engine::Color::White(); };
    const auto set = [self](const engine::Color& color) {
        if (self) self->Set(color);
    };
    // This first leg starts from whatever colour the object has. The endless yoyo waits for it to
    // finish, so that it turns at STRONG and not at the initial colour.
    engine::Tweens::To(*this, get, set, STRONG, PULSE_TIME)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([self, get, set] {
            if (!self) return;
            engine::Tweens::To(*self, get, set, PALE, PULSE_TIME)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(-1, engine::LoopType::Yoyo);
        });
}

} // namespace game
