#include "game/app/collision_animator_animation.h"

#include "engine/animation/animator.h"
#include "game/app/collision_contact_note.h"
#include "game/invention/game_event_manager.h"

namespace game {

REGISTER_COMPONENT(CollisionAnimatorAnimation);

namespace {
constexpr const char* ANIMATE = "Animate";
constexpr const char* RESET = "Reset";
} // namespace

void CollisionAnimatorAnimation::Start() {
    GameEventManager::stopInventionEvent.Subscribe(this, &CollisionAnimatorAnimation::OnStopInvention);
}

void CollisionAnimatorAnimation::OnDestroy() {
    GameEventManager::stopInventionEvent.Unsubscribe(this, &CollisionAnimatorAnimation::OnStopInvention);
}

void CollisionAnimatorAnimation::NoteContact(engine::Collider& other) {
    if (_collidedThisFrame) return;
    const CollisionContactNote note = CollisionContactNote::Of(other, MIN_VELOCITY_FOR_ANIMATION);
    if (!note.counts) return;
    _collidedThisFrame = true;
    if (note.fast) _isToAnimate = true;
}

void CollisionAnimatorAnimation::Update() {
    if (!_collidedThisFrame) {
        _collidedLastFrame = false;
        return;
    }
    _collidedThisFrame = false;
    if (_collidedLastFrame) return; // the same contact goes on; a fast note waits for the next new one
    if (_isToAnimate && _animator && !_animator->GetBool(ANIMATE)) _animator->SetTrigger(ANIMATE);
    _isToAnimate = false;
    _collidedLastFrame = true;
}

void CollisionAnimatorAnimation::OnStopInvention() {
    if (_animator) _animator->SetTrigger(RESET);
}

} // namespace game
