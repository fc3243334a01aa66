#pragma once
/// A long clip played from its file a little at a time: a few short buffers queued on one device source,
/// each filled again from the file once the device has played it. A piece of music so starts after a
/// decode of a quarter of a second rather than of the whole piece, and the device holds about a second
/// and a half of it instead of ten megabytes. A loop reads on from the first sample into the same
/// buffer, so it has no seam.
///
/// The audio system's streaming thread refills the buffers; the game thread makes and ends streams and
/// holds the system's device lock while it does, or while it pauses and resumes their sources.

#include "engine/audio/audio_clip_reader.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;

class AudioStream {
public:
    /// Queues the start of `clip` on the device source `source`, which must hold no buffer, ready to play.
    AudioStream(std::shared_ptr<const AudioClip> clip, unsigned source, bool loop);
    /// Takes its buffers off the source (stopping it) and gives them back to the device.
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    /// From the next buffer filled on: a clip that stops looping ends at the end of its pass.
    void SetLoop(bool loop) { _loop = loop; }
    /// Whether the source is meant to sound: a source that ran dry while it is is started again.
    void SetPlaying(bool playing) { _playing = playing; }

    /// Fills again the buffers that the device has played, and restarts a source that ran dry because
    /// they were not filled in time.
    void Refill();
    /// Frames handed to the device so far.
    size_t FramesQueued() const { return _framesQueued; }

    /// Each buffer holds this much of the clip, and this many are queued ahead. Seconds; the streaming
    /// thread wakes far more often than a buffer lasts, and a busy machine may keep it away for a while.
    static constexpr double BUFFER_SECONDS = 0.25;
    static constexpr int BUFFERS = 6;
    /// Buffers filled on the game thread before the source starts; the streaming thread fills the rest.
    static constexpr int FILLED_AT_START = 1;

private:
    /// Decodes the next piece into `buffer`; false when the clip is over.
    bool Fill(unsigned buffer);

    std::shared_ptr<const AudioClip> _clip;
    AudioClipReader _reader;
    unsigned _source;
    bool _loop;
    bool _playing = false;
    bool _over = false;
    std::vector<unsigned> _buffers, _spare;
    std::vector<int16_t> _piece;
    size_t _framesQueued = 0;
};

} // namespace engine
