#pragma once
/// The base of the notices that bounce in, float upward and fade away, then destroy themselves.
///
/// A template holds the text and its shadow; the subclass sets the words when it starts and then runs
/// `Float` with its own timing.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class TextMesh;
}

namespace game {

class FloatingMessage : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    engine::Ref<engine::TextMesh> textMesh;
    engine::Ref<engine::TextMesh> shadowTextMesh;

protected:
    struct Timing {
        double growTime;  // s, from nothing to full size with a bounce
        double holdTime;  // s, still, before it floats
        double floatTime; // s, rising and fading until it is gone
        /// Each frame the alpha falls by the smoothed frame time over this: the float time for a fade
        /// that lasts it, 1 for a fade of a second.
        double fadeTime;
        /// How far it rises while it fades, in its parent's units.
        double rise = RISE;
    };
    /// How far a menu's message rises while it fades, in world units of the menu camera.
    static constexpr double RISE = 350;

    void SetText(const std::string& text);
    engine::Routine Float(Timing timing);
};

} // namespace game
