/*
 * Keeps at most one loop going per player: in a run, Update compares the body's spin about z with
 * the threshold and calls PlayLoopingSound or StopPlayingSound each frame. The sound setters only
 * change the key for the next start, so a loop that already plays keeps its old sound until it is
 * stopped.
 */
#include "game/parts/drives/rotation_sound_player.h"

#include "engine/physics/rigidbody.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"

#include <algorithm>
#include <cmath>

namespace game {

void RotationSoundPlayer::Start() {
    GameEventManager::startInventionEvent.Subscribe(this, &RotationSoundPlayer::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &RotationSoundPlayer::OnStopInventionEvent);
}

void RotationSoundPlayer::SetBrokenRotationSound() { mySound = SFX::cog_stuck; }
void RotationSoundPlayer::SetConnectedRotationSound() { mySound = SFX::cog_connected; }

void RotationSoundPlayer::PlayLoopingSound(double volume) {
    SoundManager* sounds = SoundManager::Instance();
    // If the same key is already playing elsewhere, the flag stays false, so Update tries again
    // next frame.
    if (isPlayingLoopingSound || !sounds || sounds->IsPlayingThisSound(mySound)) return;
    // Spin is signed, so its size is taken first: with a MaxVolume() of 0.4, a spin of -2 plays at
    // 0.4 and -0.25 at 0.25.
    sounds->PlaySound(mySound, true, 1, std::clamp(float(std::abs(volume)), 0.f, MaxVolume()));
    // mySound may change while the loop plays; stopping needs the key it was started with.
    _playingSound = mySound;
    isPlayingLoopingSound = true;
}

void RotationSoundPlayer::StopPlayingSound() {
    if (!isPlayingLoopingSound) return;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopSound(_playingSound);
    isPlayingLoopingSound = false;
}

void RotationSoundPlayer::Update() {
    if (!InventionController::isInventionRunning || IsSilenced()) return;
    const engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    if (!body) return;
    const double w = body->AngularVelocity().z;
    if (w < -MIN_SPIN || w > MIN_SPIN)
        PlayLoopingSound(w);
    else
        StopPlayingSound();
}

void RotationSoundPlayer::OnStopInventionEvent() {
    StopPlayingSound();
    SetRegularRotationSound();
}

} // namespace game
