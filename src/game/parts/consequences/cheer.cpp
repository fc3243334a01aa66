#include "game/parts/consequences/cheer.h"

#include "engine/audio/audio_source.h"
#include "game/app/sound_manager.h"

#include <random>

namespace game {

void Cheer::Play(std::string_view key) {
    // Its own generator: a cheer never changes the numbers that anything else draws.
    static std::minstd_rand pitches{std::random_device{}()};
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySound(key, false, std::uniform_real_distribution<float>(LOW_PITCH, HIGH_PITCH)(pitches), VOLUME);
}

void Cheer::Stop(std::string_view key) {
    SoundManager* sounds = SoundManager::Instance();
    if (!sounds) return;
    if (engine::AudioSource* source = sounds->GetAudioSource(key)) sounds->StopSound(source);
}

} // namespace game
