/*
 * Passes cheer sounds to the SoundManager by key, and does nothing when there is no manager or
 * when no source is found for the key to be stopped.
 */
#include "game/parts/consequences/cheer.h"

#include "engine/audio/audio_source.h"
#include "game/app/effect_random.h"
#include "game/app/sound_manager.h"

namespace game {

void Cheer::Play(std::string_view key) {
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySound(key, false, EffectRandom::Range(LOW_PITCH, HIGH_PITCH), VOLUME);
}

void Cheer::Stop(std::string_view key) {
    SoundManager* sounds = SoundManager::Instance();
    if (!sounds) return;
    if (engine::AudioSource* source = sounds->GetAudioSource(key)) sounds->StopSound(source);
}

} // namespace game
