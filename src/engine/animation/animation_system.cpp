/*
 * Runs the tweens and then the listed components, and makes each newly built system the current
 * one. Remove leaves a null in the list instead of shifting it, so that the index of a running
 * Update stays right; the outermost Update closes the gaps.
 */
#include "engine/animation/animation_system.h"

#include "engine/animation/animated_component.h"
#include "engine/core/current_chain.h"
#include "engine/core/time.h"

#include <algorithm>

namespace engine {
namespace {
AnimationSystem* g_current = nullptr;
} // namespace

AnimationSystem::AnimationSystem() : _previous(g_current) { g_current = this; }

AnimationSystem::~AnimationSystem() { LeaveCurrentChain(g_current, this, &AnimationSystem::_previous); }

AnimationSystem* AnimationSystem::CurrentOrNull() { return g_current; }

void AnimationSystem::Update() {
    _tweens.Update();
    // A count, not a flag: an Update called from within Animate must not compact the list under
    // the outer loop.
    ++_updating;
    // Components enabled during this pass first animate in the next one.
    const size_t count = _animated.size();
    // Goes by index, as an Add during the pass may move the vector's storage.
    for (size_t i = 0; i < count; ++i) {
        if (AnimatedComponent* component = _animated[i]) component->Animate(Time::FRAME);
    }
    --_updating;
    if (_updating == 0 && _holes > 0) {
        std::erase(_animated, nullptr);
        _holes = 0;
    }
}

void AnimationSystem::Add(AnimatedComponent& component) {
    if (std::find(_animated.begin(), _animated.end(), &component) == _animated.end()) _animated.push_back(&component);
}

void AnimationSystem::Remove(AnimatedComponent& component) {
    auto it = std::find(_animated.begin(), _animated.end(), &component);
    if (it == _animated.end()) return;
    *it = nullptr;
    ++_holes;
}

size_t AnimationSystem::AnimatedCount() const { return _animated.size() - _holes; }

} // namespace engine
