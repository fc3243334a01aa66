/*
 * Keeps a component listed with the current animation system while it is enabled; without a system
 * the hooks do nothing.
 */
#include "engine/animation/animated_component.h"

#include "engine/animation/animation_system.h"

namespace engine {

bool AnimatedComponent::StillRunning(Handle self) {
    // Looked up by handle, as the component may be gone by now.
    auto* component = static_cast<AnimatedComponent*>(Object::Find(self));
    return component && component->IsActiveAndEnabled() && !component->object().IsDestroyed();
}

void AnimatedComponent::OnEnable() {
    if (AnimationSystem* system = AnimationSystem::CurrentOrNull()) system->Add(*this);
}

void AnimatedComponent::OnDisable() {
    if (AnimationSystem* system = AnimationSystem::CurrentOrNull()) system->Remove(*this);
}

void AnimatedComponent::OnDestroy() {
    if (AnimationSystem* system = AnimationSystem::CurrentOrNull()) system->Remove(*this);
}

} // namespace engine
