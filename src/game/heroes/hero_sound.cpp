/*
 * `Play` keeps the pooled source it was given; the other methods check that source together with
 * the key, since a pooled source may have passed to another sound meanwhile.
 */
#include "game/heroes/hero_sound.h"

#include "engine/audio/audio_source.h"
#include "game/app/sound_manager.h"

namespace game {

void HeroSound::Play(float pitch, float volume) {
    if (SoundManager* sounds = SoundManager::Instance()) _source = sounds->PlayPooledSound(_key, false, pitch, volume);
}

void HeroSound::Stop() {
    if (SoundManager* sounds = SoundManager::Instance(); sounds && IsPlaying()) sounds->StopSound(_source.Get());
    _source = nullptr;
}

bool HeroSound::IsPlaying() const {
    const SoundManager* sounds = SoundManager::Instance();
    return sounds && sounds->IsPlayingOn(_source.Get(), _key);
}

} // namespace game
