/*
 * Shows a short notice and removes it again. SetText fills the text and its shadow alike, and
 * Float then runs as a routine that grows, holds, raises and fades the object before destroying
 * it.
 */
#include "game/screens/floating_message.h"

#include "engine/animation/tweens.h"
#include "engine/core/time.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"

#include <algorithm>

namespace game {

using engine::Color;
using engine::Vec3;

void FloatingMessage::Describe(engine::Fields& fields) {
    fields("textMesh", textMesh)("shadowTextMesh", shadowTextMesh);
}

void FloatingMessage::SetText(const std::string& text) {
    if (textMesh) textMesh->text = text;
    if (shadowTextMesh) shadowTextMesh->text = text;
}

engine::Routine FloatingMessage::Float(Timing timing) {
    engine::Transform& self = transform();
    const Vec3 start = self.LocalPosition();
    const Vec3 destination = start + Vec3(0, timing.rise, 0);
    Color text = Color::White();
    // The shadow fades from its own alpha, while the text starts at full white. With a fadeTime of
    // 1 a shadow of alpha 0.5 is gone after about half a second, the text after one.
    Color shadow = shadowTextMesh ? shadowTextMesh->color : Color(0, 0, 0, 0);

    // The full size must be read before the scale is set to zero, since it is the target of the
    // growth.
    const Vec3 size = self.LocalScale();
    self.SetLocalScale(Vec3(0));
    engine::Tweens::Scale(self, size, timing.growTime).SetEase(engine::Ease::OutBounce);
    // The growth is not awaited, so the hold includes it: growing for 0.5 s in a hold of 2 s
    // leaves 1.5 s at rest.
    co_await engine::Seconds(timing.holdTime);

    for (double elapsed = 0;; elapsed += engine::Time::Delta()) {
        // Tested before the division below, so a floatTime of 0 destroys the object at once and
        // divides nothing.
        if (elapsed >= timing.floatTime) {
            engine::SceneObject::Destroy(&object());
            co_return;
        }
        // Worked out from the start each frame, so no error builds up: 0.5 s into a float of 2 s
        // with a rise of 350, the message is 87.5 higher.
        self.SetLocalPosition(start + (destination - start) * std::clamp(elapsed / timing.floatTime, 0.0, 1.0));
        const double fade = engine::Time::SmoothDelta() / timing.fadeTime;
        text.a = float(std::max(0.0, double(text.a) - fade));
        shadow.a = float(std::max(0.0, double(shadow.a) - fade));
        if (textMesh) textMesh->color = text;
        if (shadowTextMesh) shadowTextMesh->color = shadow;
        co_await engine::NextFrame();
    }
}

} // namespace game
