#include "game/app/collision_animation.h"

#include "engine/animation/clip_player.h"
#include "game/app/collision_contact_note.h"
#include "game/invention/game_event_manager.h"

namespace game {

REGISTER_COMPONENT(CollisionAnimation);

void CollisionAnimation::Describe(engine::Fields& fields) {
    fields("animationComponent", animationComponent)("animationClip", animationClip)("resetAnimationClip",
                                                                                     resetAnimationClip);
}

void CollisionAnimation::Start() {
    GameEventManager::stopInventionEvent.Subscribe(this, &CollisionAnimation::OnStopInvention);
}

void CollisionAnimation::OnDestroy() {
    GameEventManager::stopInventionEvent.Unsubscribe(this, &CollisionAnimation::OnStopInvention);
}

void CollisionAnimation::NoteContact(engine::Collider& other) {
    if (_collidedThisFrame) return;
    const CollisionContactNote note = CollisionContactNote::Of(other, MIN_VELOCITY_FOR_ANIMATION);
    if (!note.counts) return;
    _collidedThisFrame = true;
    if (note.fast) _isToAnimate = true;
}

void CollisionAnimation::Update() {
    if (!_collidedThisFrame) {
        _collidedLastFrame = false;
        return;
    }
    _collidedThisFrame = false;
    if (_collidedLastFrame) return; // the same contact goes on; a fast note waits for the next new one
    if (_isToAnimate && animationClip && animationComponent && !animationComponent->IsPlaying()) {
        animationComponent->clip = animationClip;
        animationComponent->Play();
    }
    _isToAnimate = false;
    _collidedLastFrame = true;
}

void CollisionAnimation::OnStopInvention() {
    if (animationComponent && resetAnimationClip) animationComponent->Play(resetAnimationClip->Name());
}

} // namespace game
