/*
 * The stored world rotation is taken at Awake and again at each run start; Update holds the node
 * to it during the run, and the stop writes it once more.
 */
#include "game/parts/props/lock_rotation_on_start_invention.h"

#include "engine/scene/transform.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"

namespace game {

REGISTER_COMPONENT(LockRotationOnStartInvention);

// Gives a stop that comes before any run start a real rotation to write back.
void LockRotationOnStartInvention::Awake() { _initialRotation = transform().Rotation(); }

void LockRotationOnStartInvention::Start() {
    GameEventManager::startInventionEvent.Subscribe(this, &LockRotationOnStartInvention::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &LockRotationOnStartInvention::OnStopInventionEvent);
}

void LockRotationOnStartInvention::OnStartInventionEvent() { _initialRotation = transform().Rotation(); }
void LockRotationOnStartInvention::OnStopInventionEvent() { transform().SetRotation(_initialRotation); }

void LockRotationOnStartInvention::Update() {
    if (InventionController::isInventionRunning && transform().hasChanged) transform().SetRotation(_initialRotation);
}

} // namespace game
