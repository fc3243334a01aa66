/*
 * Plays one main voice and overlapping one-shots, pairing each clip with an OpenAL source when one
 * can be had. Start fetches the source, Apply pushes volume, pitch and place to it, Sound pauses
 * or resumes it, and Release must run before a voice is dropped. Advance keeps time itself and
 * decides when a voice is over, so voices without a source last just as long. The audio system
 * also knows each stream, so touching one takes the device lock.
 */
#include "engine/audio/audio_player.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_stream.h"
#include "engine/audio/audio_system.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A clip counts as over this close to its end, so that 30 frames of 1/60 s end a 0.5 s clip even
// though they add up to a hair less in binary. Seconds.
constexpr double END_TOLERANCE = 1e-9;

float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }

} // namespace

// Defaulted here, where AudioStream is a complete type, as destroying the owned stream requires.
AudioPlayer::Voice::Voice() = default;
AudioPlayer::Voice::Voice(Voice&&) noexcept = default;
AudioPlayer::Voice& AudioPlayer::Voice::operator=(Voice&&) noexcept = default;
AudioPlayer::Voice::~Voice() = default;

AudioPlayer::AudioPlayer(AudioSystem& system) : _system(system) { _system._players.push_back(this); }

AudioPlayer::~AudioPlayer() {
    Stop();
    std::erase(_system._players, this);
}

void AudioPlayer::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves it playing; a different one ends the main voice but not
    // the one-shots.
    if (clip == _clip) return;
    if (_main) {
        Release(*_main);
        _main.reset();
    }
    _clip = std::move(clip);
}

void AudioPlayer::SetVolume(float volume) {
    // NaN is caught first because its comparisons are false, so it would pass through the clamp.
    _volume = std::isnan(volume) ? 0.0f : Clamp01(volume);
    if (_main) Apply(*_main);
    for (const Voice& v : _oneShots) Apply(v);
}

void AudioPlayer::SetPitch(float pitch) {
    _pitch = std::isnan(pitch) ? 1.0f : std::max(pitch, 0.0f);
    if (_main) Apply(*_main);
    for (const Voice& v : _oneShots) Apply(v);
}

void AudioPlayer::SetLoop(bool loop) {
    _loop = loop;
    if (!_main) return;
    _main->loop = loop;
    // A stream is told to loop itself; AL_LOOPING is for sources that hold the whole clip in one
    // buffer.
    if (_main->stream) {
        const auto lock = _system.LockDevice();
        _main->stream->SetLoop(loop);
    } else if (_main->source) {
        alSourcei(_main->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
}

void AudioPlayer::SetSpatial(bool spatial, const Vec3& position) {
    _spatial = spatial;
    _position = position;
    if (_main) Apply(*_main);
    for (const Voice& v : _oneShots) Apply(v);
}

void AudioPlayer::Play() {
    if (_main) {
        Release(*_main);
        _main.reset();
    }
    if (_paused) {
        // One flag pauses the whole player, so starting the main voice also resumes the one-shots,
        // even when there is no clip to start.
        _paused = false;
        for (const Voice& v : _oneShots) Sound(v, true);
    }
    if (!_clip) return;
    _main = std::make_unique<Voice>();
    _main->clip = _clip;
    _main->loop = _loop;
    Start(*_main);
}

void AudioPlayer::Stop() {
    if (_main) {
        Release(*_main);
        _main.reset();
    }
    for (Voice& v : _oneShots) Release(v);
    _oneShots.clear();
    _paused = false;
}

void AudioPlayer::Pause() {
    if (_paused) return;
    _paused = true;
    if (_main) Sound(*_main, false);
    for (const Voice& v : _oneShots) Sound(v, false);
}

void AudioPlayer::UnPause() {
    // The check matters: alSourcePlay on a source already playing would start it again from the
    // beginning.
    if (!_paused) return;
    _paused = false;
    if (_main) Sound(*_main, true);
    for (const Voice& v : _oneShots) Sound(v, true);
}

void AudioPlayer::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) return;
    Voice& voice = _oneShots.emplace_back();
    voice.clip = std::move(clip);
    voice.volumeScale = std::isnan(volumeScale) ? 0.0f : Clamp01(volumeScale);
    Start(voice);
}

