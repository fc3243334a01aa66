/*
 * Forwards a scene object's sound calls to an `AudioPlayer` that is built on first need from the
 * component's own fields. Until then the fields hold the settings; from then on each setter
 * updates both. Setting volume or pitch, playing and one-shots build the player, while the other
 * calls leave a missing one missing.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_player.h"
#include "engine/audio/audio_system.h"
#include "engine/engine.h"

#include <algorithm>
#include <cmath>

namespace engine {

REGISTER_COMPONENT(AudioSource);

// Defined here, where `AudioPlayer` is a complete type, because the `unique_ptr` member needs that
// to delete it.
AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

AudioPlayer& AudioSource::Player() {
    if (!_player) {
        _player = std::make_unique<AudioPlayer>(Engine::Current().audio());
        _player->SetClip(_clip);
        _player->SetVolume(_volume);
        _player->SetPitch(_pitch);
        _player->SetLoop(_loop);
        // Fields loaded from a file may be out of range: read them back as the player keeps them.
        _volume = _player->Volume();
        _pitch = _player->Pitch();
    }
    return *_player;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    _clip = std::move(clip);
    if (_player) _player->SetClip(_clip);
}

void AudioSource::SetVolume(float volume) {
    Player().SetVolume(volume);
    // Reads back what the player kept, so a volume of 1.5 is stored as 1.
    _volume = _player->Volume();
}

void AudioSource::SetPitch(float pitch) {
    Player().SetPitch(pitch);
    _pitch = _player->Pitch();
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    if (_player) _player->SetLoop(loop);
}

void AudioSource::Play() { Player().Play(); }
void AudioSource::Stop() {
    if (_player) _player->Stop();
}
void AudioSource::Pause() {
    if (_player) _player->Pause();
}
void AudioSource::UnPause() {
    if (_player) _player->UnPause();
}
void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    Player().PlayOneShot(std::move(clip), volumeScale);
}
bool AudioSource::IsPlaying() const { return _player && _player->IsPlaying(); }
double AudioSource::Time() const { return _player ? _player->Time() : 0.0; }

void AudioSource::OnEnable() {
    // Without a clip no player is built just for being enabled.
    if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { _player.reset(); }

} // namespace engine
