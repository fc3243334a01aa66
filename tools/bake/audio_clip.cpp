/*
 * Loads and stores whole sound files through libsndfile, with the samples in one interleaved
 * array: Read fills a clip and WriteFloatWav saves one. Both hold the open file in a handle that
 * closes it on every way out, thrown errors included.
 */
#include "audio_clip.h"

#include "bake_error.h"

#include <memory>
#include <sndfile.h>

namespace bake {
namespace {

struct SndfileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndfileHandle = std::unique_ptr<SNDFILE, SndfileCloser>;

} // namespace

AudioClip AudioClip::Read(const std::filesystem::path& file) {
    SF_INFO info{};
    SndfileHandle handle(sf_open(file.c_str(), SFM_READ, &info));
    if (!handle) throw BakeError(file.string() + ": " + sf_strerror(nullptr));

    AudioClip clip;
    clip.channels = info.channels;
    clip.sampleRate = info.samplerate;
    clip.samples.resize(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
    sf_count_t read = sf_readf_float(handle.get(), clip.samples.data(), info.frames);
    // The header's frame count only sets the size to allow for; a shorter read is trimmed, so 90
    // of 100 stereo frames leave 180 samples.
    clip.samples.resize(static_cast<size_t>(read) * static_cast<size_t>(info.channels));
    return clip;
}

void AudioClip::WriteFloatWav(const std::filesystem::path& file) const {
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = sampleRate;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SndfileHandle handle(sf_open(file.c_str(), SFM_WRITE, &info));
    if (!handle) throw BakeError(file.string() + ": " + sf_strerror(nullptr));
    auto frames = static_cast<sf_count_t>(Frames());
    if (sf_writef_float(handle.get(), samples.data(), frames) != frames)
        throw BakeError(file.string() + ": " + sf_strerror(handle.get()));
}

} // namespace bake
