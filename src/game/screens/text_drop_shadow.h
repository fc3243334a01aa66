#pragma once
/// The drop shadow of a text of the side menu's windows: a copy of the text in a darker colour, hung
/// under it a little right, down and behind.
///
///     TextDropShadow::Add(header, MenuStrip::instance->textDropShadowColor);

#include "engine/core/math.h"

namespace engine {
class SceneObject;
class TextMesh;
} // namespace engine

namespace game {

class TextDropShadow {
public:
    TextDropShadow() = delete;

    static constexpr engine::Vec3 OFFSET{3, -3, 0.1};

    /// The shadows' colour in the side menu's windows: the strip's `textDropShadowColor`.
    static engine::Color WindowColor();

    /// A copy of `text` (its object, as it is now) in `color` under it at `OFFSET`; null when the object
    /// has no text.
    static engine::TextMesh* Add(engine::SceneObject& text, const engine::Color& color);
};

} // namespace game
