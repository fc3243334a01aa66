/*
 * Plays effects on pooled sources and music on one looping source of its own. Starting a pooled
 * effect fetches a source, sets it up and lists it in `dictionaryAudios`; that list is what
 * stopping, fading and searching work on. `Update` drops finished effects from the list, hands
 * their sources back and moves the music's volume toward its target. Sounds played at a point
 * bypass the list. `Start` creates the pool and the music source, so before it runs pooled effects
 * are dropped and music requests are retried.
 */
#include "game/app/sound_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/app/audio_source_pool.h"
#include "game/app/music.h"
#include "game/app/settings.h"
#include "game/app/sfx.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

REGISTER_COMPONENT(SoundManager);

namespace {

// A source without a clip matches no name, so an effect whose sound does not exist cannot be found
// by name.
bool Plays(const engine::AudioSource* source, std::string_view clipName) {
    return source && source->Clip() && source->Clip()->Name() == clipName;
}

/// The two volumes are the same as far as a float can tell.
bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger volume, about 5e-7 near 0.5. The tiny floor
    // matters when both are 0: the test is strict, and without it 0 would not equal 0.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

} // namespace

// The first manager to wake wins. A later one removes itself, and `_duplicate` keeps its `Start`
// and `Update` from doing anything should they still be called.
void SoundManager::Awake() {
    if (referance) {
        _duplicate = true;
        engine::SceneObject::Destroy(this);
        return;
    }
    referance = this;
}

void SoundManager::Start() {
    if (_duplicate) return;
    _sceneObject = &object();
    auto& pool = object().AddComponent<AudioSourcePool>();
    pool.Init(transform());
    _audioSourcePool = &pool;
    auto& music = object().AddComponent<engine::AudioSource>();
    music.SetPlayOnAwake(false);
    music.SetLoop(true);
    musicAudioSource = &music;
    // Loads the menu piece without starting it; `PlayMusic` does that. A piece requested before
    // this point is not lost, since `RetryMusic` keeps its own copy of the name.
    currentMusic = Music::MENU;
    music.SetClip(Music::Load(currentMusic));
}

void SoundManager::Update() {
    if (_duplicate) return;
    if (engine::AudioSource* music = musicAudioSource.Get();
        music && !Approximately(music->Volume(), _targetMusicVolume)) {
        // The step is clamped at the target so the volume cannot swing around it: with a 0.02 s
        // frame the step is 0.01, and 0.495 becomes 0.5, not 0.505.
        const float step = MUSIC_VOLUME_RATE * float(engine::Time::Delta());
        const float now = music->Volume();
        music->SetVolume(now < _targetMusicVolume ? std::min(now + step, _targetMusicVolume)
                                                  : std::max(now - step, _targetMusicVolume));
    }
    // Sources that were destroyed are dropped without touching the pool; those that ended are
    // returned to it first. The order of the rest is kept, which "first effect" searches rely on.
    std::erase_if(dictionaryAudios, [this](const engine::Ref<engine::AudioSource>& source) {
        if (!source) return true;
        if (source->IsPlaying()) return false;
        if (_audioSourcePool) _audioSourcePool->ReturnToPool(*source);
        return true;
    });
}

float SoundManager::PlaySound(std::string_view clipName, bool loop, float pitch, float volume, float volumeLegacy) {
    if (PlayPooledSound(clipName, loop, pitch, volume, volumeLegacy)) return PLAYED;
    std::shared_ptr<const engine::AudioClip> clip = SFX::Load(clipName);
    return clip ? float(clip->Length()) : 0;
}

engine::AudioSource* SoundManager::PlayPooledSound(std::string_view clipName, bool loop, float pitch, float volume,
                                                   float volumeLegacy) {
    engine::AudioSource* source = _audioSourcePool ? _audioSourcePool->GetPooledAudioSource() : nullptr;
    if (!source) return nullptr;
    std::shared_ptr<const engine::AudioClip> clip = SFX::Load(clipName);
    source->SetPitch(pitch);
    source->SetClip(clip);
    source->SetLoop(loop);
    // With the default arguments this is 0.3; both volume arguments simply multiply it.
    source->SetVolume(_masterSFXVolume * volume * volumeLegacy);
    dictionaryAudios.emplace_back(source);
    source->Play();
    if (clip) soundPlayed.Raise(std::string(clipName));
    return source;
}

