/*
 * Plays one clip on contact and another on reset, both through the same player; each step does
 * nothing while a reference it needs is unset.
 */
#include "game/app/collision_animation.h"

#include "engine/animation/clip_player.h"

namespace game {

REGISTER_COMPONENT(CollisionAnimation);

void CollisionAnimation::Describe(engine::Fields& fields) {
    fields("animationComponent", animationComponent)("animationClip", animationClip)("resetAnimationClip",
                                                                                     resetAnimationClip);
}

void CollisionAnimation::Animate() {
    // A player that is still busy is left to finish, and the contact is dropped, not queued.
    if (!animationClip || !animationComponent || animationComponent->IsPlaying()) return;
    animationComponent->clip = animationClip;
    animationComponent->Play();
}

void CollisionAnimation::ResetAnimation() {
    if (animationComponent && resetAnimationClip) animationComponent->Play(resetAnimationClip->Name());
}

} // namespace game
