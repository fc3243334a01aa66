#include "engine/audio/audio_clip.h"

#include "engine/core/log.h"

#include <sndfile.h>

namespace engine {
namespace {

// Longer clips are music or a mistake; this keeps a broken file from filling memory. Seconds.
constexpr double MAX_CLIP_SECONDS = 30 * 60;

std::shared_ptr<AudioClip> Read(const std::filesystem::path& file, std::string name, bool wavOnly) {
    if (name.empty()) name = file.stem().string();
    SF_INFO info{};
    SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
    if (!sound) {
        Log::WarnOnce(fmt::format("Sound '{}' cannot be read: {}", file.string(), sf_strerror(nullptr)));
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip;
    if (wavOnly && (info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_WAV) {
        Log::WarnOnce(fmt::format("Sound '{}' is not a WAV file", file.string()));
    } else if (info.channels < 1 || info.channels > 2) {
        Log::WarnOnce(
            fmt::format("Sound '{}' has {} channels; only mono and stereo play", file.string(), info.channels));
    } else if (info.samplerate <= 0 || info.frames < 0 || double(info.frames) / info.samplerate > MAX_CLIP_SECONDS) {
        Log::WarnOnce(fmt::format("Sound '{}' is too long or has no sample rate", file.string()));
    } else {
        std::vector<int16_t> samples(static_cast<size_t>(info.frames) * info.channels);
        const sf_count_t got = sf_readf_short(sound, samples.data(), info.frames);
        samples.resize(static_cast<size_t>(std::max<sf_count_t>(got, 0)) * info.channels);
        clip = std::make_shared<AudioClip>(std::move(name), info.samplerate, info.channels, std::move(samples));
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

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : _name(std::move(name)), _sampleRate(sampleRate), _channels(channels), _samples(std::move(samples)) {}

AudioClip::~AudioClip() = default;

} // namespace engine
