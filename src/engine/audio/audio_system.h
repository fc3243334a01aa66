#pragma once
/// The sound device, the listener, the clips and every player.
///
///     auto clip = audio.Clip("Sound/SFX/button_click");   // null, with one warning, when there is none
///     player.SetClip(clip);
///     player.Play();
///
/// Sounds keep game time: `Update` moves every player on by the frame's time, and a clip ends when
/// game time says so. With no sound device (tests run on a null driver, a server has no card) nothing
/// is heard, but everything else behaves the same.
///
/// Clips are found by resource path through a resolver that the engine connects to the index of
/// known resources; a path is never joined onto a folder here.

#include "engine/core/event.h"
#include "engine/core/math.h"

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {

class AudioClip;
class AudioPlayer;
class AudioStream;

class AudioSystem {
public:
    /// The file that holds a resource, or nothing when there is no such resource.
    using ClipResolver = std::function<std::optional<std::filesystem::path>(std::string_view resourcePath)>;

    /// Opens the default sound device (unless `useDevice` is false); without one it runs silent.
    explicit AudioSystem(ClipResolver resolver = {}, bool useDevice = true);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    bool HasDevice() const { return _device != nullptr; }

    void SetResolver(ClipResolver resolver);
    /// The clip of a resource, decoded once and shared. A missing or unreadable one is null, and is
    /// logged once.
    std::shared_ptr<const AudioClip> Clip(std::string_view resourcePath);

    /// Plays a clip once at a world point, heard from the listener. Not affected by any player.
    void PlayClipAtPoint(std::shared_ptr<const AudioClip> clip, const Vec3& point, float volume = 1);

    /// Where the game hears from, usually the camera.
    void SetListener(const Vec3& position, const Quat& rotation);
    Vec3 ListenerPosition() const { return _listenerPosition; }

    /// Moves every sound on by `frameTime` seconds of game time. The engine calls it once a frame.
    void Update(double frameTime);

    /// Players that sound now, one-shots at a point included.
    size_t PlayingCount() const;
    /// Players alive now, silent or not, one-shots at a point included: for leak checks.
    size_t PlayerCount() const { return _players.size(); }
    /// Clips asked for so far (missing ones too), each kept for the next time it is asked for.
    size_t ClipCount() const { return _clips.size(); }
    /// Bytes of samples that the device holds now for clips held whole (streamed ones are not counted).
    size_t BufferedBytes() const { return _bufferBytes; }
    /// Clips streaming to the device now, and the frames that those have handed it so far.
    size_t StreamCount() const;
    size_t StreamedFrames() const;

    /// Raised whenever a clip starts, on any player, for tools that list what was heard and when.
    Event<const AudioClip&> clipStarted;

    /// Samples the device holds for clips that are not playing, at most. Bytes; music streams, and every
    /// effect of the game together comes to about ten million, a scene's to far less.
    static constexpr size_t BUFFER_BUDGET_BYTES = size_t(8) << 20;
    /// Sounds placed in the world play at full volume up to this far from the listener, and fall off
    /// beyond it. Units; the level camera hangs 985 units in front of the play plane, so everything in a
    /// level is heard at full volume and only pans with its side of the screen.
    static constexpr float REFERENCE_DISTANCE = 1000;

private:
    friend class AudioPlayer;

    unsigned BufferOf(const std::shared_ptr<const AudioClip>& clip);
    void ReleaseBuffers(bool all);
    /// Deletes the buffers played longest ago that no source holds while the device holds more than
    /// `BUFFER_BUDGET_BYTES`; their clips are read from their files again when next played.
    void KeepBuffersToBudget(unsigned keep);
    /// Held by the streaming thread while it refills, and by the game thread while it makes, ends,
    /// pauses or resumes a stream, and between a device call and the reading of its error.
    std::unique_lock<std::mutex> LockDevice() { return std::unique_lock(_deviceLock); }
    /// Streams are refilled from when they are added until they are removed; both need the device lock.
    void AddStream(AudioStream* stream);
    void RemoveStream(AudioStream* stream);

    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        unsigned id = 0;
        size_t bytes = 0;
        uint64_t lastPlayed = 0;
    };
    uint64_t _plays = 0;
    size_t _bufferBytes = 0;

    ClipResolver _resolver;
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> _clips;
    std::unordered_map<const AudioClip*, Buffer> _buffers;
    std::vector<AudioPlayer*> _players;
    std::vector<std::unique_ptr<AudioPlayer>> _pointSounds;
    Vec3 _listenerPosition{0};
    void* _device = nullptr; // the device and context, kept as the library's own types in the source file
    void* _context = nullptr;

    mutable std::mutex _deviceLock;
    std::vector<AudioStream*> _streams;
    std::condition_variable_any _streamsChanged;
    std::jthread _streamer; // started with the first stream
};

} // namespace engine
