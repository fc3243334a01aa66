#pragma once
/// The marker on a part that may be chosen while the player picks a consequence: a brass ring that
/// pulses gently, so that a child sees at once what can be tapped. Made from "GUI/PickIndicator".

#include "engine/scene/component.h"

namespace game {

class PickIndicator : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// How much larger the ring grows at each beat, times its size.
    float pulseScale = 1.15f;
    /// One swell (or one shrink), s.
    float pulseTime = 0.45f;

protected:
    void Start() override;
};

} // namespace game
