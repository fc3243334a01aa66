#pragma once
/// The standing scale: a bowl on a spring above a dial. Whatever is put in the bowl presses it down and
/// turns the needle; at full travel (0.5 units) the scale shoots its stick out of its side with a push of
/// 50 N·s, hard enough to knock a ball off a plank. The component sits on the scale's middle, the bowl's
/// rest point, with the children "ScaleBowl", "ScaleMeter" (the needle) and "ScaleStick".

#include "game/parts/scales/weighing_scale.h"

namespace game {

class Scale : public WeighingScale {
public:
    static constexpr double STICK_IMPULSE = 50;

protected:
    engine::Transform* FindMovingPoint() override;
    engine::Transform* FindMeter() override;
    engine::Transform* FindStick() override;
    double StickImpulse() const override { return STICK_IMPULSE; }
};

} // namespace game
