/*
 * Creates a fixed number of audio sources on one holder object and lends out an idle one. No list
 * of loans is kept: a source counts as free whenever it is not playing, so a borrower that delays
 * starting it may see it lent again.
 */
#include "game/app/audio_source_pool.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"

namespace game {

REGISTER_COMPONENT(AudioSourcePool);

void AudioSourcePool::Init(engine::Transform& parent) {
    // A repeated call would add another ten sources, so it does nothing, even with another parent.
    if (_initalized) return;
    _initalized = true;
    engine::SceneObject& holder = engine::SceneObject::Create("_audioSourcePool", &parent);
    _audioSourcePool = &holder;
    for (int i = 0; i < _poolSize; ++i) {
        auto& source = holder.AddComponent<engine::AudioSource>();
        source.SetPlayOnAwake(false);
        _audioSources.emplace_back(&source);
    }
}

engine::AudioSource* AudioSourcePool::GetPooledAudioSource() const {
    for (const auto& source : _audioSources)
        if (source && !source->IsPlaying()) return source.Get();
    return nullptr;
}

void AudioSourcePool::StopAllSounds() {
    for (const auto& source : _audioSources)
        if (source) source->Stop();
}

void AudioSourcePool::ReturnToPool(engine::AudioSource& source) {
    if (source.IsPlaying()) source.Stop();
}

} // namespace game
