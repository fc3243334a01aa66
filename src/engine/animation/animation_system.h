#pragma once
/// The engine's animation phase: every tween, then every state machine and clip player, once a frame.
///
/// Owned by the `Engine`, which runs it after the routines of a frame and before its late update.

#include "engine/animation/tween_system.h"

#include <vector>

namespace engine {

class AnimatedComponent;

class AnimationSystem {
public:
    AnimationSystem();
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    static AnimationSystem* CurrentOrNull();

    TweenSystem& tweens() { return _tweens; }

    /// Runs one frame of tweens and animation.
    void Update();

    void Add(AnimatedComponent& component);
    void Remove(AnimatedComponent& component);
    size_t AnimatedCount() const;

private:
    TweenSystem _tweens;
    std::vector<AnimatedComponent*> _animated; // in enabling order; null where removed
    size_t _holes = 0;
    int _updating = 0;
    AnimationSystem* _previous = nullptr;
};

} // namespace engine
