#pragma once
/// A steady spinner: every physics step it turns its body with the torque `direction` x `force`, in the
/// body's own frame. A finger on it is noticed, and changes nothing.
///
///     - RotateAllways: {direction: [0, 0, -1], force: 40}

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/app/touch_handler.h"

namespace game {

class RotateAllways : public TouchHandler {
public:
    void Describe(engine::Fields& fields) override;

    static constexpr int NO_FINGER = -7;

    /// Newton metres along `direction`.
    float force = 100;
    engine::Vec3 direction{0};
    int currentFingerId = NO_FINGER;
    bool draggingState = false;

protected:
    void Step() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
    void OnEndedTouch(const GenericTouch& touch, int fingerId) override;
    void OnCanceledTouch(const GenericTouch& touch, int fingerId) override { OnEndedTouch(touch, fingerId); }
};

} // namespace game
