#include "game/parts/drives/conveyor_belt_sound_player.h"

#include "engine/physics/rigidbody.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"

#include <algorithm>
#include <cmath>

namespace game {

REGISTER_COMPONENT(ConveyorBeltSoundPlayer);

void ConveyorBeltSoundPlayer::Awake() { mySound = SFX::coneyorbelt_rolling; }

void ConveyorBeltSoundPlayer::Start() {
    GameEventManager::startInventionEvent.Subscribe(this, &ConveyorBeltSoundPlayer::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &ConveyorBeltSoundPlayer::OnStopInventionEvent);
}

void ConveyorBeltSoundPlayer::OnDestroy() {
    GameEventManager::startInventionEvent.Unsubscribe(this, &ConveyorBeltSoundPlayer::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Unsubscribe(this, &ConveyorBeltSoundPlayer::OnStopInventionEvent);
}

void ConveyorBeltSoundPlayer::SetRegularRotationSound() { mySound = SFX::coneyorbelt_rolling; }
void ConveyorBeltSoundPlayer::SetBrokenRotationSound() { mySound = SFX::cog_stuck; }
void ConveyorBeltSoundPlayer::SetConnectedRotationSound() { mySound = SFX::cog_connected; }

void ConveyorBeltSoundPlayer::PlayLoopingSound(double volume) {
    SoundManager* sounds = SoundManager::Instance();
    if (isPlayingLoopingSound || !sounds || sounds->IsPlayingThisSound(mySound)) return;
    sounds->PlaySound(mySound, true, 1, std::clamp(float(std::abs(volume)), 0.f, MAX_VOLUME));
    _playingSound = mySound;
    isPlayingLoopingSound = true;
}

void ConveyorBeltSoundPlayer::StopPlayingSound() {
    if (!isPlayingLoopingSound) return;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopSound(_playingSound);
    isPlayingLoopingSound = false;
}

void ConveyorBeltSoundPlayer::Update() {
    if (!InventionController::isInventionRunning) return;
    const engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    if (!body) return;
    const double w = body->AngularVelocity().z;
    if (w < -MIN_SPIN || w > MIN_SPIN)
        PlayLoopingSound(w);
    else
        StopPlayingSound();
}

void ConveyorBeltSoundPlayer::OnStartInventionEvent() { SetRegularRotationSound(); }

void ConveyorBeltSoundPlayer::OnStopInventionEvent() {
    StopPlayingSound();
    SetRegularRotationSound();
}

} // namespace game
