/*
 * Turns the base class's two hooks into triggers on a state machine, and does nothing without an
 * animator.
 */
#include "game/app/collision_animator_animation.h"

#include "engine/animation/animator.h"

namespace game {

REGISTER_COMPONENT(CollisionAnimatorAnimation);

namespace {
constexpr const char* ANIMATE = "Animate";
constexpr const char* RESET = "Reset";
} // namespace

void CollisionAnimatorAnimation::Animate() {
    // Skipped while the trigger is still set, so it is not raised twice.
    if (_animator && !_animator->GetBool(ANIMATE)) _animator->SetTrigger(ANIMATE);
}

void CollisionAnimatorAnimation::ResetAnimation() {
    if (_animator) _animator->SetTrigger(RESET);
}

} // namespace game
