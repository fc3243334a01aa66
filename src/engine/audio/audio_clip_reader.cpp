/*
 * Reads 16-bit frames out of a sound file, counting position against the clip's header length
 * rather than the file's end. Once the file fails or runs short, the rest of that pass is zeros
 * while the position still moves on.
 */
#include "engine/audio/audio_clip_reader.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

#include <sndfile.h>

#include <algorithm>

namespace engine {

namespace {
SNDFILE* File(void* p) { return static_cast<SNDFILE*>(p); }
} // namespace

AudioClipReader::AudioClipReader(const AudioClip& clip) : _frames(clip.Frames()), _channels(clip.Channels()) {
    if (clip.File().empty()) {
        _fileEnded = true;
        return;
    }
    SF_INFO info{};
    SNDFILE* sound = sf_open(clip.File().c_str(), SFM_READ, &info);
    // A file that now has another channel count would not fit the caller's frame layout, so it is
    // treated as unreadable.
    if (sound && info.channels == _channels) {
        _file = sound;
        return;
    }
    if (sound) sf_close(sound);
    _fileEnded = true;
    if (_frames > 0)
        Log::WarnOnce(fmt::format("Sound '{}' cannot be read any more; it plays silent", clip.File().string()));
}

AudioClipReader::~AudioClipReader() {
    if (_file) sf_close(File(_file));
}

size_t AudioClipReader::Read(std::span<int16_t> out, bool loop) {
    const size_t channels = size_t(std::max(_channels, 1));
    const size_t wanted = out.size() / channels;
    size_t written = 0;
    while (written < wanted) {
        if (_position == _frames) {
            if (!loop || _frames == 0) break;
            Rewind();
        }
        // A turn stops at the end of the pass or of out. With 4 frames, looping into room for 10
        // takes turns of 4, 4 and 2.
        const size_t count = std::min(wanted - written, _frames - _position);
        int16_t* to = out.data() + written * channels;
        size_t got = 0;
        if (!_fileEnded) {
            const sf_count_t read = sf_readf_short(File(_file), to, sf_count_t(count));
            got = read > 0 ? size_t(read) : 0;
            if (got < count) _fileEnded = true;
            _fromFile += got;
        }
        std::fill(to + got * channels, to + count * channels, int16_t(0));
        _position += count;
        written += count;
    }
    return written;
}

void AudioClipReader::Rewind() {
    _position = 0;
    // A file that ran short gets another try on the next pass. sf_seek gives the new offset, here
    // 0, or -1 on failure.
    _fileEnded = !_file || sf_seek(File(_file), 0, SEEK_SET) != 0;
}

} // namespace engine
