/*
 * Chooses the rotation loop of a belt wheel by the name of its object and mutes it once the goal
 * is reached. The goal event sets a flag that IsSilenced reports, and both the start and the stop
 * of a run clear it.
 */
#include "game/parts/drives/belt_connector_sound_player.h"

#include "engine/scene/scene_object.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/invention/game_event_manager.h"

namespace game {

REGISTER_COMPONENT(BeltConnectorSoundPlayer);

void BeltConnectorSoundPlayer::Start() {
    beltConnectorType = object().Name();
    RotationSoundPlayer::Start();
    GameEventManager::goalAchivedEvent.Subscribe(this, &BeltConnectorSoundPlayer::OnGoalAchivedEvent);
}

void BeltConnectorSoundPlayer::OnDestroy() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopSound(mySound);
}

void BeltConnectorSoundPlayer::SetRegularRotationSound() {
    mySound = beltConnectorType == MILL_WHEEL ? SFX::millwheel_rotating : SFX::rotating_metal;
}

void BeltConnectorSoundPlayer::OnStartInventionEvent() {
    // Cleared before the base class handles the start, so that IsSilenced already answers false
    // there.
    goalAchived = false;
    RotationSoundPlayer::OnStartInventionEvent();
}

void BeltConnectorSoundPlayer::OnStopInventionEvent() {
    goalAchived = false;
    RotationSoundPlayer::OnStopInventionEvent();
}

void BeltConnectorSoundPlayer::OnGoalAchivedEvent(InventionPart*) {
    goalAchived = true;
    StopPlayingSound();
}

} // namespace game
