/*
 * Forwards to the sound manager's one-shot playback, doing nothing when no manager exists.
 */
#include "game/app/sound_collective.h"

#include "game/app/sfx.h"
#include "game/app/sound_manager.h"

namespace game {

void SoundCollective::PlayRandomPlaceholderSound() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySoundAtPoint(SFX::Dummy, 1);
}

} // namespace game
