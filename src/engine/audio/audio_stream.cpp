/*
 * Feeds a long clip to one device source through a small ring of buffers. A buffer goes from
 * `_spare` through `Fill` onto the source's queue, and `Refill` brings it back once played.
 */
#include "engine/audio/audio_stream.h"

#include "engine/audio/audio_clip.h"

#include <AL/al.h>

#include <algorithm>

namespace engine {

AudioStream::AudioStream(std::shared_ptr<const AudioClip> clip, unsigned source, bool loop)
    : _clip(std::move(clip)), _reader(*_clip), _source(source), _loop(loop) {
    // At 44100 Hz this is 11025 frames, so 22050 samples for stereo; at least one frame, so that a
    // read has room.
    const size_t frames = std::max<size_t>(1, size_t(_clip->SampleRate() * BUFFER_SECONDS));
    _piece.resize(frames * size_t(_clip->Channels()));
    _buffers.resize(BUFFERS);
    alGetError(); // only this call's error counts
    alGenBuffers(BUFFERS, _buffers.data());
    if (alGetError() != AL_NO_ERROR) _buffers.clear(); // no buffers to be had: it keeps time, silently
    alSourcei(_source, AL_LOOPING, AL_FALSE);          // the queue is not looped: the reader loops the clip
    _spare = _buffers;
    // Buffers are taken from the back, so the reversal hands them out in the order they were made.
    std::reverse(_spare.begin(), _spare.end());
    for (int i = 0; i < FILLED_AT_START && !_spare.empty(); ++i) {
        if (!Fill(_spare.back())) break;
        alSourceQueueBuffers(_source, 1, &_spare.back());
        _spare.pop_back();
    }
}

AudioStream::~AudioStream() {
    alSourceStop(_source);
    // Detaching empties the queue, which needs a stopped source; the device refuses to delete
    // buffers still queued.
    alSourcei(_source, AL_BUFFER, 0);
    if (!_buffers.empty()) alDeleteBuffers(ALsizei(_buffers.size()), _buffers.data());
}

bool AudioStream::Fill(unsigned buffer) {
    if (_over) return false;
    const size_t frames = _reader.Read(_piece, _loop);
    if (frames == 0) {
        // Never reset: turning looping on after this does not revive the stream.
        _over = true;
        return false;
    }
    const ALenum format = _clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // The last piece may be short, so only the frames just read are handed over.
    const size_t bytes = frames * size_t(_clip->Channels()) * sizeof(int16_t);
    alBufferData(buffer, format, _piece.data(), ALsizei(bytes), _clip->SampleRate());
    _framesQueued += frames;
    return true;
}

void AudioStream::Refill() {
    ALint played = 0;
    alGetSourcei(_source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        _spare.push_back(buffer);
    }
    while (!_spare.empty() && Fill(_spare.back())) {
        alSourceQueueBuffers(_source, 1, &_spare.back());
        _spare.pop_back();
    }
    ALint state = 0, queued = 0;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    alGetSourcei(_source, AL_BUFFERS_QUEUED, &queued);
    // Played buffers were taken off above, so the restart goes on with new sound instead of
    // repeating old. A paused source is not in the stopped state and stays paused.
    if (_playing && state == AL_STOPPED && queued > 0) alSourcePlay(_source);
}

} // namespace engine
