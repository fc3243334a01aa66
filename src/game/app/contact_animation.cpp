/*
 * Gathers trigger reports into flags and settles them once per update: `NoteContact` only records,
 * and `Update` compares this frame's flag with the last one's to find where a contact begins.
 */
#include "game/app/contact_animation.h"

#include "game/app/collision_contact_note.h"
#include "game/invention/game_event_manager.h"

namespace game {

void ContactAnimation::Start() {
    GameEventManager::stopInventionEvent.Subscribe(this, &ContactAnimation::OnStopInvention);
}

void ContactAnimation::NoteContact(engine::Collider& other) {
    // The first report that counts closes the frame, so it alone decides whether the contact is
    // fast.
    if (_collidedThisFrame) return;
    const CollisionContactNote note = CollisionContactNote::Of(other, MIN_VELOCITY_FOR_ANIMATION);
    if (!note.counts) return;
    _collidedThisFrame = true;
    if (note.fast) _isToAnimate = true;
}

void ContactAnimation::Update() {
    if (!_collidedThisFrame) {
        _collidedLastFrame = false;
        return;
    }
    _collidedThisFrame = false;
    if (_collidedLastFrame) return; // the same contact goes on; a fast note waits for the next new one
    if (_isToAnimate) Animate();
    _isToAnimate = false;
    _collidedLastFrame = true;
}

} // namespace game
