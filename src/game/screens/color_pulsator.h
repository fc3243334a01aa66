#pragma once
/// Makes its object's colour pulse for ever between a strong and a pale red, to draw the eye.

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class ColorPulsator : public engine::Component {
public:
    static constexpr engine::Color STRONG{1, 0, 0, 0.65f};
    static constexpr engine::Color PALE{0.5f, 0.2f, 0.2f, 0.45f};
    /// One swell or one fade, s.
    static constexpr double PULSE_TIME = 0.7337;

protected:
    void Start() override;

private:
    engine::Color Get() const;
    void Set(const engine::Color& color);
};

} // namespace game