// Adds squared speeds, so the limits in `Settings` are squared too: bodies moving at (3, 4) and at
// rest sum to 25, which is divided by the maximum and capped at 1. A collider with neither part
// nor rigidbody adds nothing.
float SoundManager::VelocityVolume(const engine::Collider& a, const engine::Collider& b) {
    if (!Settings::USE_VELOCITY_BASED_AUDIO) return 1;
    double sum = 0;
    for (const engine::Collider* collider : {&a, &b}) {
        // A part's speed is its average over the last frames, which a bounce has not yet reversed.
        if (const InventionPart* part = InventionController::GetInventionPart(collider->object().GetHandle())) {
            const engine::Vec2 v = part->AverageVelocity();
            sum += v.x * v.x + v.y * v.y;
        } else if (const engine::Rigidbody* body = collider->AttachedRigidbody()) {
            const engine::Vec3 v = body->Velocity();
            sum += v.x * v.x + v.y * v.y; // the play plane: z is ignored
        }
    }
    if (sum <= Settings::MIN_VELOCITY_FOR_AUDIO) return 0;
    return float(std::min(sum, double(Settings::MAX_VELOCITY_FOR_AUDIO)) / Settings::MAX_VELOCITY_FOR_AUDIO);
}

float SoundManager::VelocityPitch(float factor) {
    // A factor of 0.5 gives 0.95 and a factor of 1 gives 1. A factor of 0 gives the neutral 1, not
    // 0.9.
    return factor > 0 && Settings::USE_VELOCITY_BASED_AUDIO ? 0.9f + 0.1f * factor : 1.0f;
}

float SoundManager::PlayVelocityBasedSound(std::string_view clipName, const engine::Collider& thisCollider,
                                           const engine::Collider& otherCollider) {
    const float factor = VelocityVolume(thisCollider, otherCollider);
    engine::AudioSource* source = _audioSourcePool ? _audioSourcePool->GetPooledAudioSource() : nullptr;
    std::shared_ptr<const engine::AudioClip> clip = SFX::Load(clipName);
    if (factor <= 0 || !source) return clip ? float(clip->Length()) : 0;
    source->SetClip(clip);
    source->SetLoop(false);
    // A factor of 0.5 plays at volume 0.15.
    source->SetVolume(factor * MASTER_SFX_VOLUME);
    source->SetPitch(VelocityPitch(factor));
    dictionaryAudios.emplace_back(source);
    source->Play();
    if (clip) soundPlayed.Raise(std::string(clipName));
    return PLAYED;
}

// The sound is not listed, so the stop, fade and search methods here do not reach it.
void SoundManager::PlaySoundAtPoint(std::string_view clipName, float volume) {
    if (clipName.empty()) {
        engine::Log::Warn("Quillomar: Could not find AudioClip with key: ");
        return;
    }
    if (std::shared_ptr<const engine::AudioClip> clip = SFX::Load(clipName)) {
        engine::Engine::Current().audio().PlayClipAtPoint(clip, engine::Vec3(0), volume);
        soundPlayed.Raise(std::string(clipName));
    }
}

engine::AudioSource* SoundManager::GetAudioSource(std::string_view clipName) const {
    for (const auto& source : dictionaryAudios)
        if (Plays(source.Get(), clipName)) return source.Get();
    return nullptr;
}

bool SoundManager::IsPlayingThisSound(std::string_view clipName) const { return GetAudioSource(clipName) != nullptr; }

void SoundManager::StopSound(std::string_view clipName) {
    if (engine::AudioSource* source = GetAudioSource(clipName)) {
        source->Stop();
        source->SetClip(nullptr);
        Unlist(source);
    }
}

