#pragma once
/// All the game's sound: effects by key (`SFX`) on a pool of ten sources, and one piece of music by name
/// (`Music`) whose volume eases toward a target.
///
///     SoundManager::Instance()->PlaySound(SFX::popup);
///     SoundManager::Instance()->PlaySound(SFX::fuse, true);     // loops until stopped
///     SoundManager::Instance()->StopSound(SFX::fuse);
///
/// Effects are found again by the name of the sound they play, so two keys that share a sound find each
/// other's. Effects have no switch; music plays only while `Settings::allowMusic` holds. Nothing here
/// reports an error to its caller: a key without a sound plays nothing, and an effect for which all ten
/// sources are busy is dropped.

#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class Collider;
class SceneObject;
} // namespace engine

namespace game {

class AudioSourcePool;

class SoundManager : public engine::Component {
public:
    /// Every pooled effect's volume is multiplied by this, to sit under the music.
    static constexpr float MASTER_SFX_VOLUME = 0.3f;
    /// The music's volume once it has settled.
    static constexpr float MUSIC_VOLUME = 0.5f;
    /// How fast the music's volume moves toward its target, in volume per second.
    static constexpr float MUSIC_VOLUME_RATE = 0.5f;
    /// `PlaySound`'s answer when the effect started.
    static constexpr float PLAYED = -1;

    /// Raised with the effect's name each time an effect starts, pooled or at a point; tools that
    /// report what a run sounded like listen to it.
    static inline engine::Event<const std::string&> soundPlayed;

    /// The one manager, or null before the app root made it.
    static SoundManager* Instance() { return referance.Get(); }

    /// Plays the effect on the first idle source. `PLAYED` when it started; with every source busy,
    /// nothing plays and the answer is the sound's length in seconds (0 when it does not exist).
    float PlaySound(std::string_view clipName, bool loop = false, float pitch = 1, float volume = 1,
                    float volumeLegacy = 1);
    /// Plays like `PlaySound` and answers the source the effect plays on (null when none was free), so that
    /// a part can fade or stop exactly its own effect while others play the same sound.
    engine::AudioSource* PlayPooledSound(std::string_view clipName, bool loop = false, float pitch = 1,
                                         float volume = 1, float volumeLegacy = 1);
    /// A collision sound, louder and a little higher the faster the two bodies go (`VelocityVolume`);
    /// `PLAYED`, else the sound's length (0 when it does not exist) when it was too soft or all sources busy.
    float PlayVelocityBasedSound(std::string_view clipName, const engine::Collider& thisCollider,
                                 const engine::Collider& otherCollider);
    /// 0 to 1: the two bodies' summed squared speeds in the play plane, over the loudest sum; 0 at or
    /// below the softest (`Settings`); always 1 when velocity-based audio is off.
    static float VelocityVolume(const engine::Collider& a, const engine::Collider& b);
    /// The pitch for a volume factor: 0.9 up to 1.
    static float VelocityPitch(float factor);

    /// Plays the sound once at the world origin, outside the pool and the master volume.
    void PlaySoundAtPoint(std::string_view clipName, float volume = 1);
    /// Stops the first effect that plays this sound.
    void StopSound(std::string_view clipName);
    /// Stops a pooled source and gives it back.
    void StopSound(engine::AudioSource* source);
    /// Lowers the first effect that plays this sound by `time` volume per second, then stops it.
    void FadeOutSound(std::string_view clipName, float time = 1);
    /// Lowers this effect's source by `time` volume per second, then stops it; nothing unless it is one
    /// of the playing effects.
    void FadeOutSound(engine::AudioSource* source, float time = 1);
    /// Whether the source is one of the playing effects and plays this sound.
    bool IsPlayingOn(const engine::AudioSource* source, std::string_view clipName) const;
    bool IsPlayingThisSound(std::string_view clipName) const;
    /// The first listed source that plays this sound, or null.
    engine::AudioSource* GetAudioSource(std::string_view clipName) const;
    /// Stops every effect; the music plays on.
    void StopAllSounds();

    /// Plays the named piece, and remembers it even while music is off. The piece that plays already
    /// is not started again.
    void PlayMusic(const std::string& musicName);
    /// Plays the remembered piece.
    void PlayMusic() { PlayMusic(currentMusic); }
    void StopMusic();
    void SetMusicVolume(float volume) { _targetMusicVolume = volume; }

    const std::string& CurrentMusic() const { return currentMusic; }
    engine::AudioSource* MusicSource() const;
    /// The sources that effects play on now, in the order they started.
    size_t PlayingCount() const { return dictionaryAudios.size(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine RetryMusic(std::string musicName);
    engine::Routine FadeOutRoutine(engine::Ref<engine::AudioSource> source, float time);
    void Unlist(engine::AudioSource* source);

    static inline engine::Ref<SoundManager> referance;

    std::vector<engine::Ref<engine::AudioSource>> dictionaryAudios;
    engine::Ref<AudioSourcePool> _audioSourcePool;
    std::string currentMusic = "Menu";
    engine::Ref<engine::AudioSource> musicAudioSource;
    float _targetMusicVolume = MUSIC_VOLUME;
    engine::Ref<engine::SceneObject> _sceneObject;
    float _masterSFXVolume = MASTER_SFX_VOLUME;
    bool _duplicate = false;
};

} // namespace game
