#pragma once
/// The cog stick's reset: when a run stops, the toothed stick of the normal side ("Normal/CogStickMoving")
/// and its cog ("Normal/CogWheel", when the side has one of its own) go back to where they were when the
/// part started, standing still.

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class CogStick : public engine::Component {
public:
    void Reset();

protected:
    void Start() override;

private:
    void OnStartInventionEvent() {}
    void OnStopInventionEvent() { Reset(); }

    engine::Vec3 originalLocalStickPosition{0};
    engine::Quat originalLocalCogRotation{1, 0, 0, 0};
};

} // namespace game
