#pragma once
/// The hanging scale: a hook on a spring under a dial, hung where it is put. A load on the hook (a bag on a
/// rope, a bucket) pulls it down and turns the needle; at full travel (1 unit) the scale shoots its stick
/// out sideways with a push of 30 N·s. The component sits on the hook's rest point, beside the hook
/// "_Hook" (its colliders under "_Hook/Colliders") and the dial "_Base" with its needle "_Base/_ScaleMeter";
/// the stick "_ScaleStick" is its own child. In a run the hook and the stick pass through each other.

#include "engine/core/object.h"
#include "game/parts/scales/weighing_scale.h"

#include <vector>

namespace engine {
class Collider;
}

namespace game {

class ScaleHanging : public WeighingScale {
public:
    static constexpr double STICK_IMPULSE = 30;

    ScaleHanging() { _maxDistance = 1; }

protected:
    engine::Transform* FindMovingPoint() override;
    engine::Transform* FindMeter() override;
    engine::Transform* FindStick() override;
    double StickImpulse() const override { return STICK_IMPULSE; }
    void OnStartInventionEvent() override;

private:
    void IgnoreCollisionBetweenHookAndStick();
};

} // namespace game
