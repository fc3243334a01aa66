#pragma once
/// One place that sounds come from: a clip it plays, pauses and stops, and any number of one-shots
/// that overlap over it. Volume and pitch apply to all of them.
///
/// Whether it plays follows game time, not the sound device: `IsPlaying()` is true as soon as `Play()`
/// returns and turns false in the frame in which the clip has run its length, device or not. Pitch
/// changes speed, and so length: a one-second clip at pitch 2 is over after half a second.
///
/// Made by and registered with an `AudioSystem`, which must outlive it.

#include "engine/core/math.h"

#include <memory>
#include <vector>

namespace engine {

class AudioClip;
class AudioStream;
class AudioSystem;

class AudioPlayer {
public:
    explicit AudioPlayer(AudioSystem& system);
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    /// Changing the clip stops what it was playing (not the one-shots).
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }

    /// 0..1; anything outside is clamped (a loudness factor times a volume can pass 1).
    void SetVolume(float volume);
    float Volume() const { return _volume; }
    /// Speed factor, 1 normal; never below 0.
    void SetPitch(float pitch);
    float Pitch() const { return _pitch; }
    void SetLoop(bool loop);
    bool Loop() const { return _loop; }
    /// Placed in the world and heard from the listener; otherwise heard at the listener itself.
    void SetSpatial(bool spatial, const Vec3& position = Vec3(0));

    /// Plays the clip from the start. Without a clip nothing plays.
    void Play();
    /// Stops the clip and every one-shot.
    void Stop();
    /// Holds the clip and the one-shots where they are.
    void Pause();
    void UnPause();
    bool IsPaused() const { return _paused; }
    /// Plays `clip` once over whatever plays already, at `volumeScale` times the volume.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

    /// The clip or a one-shot is sounding; false while paused.
    bool IsPlaying() const;
    /// Seconds into the clip, at its own speed.
    double Time() const;

private:
    friend class AudioSystem;

    struct Voice {
        Voice();
        Voice(Voice&&) noexcept;
        Voice& operator=(Voice&&) noexcept;
        ~Voice();
        std::shared_ptr<const AudioClip> clip;
        unsigned source = 0;                 // the device's source; 0 without a device
        std::unique_ptr<AudioStream> stream; // of a long clip, which the source plays a little at a time
        double time = 0;                     // seconds into the clip
        float volumeScale = 1;
        bool loop = false;
    };

    void Start(Voice& voice);
    void Release(Voice& voice);
    void Apply(const Voice& voice) const;
    /// Plays or pauses a voice's source.
    void Sound(const Voice& voice, bool play) const;
    /// Moves every voice on by `seconds` of game time; drops the ones that are over.
    void Advance(double seconds);

    AudioSystem& _system;
    std::shared_ptr<const AudioClip> _clip;
    std::unique_ptr<Voice> _main;
    std::vector<Voice> _oneShots;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _paused = false;
    bool _spatial = false;
    Vec3 _position{0};
};

} // namespace engine
