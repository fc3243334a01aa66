/*
 * Gives the inherited rotation player the conveyor's rolling sound through `mySound`.
 */
#include "game/parts/drives/conveyor_belt_sound_player.h"

#include "game/app/sfx.h"

namespace game {

REGISTER_COMPONENT(ConveyorBeltSoundPlayer);

void ConveyorBeltSoundPlayer::SetRegularRotationSound() { mySound = SFX::coneyorbelt_rolling; }

} // namespace game