// Unlike a fade, this does not require the source to be listed.
void SoundManager::StopSound(engine::AudioSource* source) {
    if (source) {
        if (source->IsPlaying()) source->Stop();
        source->SetClip(nullptr);
    }
    Unlist(source);
}

void SoundManager::Unlist(engine::AudioSource* source) {
    auto it = std::find_if(dictionaryAudios.begin(), dictionaryAudios.end(),
                           [source](const engine::Ref<engine::AudioSource>& listed) { return listed.Get() == source; });
    if (it != dictionaryAudios.end()) dictionaryAudios.erase(it);
}

void SoundManager::FadeOutSound(std::string_view clipName, float time) {
    if (engine::AudioSource* source = GetAudioSource(clipName))
        StartRoutine("FadeOutSound", FadeOutRoutine(source, time));
}

void SoundManager::FadeOutSound(engine::AudioSource* source, float time) {
    const bool listed = std::any_of(dictionaryAudios.begin(), dictionaryAudios.end(),
                                    [source](const engine::Ref<engine::AudioSource>& s) { return s.Get() == source; });
    if (source && listed) StartRoutine("FadeOutSound", FadeOutRoutine(source, time));
}

bool SoundManager::IsPlayingOn(const engine::AudioSource* source, std::string_view clipName) const {
    return source && std::any_of(dictionaryAudios.begin(), dictionaryAudios.end(),
                                 [&](const engine::Ref<engine::AudioSource>& s) {
                                     return s.Get() == source && Plays(source, clipName);
                                 });
}

// `time` is a rate, not a duration: from volume 0.3, a value of 1 takes 0.3 s and 2 takes 0.15 s.
// The source is held as a `Ref` because it may be destroyed between frames.
engine::Routine SoundManager::FadeOutRoutine(engine::Ref<engine::AudioSource> source, float time) {
    // A source stopped meanwhile goes back to the pool and may already play another effect: leave it be.
    const auto listed = [this, &source] {
        return std::any_of(dictionaryAudios.begin(), dictionaryAudios.end(),
                           [&](const engine::Ref<engine::AudioSource>& s) { return s.Get() == source.Get(); });
    };
    while (source && listed() && source->Volume() > 0) {
        source->SetVolume(std::max(0.0f, source->Volume() - time * float(engine::Time::Delta())));
        co_await engine::NextFrame();
    }
    // The loop also ends when the source is gone or unlisted; only a fade that reached 0 may go on
    // to stop it.
    if (!source || !listed()) co_return;
    if (source->IsPlaying()) source->Stop();
    Unlist(source.Get());
    co_await engine::NextFrame();
}

// The list is left as it is; the next `Update` clears out the sources that no longer play.
void SoundManager::StopAllSounds() {
    if (_audioSourcePool) _audioSourcePool->StopAllSounds();
}

void SoundManager::PlayMusic(const std::string& musicName) {
    std::shared_ptr<const engine::AudioClip> clip = Music::Load(musicName);
    // Stored before the check, so that `PlayMusic()` can start the right piece once music is
    // allowed.
    currentMusic = musicName;
    if (!Settings::allowMusic) return;
    engine::AudioSource* music = musicAudioSource.Get();
    if (!music) {
        StartRoutine(RetryMusic(musicName));
        return;
    }
    // Clips are compared by pointer. The same clip is left running, or started if it is loaded but
    // idle, as after `Start`.
    if (music->Clip() != clip) {
        music->Stop();
        music->SetClip(clip);
        music->Play();
    } else if (!music->IsPlaying()) {
        music->Play();
    }
}

// Takes the name by value because the routine outlives the call that started it. It calls
// `PlayMusic` again, which starts another retry while there is still no music source.
engine::Routine SoundManager::RetryMusic(std::string musicName) {
    co_await engine::EndOfFrame();
    PlayMusic(musicName);
}

void SoundManager::StopMusic() {
    if (musicAudioSource) musicAudioSource->Stop();
}

} // namespace game

namespace game {

engine::AudioSource* SoundManager::MusicSource() const { return musicAudioSource.Get(); }

} // namespace game
