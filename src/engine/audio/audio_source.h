#pragma once
/// A component that plays sounds from its object: one clip it plays, pauses and stops, and one-shots
/// that overlap over it. Heard the same wherever the object is.
///
///     - AudioSource: { clip: Sound/SFX/fuse, loop: true, volume: 0.6, playOnAwake: true }
///
///     auto& source = object().AddComponent<AudioSource>();
///     source.SetPitch(1.2f);
///     source.PlayOneShot(plop);
///
/// `IsPlaying()` follows game time, with or without a sound device. Disabling the component stops it;
/// with `playOnAwake` it starts again each time it is enabled.

#include "engine/audio/audio_clip_field.h"
#include "engine/scene/component.h"

#include <memory>

namespace engine {

class AudioPlayer;

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    void Describe(Fields& fields) override {
        fields("clip", _clip)("volume", _volume)("pitch", _pitch)("loop", _loop)("playOnAwake", _playOnAwake);
    }

    /// Changing the clip stops it (not the one-shots).
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    /// 0..1, clamped.
    void SetVolume(float volume);
    float Volume() const { return _volume; }
    /// Speed, and so also length: 2 plays twice as fast. Never below 0.
    void SetPitch(float pitch);
    float Pitch() const { return _pitch; }
    void SetLoop(bool loop);
    bool Loop() const { return _loop; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    bool PlayOnAwake() const { return _playOnAwake; }

    /// Plays the clip from the start; nothing without a clip.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// Plays `clip` once over what plays already, at `volumeScale` times the volume.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    bool IsPlaying() const;
    /// Seconds into the clip.
    double Time() const;
    /// Whether its player has been made (it is made when first needed): for leak checks.
    bool HasPlayer() const { return _player != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    AudioPlayer& Player();

    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _playOnAwake = true;
    std::unique_ptr<AudioPlayer> _player; // made when first needed
};

} // namespace engine
