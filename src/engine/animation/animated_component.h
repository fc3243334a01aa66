#pragma once
/// The base of components that the animation phase moves along each frame: state machines and clip
/// players. They take part while enabled on an active object, in the order they were enabled.

#include "engine/scene/component.h"

namespace engine {

class AnimatedComponent : public Component {
public:
    /// Moves the animation along by `delta` seconds of game time.
    virtual void Animate(double delta) = 0;

protected:
    /// Still enabled on a live, active object: for a caller whose own calls may have changed that.
    static bool StillRunning(Handle self);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

} // namespace engine
