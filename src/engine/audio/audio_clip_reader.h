#pragma once
/// Reads the samples of a clip from its file, from the start and a piece at a time: exactly the header's
/// length on each pass, whatever the file gives now (silence where it falls short), and, when asked to
/// loop, round again from the first sample with nothing left out or put in between, so a loop has no seam.
///
/// It touches nothing but its own file, so it may be read on any thread; only making it may log.

#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

class AudioClip;

class AudioClipReader {
public:
    /// Opens the clip's file; a clip made from samples, or a file that cannot be read (any more), reads as
    /// silence, with one warning for the file.
    explicit AudioClipReader(const AudioClip& clip);
    ~AudioClipReader();
    AudioClipReader(const AudioClipReader&) = delete;
    AudioClipReader& operator=(const AudioClipReader&) = delete;

    /// Fills `out` (interleaved when there are two channels) with as many whole frames as it holds, and
    /// gives the frames written: fewer only at the end of a pass that does not loop, 0 once it is over.
    size_t Read(std::span<int16_t> out, bool loop);
    /// Frames read from the file so far, on every pass; the rest were silence.
    size_t FramesFromFile() const { return _fromFile; }

private:
    void Rewind();

    void* _file = nullptr; // the library's own handle, kept as its type in the source file
    size_t _frames;
    int _channels;
    size_t _position = 0; // frames into the pass
    size_t _fromFile = 0;
    bool _fileEnded = false; // the file gave out before the header's length: silence up to it
};

} // namespace engine
