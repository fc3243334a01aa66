#include "game/parts/drives/belt_connector_sound_player.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"

#include <algorithm>
#include <cmath>

namespace game {

REGISTER_COMPONENT(BeltConnectorSoundPlayer);

void BeltConnectorSoundPlayer::Awake() { mySound = SFX::rotating_metal; }

void BeltConnectorSoundPlayer::Start() {
    beltConnectorType = object().Name();
    GameEventManager::startInventionEvent.Subscribe(this, &BeltConnectorSoundPlayer::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &BeltConnectorSoundPlayer::OnStopInventionEvent);
    GameEventManager::goalAchivedEvent.Subscribe(this, &BeltConnectorSoundPlayer::OnGoalAchivedEvent);
}

void BeltConnectorSoundPlayer::OnDestroy() {
    GameEventManager::startInventionEvent.Unsubscribe(this, &BeltConnectorSoundPlayer::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Unsubscribe(this, &BeltConnectorSoundPlayer::OnStopInventionEvent);
    GameEventManager::goalAchivedEvent.Unsubscribe(this, &BeltConnectorSoundPlayer::OnGoalAchivedEvent);
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopSound(mySound);
}

void BeltConnectorSoundPlayer::SetRegularRotationSound() {
    mySound = beltConnectorType == MILL_WHEEL ? SFX::millwheel_rotating : SFX::rotating_metal;
}
void BeltConnectorSoundPlayer::SetBrokenRotationSound() { mySound = SFX::cog_stuck; }
void BeltConnectorSoundPlayer::SetConnectedRotationSound() { mySound = SFX::cog_connected; }

void BeltConnectorSoundPlayer::PlayLoopingSound(double volume) {
    SoundManager* sounds = SoundManager::Instance();
    if (isPlayingLoopingSound || !sounds || sounds->IsPlayingThisSound(mySound)) return;
    sounds->PlaySound(mySound, true, 1, std::clamp(float(std::abs(volume)), 0.f, MAX_VOLUME));
    _playingSound = mySound;
    isPlayingLoopingSound = true;
}

void BeltConnectorSoundPlayer::StopPlayingSound() {
    if (!isPlayingLoopingSound) return;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopSound(_playingSound);
    isPlayingLoopingSound = false;
}

void BeltConnectorSoundPlayer::Update() {
    if (!InventionController::isInventionRunning || goalAchived) return;
    const engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    if (!body) return;
    const double w = body->AngularVelocity().z;
    if (w < -MIN_SPIN || w > MIN_SPIN)
        PlayLoopingSound(w);
    else
        StopPlayingSound();
}

void BeltConnectorSoundPlayer::OnStartInventionEvent() {
    goalAchived = false;
    SetRegularRotationSound();
}

void BeltConnectorSoundPlayer::OnStopInventionEvent() {
    goalAchived = false;
    StopPlayingSound();
    SetRegularRotationSound();
}

void BeltConnectorSoundPlayer::OnGoalAchivedEvent(InventionPart*) {
    goalAchived = true;
    StopPlayingSound();
}

} // namespace game
