#pragma once
/// The marker on a part that may be chosen while the player picks a consequence: a brass ring that
/// pulses and slowly sways, so that a child sees at once what can be tapped. Made from "GUI/PickIndicator".
/// Each marker sways one way only, chosen when it starts: one in three turns the other way.

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class PickIndicator : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// How much larger the ring grows at each beat, times its size, and how long a swell takes, s.
    static constexpr double PULSE_SCALE = 1.1;
    static constexpr double PULSE_TIME = 0.337;
    /// How long one sway takes, s.
    static constexpr double SWAY_TIME = 7.337;

    /// How far a sway turns the ring about z, degrees.
    float deformRotation = 150;

protected:
    void Start() override;
};

} // namespace game