bool AudioPlayer::IsPlaying() const { return !_paused && (_main || !_oneShots.empty()); }

double AudioPlayer::Time() const { return _main ? _main->time : 0.0; }

void AudioPlayer::Start(Voice& voice) {
    // Raised before any device work, so it also reports clips that will make no sound.
    _system.clipStarted.Raise(*voice.clip);
    const bool streamed = _system.HasDevice() && voice.clip->IsStreamed();
    const unsigned buffer = streamed ? 0 : _system.BufferOf(voice.clip);
    if (!buffer && !streamed) return;
    const auto lock = _system.LockDevice();
    // Clears any earlier error, so the check below speaks for alGenSources alone.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return; // out of device voices: it still keeps time, silently
    voice.source = source;
    if (streamed) {
        voice.stream = std::make_unique<AudioStream>(voice.clip, source, voice.loop);
        voice.stream->SetPlaying(!_paused);
        _system.AddStream(voice.stream.get());
    } else {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
    }
    // Set before playing, so that the first samples already have the right volume, pitch and
    // place.
    Apply(voice);
    if (!_paused) alSourcePlay(source);
}

void AudioPlayer::Release(Voice& voice) {
    if (!voice.source) return;
    if (voice.stream) {
        const auto lock = _system.LockDevice();
        _system.RemoveStream(voice.stream.get());
        voice.stream.reset(); // stops the source and takes its buffers off it
    } else {
        alSourceStop(voice.source);
        // Detaches the buffer without deleting it, since it came from the audio system through
        // BufferOf.
        alSourcei(voice.source, AL_BUFFER, 0);
    }
    alDeleteSources(1, &voice.source);
    voice.source = 0;
}

void AudioPlayer::Sound(const Voice& voice, bool play) const {
    if (!voice.source) return;
    std::unique_lock<std::mutex> lock;
    if (voice.stream) {
        lock = _system.LockDevice();
        voice.stream->SetPlaying(play);
    }
    if (play)
        alSourcePlay(voice.source);
    else
        alSourcePause(voice.source);
}

void AudioPlayer::Apply(const Voice& voice) const {
    if (!voice.source) return;
    alSourcef(voice.source, AL_GAIN, _volume * voice.volumeScale);
    alSourcef(voice.source, AL_PITCH, _pitch);
    // A sound not placed in the world sits at the origin relative to the listener, so it neither
    // pans nor fades. A placed one at (1, 2, 3) reaches the device as (1, 2, -3).
    alSourcei(voice.source, AL_SOURCE_RELATIVE, _spatial ? AL_FALSE : AL_TRUE);
    alSourcef(voice.source, AL_REFERENCE_DISTANCE, AudioSystem::REFERENCE_DISTANCE);
    // The device's axes are right-handed: its z points at the listener, ours away from the camera.
    const Vec3 p = _spatial ? _position : Vec3(0);
    alSource3f(voice.source, AL_POSITION, float(p.x), float(p.y), float(-p.z));
}

void AudioPlayer::Advance(double seconds) {
    if (_paused) return;
    // Time runs in clip seconds: at pitch 2 a 3 s clip is over after 1.5 s, and at pitch 0 it
    // stands still.
    const double step = seconds * _pitch;
    auto over = [step](Voice& v) {
        const double length = v.clip->Length();
        v.time += step;
        // Wraps rather than resets, keeping the overshoot: in a 2 s loop, 1.9 plus 0.2 gives 0.1.
        // An empty clip skips this, as fmod by zero is NaN, and ends at once even when looping.
        if (v.loop && length > 0) {
            v.time = std::fmod(v.time, length);
            return false;
        }
        return v.time >= length - END_TOLERANCE;
    };
    if (_main && over(*_main)) {
        Release(*_main);
        _main.reset();
    }
    std::erase_if(_oneShots, [&](Voice& v) {
        if (!over(v)) return false;
        Release(v);
        return true;
    });
}

} // namespace engine
