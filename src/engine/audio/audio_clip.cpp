/*
 * Makes clips by two routes: from samples handed in, or from a sound file whose header is checked
 * at once and whose samples wait. A clip with a file path can fill and empty its sample cache
 * repeatedly through Samples and LetSamplesGo. Samples decodes through AudioClipReader, so its
 * size follows the header whatever the file now yields.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/audio_clip_reader.h"
#include "engine/core/log.h"

#include <sndfile.h>

namespace engine {

// A friend of AudioClip, which lets the code here reach the private file constructor. It uses new
// because std::make_shared could not call that constructor.
struct ClipFile {
    static std::shared_ptr<AudioClip> Make(std::string name, int sampleRate, int channels, size_t frames,
                                           const std::filesystem::path& file) {
        return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), sampleRate, channels, frames, file));
    }
};

namespace {

// Longer clips are music or a mistake; this keeps a broken file from filling memory. Seconds.
constexpr double MAX_CLIP_SECONDS = 30 * 60;

std::shared_ptr<AudioClip> Read(const std::filesystem::path& file, std::string name, bool wavOnly) {
    if (name.empty()) name = file.stem().string();
    SF_INFO info{};
    SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
    if (!sound) {
        // With no handle to ask, a null argument makes libsndfile report why the last open failed.
        Log::WarnOnce(fmt::format("Sound '{}' cannot be read: {}", file.string(), sf_strerror(nullptr)));
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip;
    // Each refusal leaves clip null and still reaches sf_close. The sample rate is tested before
    // it divides the frame count.
    if (wavOnly && (info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_WAV) {
        Log::WarnOnce(fmt::format("Sound '{}' is not a WAV file", file.string()));
    } else if (info.channels < 1 || info.channels > 2) {
        Log::WarnOnce(
            fmt::format("Sound '{}' has {} channels; only mono and stereo play", file.string(), info.channels));
    } else if (info.samplerate <= 0 || info.frames < 0 || double(info.frames) / info.samplerate > MAX_CLIP_SECONDS) {
        Log::WarnOnce(fmt::format("Sound '{}' is too long or has no sample rate", file.string()));
    } else {
        clip = ClipFile::Make(std::move(name), info.samplerate, info.channels, size_t(info.frames), file);
    }
    sf_close(sound);
    return clip;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(const std::filesystem::path& file, std::string name) {
    return Read(file, std::move(name), false);
}

std::shared_ptr<AudioClip> AudioClip::DecodeWav(const std::filesystem::path& file, std::string name) {
    return Read(file, std::move(name), true);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int sampleRate, int channels,
                                                  std::vector<int16_t> samples) {
    return std::make_shared<AudioClip>(std::move(name), sampleRate, channels, std::move(samples));
}

// _frames is declared before _samples, so the size is read before the vector is moved. Five stereo
// samples count as two frames.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : _name(std::move(name)), _sampleRate(sampleRate), _channels(channels),
      _frames(channels > 0 ? samples.size() / size_t(channels) : 0), _samples(std::move(samples)) {}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, size_t frames, std::filesystem::path file)
    : _name(std::move(name)), _sampleRate(sampleRate), _channels(channels), _frames(frames), _file(std::move(file)) {}

const std::vector<int16_t>& AudioClip::Samples() const {
    if (_file.empty() || _decoded) return _samples;
    _samples.assign(_frames * size_t(_channels), 0);
    AudioClipReader reader(*this);
    reader.Read(_samples, false);
    if (reader.FramesFromFile() == 0 && _frames > 0)
        Log::WarnOnce(fmt::format("Sound '{}' cannot be read any more; it plays silent", _file.string()));
    // Set even when the file gave nothing, so a lost file is not opened again on each call, only
    // after LetSamplesGo.
    _decoded = true;
    return _samples;
}

void AudioClip::LetSamplesGo() const {
    if (_file.empty()) return;
    // Swapping with an empty vector gives the memory back, which clear() need not do. References
    // handed out by Samples then see an empty vector.
    std::vector<int16_t>().swap(_samples);
    _decoded = false;
}

AudioClip::~AudioClip() = default;

} // namespace engine
