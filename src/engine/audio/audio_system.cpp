/*
 * Owns the device and context, shares decoded clips by path, and moves the registered players on
 * by game time. Short clips become whole device buffers through `BufferOf`, kept within a byte
 * budget; long ones are streams that a background thread refills. `_deviceLock` guards the stream
 * list between that thread and the game thread. Without a device, the clip cache and the
 * timekeeping still work.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_player.h"
#include "engine/audio/audio_stream.h"
#include "engine/core/log.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

// How often the streaming thread looks for buffers that the device has played: a small part of what a
// stream queues ahead.
constexpr std::chrono::milliseconds REFILL_INTERVAL{40};

ALCdevice* Device(void* p) { return static_cast<ALCdevice*>(p); }
ALCcontext* Context(void* p) { return static_cast<ALCcontext*>(p); }

// "Sound/SFX/button_click" gives "button_click"; a path without a slash is returned whole.
std::string LastElement(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace

AudioSystem::AudioSystem(ClipResolver resolver, bool useDevice) : _resolver(std::move(resolver)) {
    if (!useDevice) return;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Log::Info("Audio: no sound device; sounds keep time but are silent");
        return;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        Log::Warn("Audio: the sound device cannot be used; sounds keep time but are silent");
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return;
    }
    // Set only once both device and context work, so a non-null `_device` means that device calls
    // can be made.
    _device = device;
    _context = context;
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    SetListener(Vec3(0), Quat(1, 0, 0, 0));
}

// The order matters: the streaming thread ends before the context it uses goes away, and the
// players stop before the buffers are deleted, since the device refuses to delete one that a
// source holds. The context goes before its device.
AudioSystem::~AudioSystem() {
    _pointSounds.clear();
    if (_streamer.joinable()) {
        _streamer.request_stop();
        _streamer.join();
    }
    for (AudioPlayer* player : _players) player->Stop();
    _clips.clear();
    ReleaseBuffers(true);
    if (_context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(Context(_context));
    }
    if (_device) alcCloseDevice(Device(_device));
}

void AudioSystem::SetResolver(ClipResolver resolver) {
    _resolver = std::move(resolver);
    // Forgets remembered misses too, so the new resolver is asked about every path again. Clips
    // still held elsewhere live on through their shared pointers.
    _clips.clear();
}

std::shared_ptr<const AudioClip> AudioSystem::Clip(std::string_view resourcePath) {
    const std::string key(resourcePath);
    if (auto it = _clips.find(key); it != _clips.end()) return it->second;
    std::shared_ptr<const AudioClip> clip;
    const std::optional<std::filesystem::path> file = _resolver ? _resolver(resourcePath) : std::nullopt;
    if (!file)
        Log::WarnOnce(fmt::format("Sound '{}' not found", key));
    else
        clip = AudioClip::Decode(*file, LastElement(resourcePath));
    // A null result is stored as well: a missing or unreadable sound costs one lookup, not one for
    // each request.
    _clips.emplace(key, clip);
    return clip;
}

// The sound gets a player of its own, kept in `_pointSounds` until `Update` finds it over.
// Position and volume are set before it starts, so that it is not first heard at the listener or
// at full volume.
void AudioSystem::PlayClipAtPoint(std::shared_ptr<const AudioClip> clip, const Vec3& point, float volume) {
    if (!clip) return;
    auto player = std::make_unique<AudioPlayer>(*this);
    player->SetSpatial(true, point);
    player->SetVolume(volume);
    player->PlayOneShot(std::move(clip));
    _pointSounds.push_back(std::move(player));
}

void AudioSystem::SetListener(const Vec3& position, const Quat& rotation) {
    _listenerPosition = position;
    if (!_device) return;
    // The device's axes are right-handed: flip z on the way in.
    const Vec3 at = rotation * Vec3(0, 0, 1);
    // With the identity rotation the six numbers are 0, 0, -1 and 0, 1, 0: looking down the
    // device's negative z, with y up.
    const Vec3 up = rotation * Vec3(0, 1, 0);
    const float orientation[6] = {float(at.x), float(at.y), float(-at.z), float(up.x), float(up.y), float(-up.z)};
    alListener3f(AL_POSITION, float(position.x), float(position.y), float(-position.z));
    alListenerfv(AL_ORIENTATION, orientation);
}

void AudioSystem::Update(double frameTime) {
    for (AudioPlayer* player : _players) player->Advance(frameTime);
    // Finished point sounds are destroyed only after the loop, because that loop walks the list in
    // which those same players are registered.
    std::erase_if(_pointSounds, [](const std::unique_ptr<AudioPlayer>& p) { return !p->IsPlaying(); });
}

size_t AudioSystem::PlayingCount() const {
    return static_cast<size_t>(
        std::count_if(_players.begin(), _players.end(), [](const AudioPlayer* p) { return p->IsPlaying(); }));
}

size_t AudioSystem::StreamCount() const {
    std::lock_guard lock(_deviceLock);
    return _streams.size();
}

// Adds up the streams alive now, so the total drops when one is removed.
size_t AudioSystem::StreamedFrames() const {
    std::lock_guard lock(_deviceLock);
    size_t frames = 0;
    for (const AudioStream* stream : _streams) frames += stream->FramesQueued();
    return frames;
}

// The caller already holds the device lock. A thread started here therefore blocks on its first
// line until the caller lets go.
void AudioSystem::AddStream(AudioStream* stream) {
    _streams.push_back(stream);
    if (!_streamer.joinable())
        _streamer = std::jthread([this](std::stop_token stop) {
            std::unique_lock lock(_deviceLock);
            while (!stop.stop_requested()) {
                for (AudioStream* s : _streams) s->Refill();
                // The lock is given up during the wait, which lets the game thread change the
                // streams. A stop request ends the wait early, so joining need not sit out the
                // interval.
                _streamsChanged.wait_for(lock, stop, REFILL_INTERVAL, [] { return false; });
            }
        });
    _streamsChanged.notify_all(); // the rest of its buffers are filled at once
}

// Must come before the stream is destroyed: the list holds plain pointers that the streaming
// thread follows.
void AudioSystem::RemoveStream(AudioStream* stream) { std::erase(_streams, stream); }

// Returns the device buffer holding the whole clip, uploading it if there is none yet. 0 means
// nothing to play through: no device, no clip, no samples or a device error.
unsigned AudioSystem::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
    if (!_device || !clip) return 0;
    auto it = _buffers.find(clip.get());
    // Entries are keyed by address, so a match counts only while the clip it was made for is
    // alive.
    if (it != _buffers.end() && !it->second.clip.expired()) {
        it->second.lastPlayed = ++_plays;
        return it->second.id;
    }
    if (clip->Samples().empty()) return 0;
    ReleaseBuffers(false); // a clip that was freed may have left its address to this one

    const auto lock = LockDevice();
    // Clears any older error, so that the check below speaks for this call alone.
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    if (alGetError() != AL_NO_ERROR) return 0;
    const ALenum format = clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // Taken before the samples are let go, as the size is needed again for the budget.
    const size_t bytes = clip->Samples().size() * sizeof(int16_t);
    alBufferData(id, format, clip->Samples().data(), static_cast<ALsizei>(bytes), clip->SampleRate());
    clip->LetSamplesGo(); // the device has its own copy now
    if (alGetError() != AL_NO_ERROR) {
        Log::WarnOnce(fmt::format("Sound '{}' cannot be played by the device", clip->Name()));
        alDeleteBuffers(1, &id);
        return 0;
    }
    _buffers[clip.get()] = {clip, id, bytes, ++_plays};
    _bufferBytes += bytes;
    // The new buffer is on no source yet, so the device would let it be deleted; passing its id
    // spares it.
    KeepBuffersToBudget(id);
    return id;
}

// Called with the device lock held.
void AudioSystem::KeepBuffersToBudget(unsigned keep) {
    if (_bufferBytes <= BUFFER_BUDGET_BYTES) return;
    std::vector<std::unordered_map<const AudioClip*, Buffer>::iterator> oldest;
    for (auto it = _buffers.begin(); it != _buffers.end(); ++it)
        if (it->second.id != keep) oldest.push_back(it);
    // Oldest first. With three buffers of 3 MiB against the 8 MiB budget, the one played longest
    // ago goes, and at 6 MiB the loop ends.
    std::sort(oldest.begin(), oldest.end(),
              [](const auto& a, const auto& b) { return a->second.lastPlayed < b->second.lastPlayed; });
    for (const auto& it : oldest) {
        if (_bufferBytes <= BUFFER_BUDGET_BYTES) break;
        alGetError();
        alDeleteBuffers(1, &it->second.id);
        if (alGetError() != AL_NO_ERROR) continue; // a source holds it: it is playing, or paused
        _bufferBytes -= it->second.bytes;
        // Erasing from an `unordered_map` invalidates only the erased iterator, so the others in
        // `oldest` stay usable.
        _buffers.erase(it);
    }
}

// Drops the buffers whose clips are gone, or every buffer when `all` is set, and takes their bytes
// off the total.
void AudioSystem::ReleaseBuffers(bool all) {
    for (auto it = _buffers.begin(); it != _buffers.end();) {
        if (all || it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.id);
            _bufferBytes -= it->second.bytes;
            it = _buffers.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
