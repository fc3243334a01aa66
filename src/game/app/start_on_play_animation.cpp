/*
 * Passes the start and stop of an invention run on to an animator as triggers. `Start` subscribes
 * both handlers, and each does nothing while no animator is assigned.
 */
#include "game/app/start_on_play_animation.h"

#include "engine/animation/animator.h"
#include "game/invention/game_event_manager.h"

namespace game {

REGISTER_COMPONENT(StartOnPlayAnimation);

void StartOnPlayAnimation::Start() {
    GameEventManager::startInventionEvent.Subscribe(this, &StartOnPlayAnimation::OnStartInvention);
    GameEventManager::stopInventionEvent.Subscribe(this, &StartOnPlayAnimation::OnStopInvention);
}

void StartOnPlayAnimation::OnStartInvention() {
    if (_animator) _animator->SetTrigger("Animate");
}

void StartOnPlayAnimation::OnStopInvention() {
    if (_animator) _animator->SetTrigger("Reset");
}

} // namespace game
