#pragma once
/// A decoded sound: 16-bit samples in memory, ready to be played by any number of sources at once.
///
/// Clips are shared: the audio system keeps one per resource and hands out `std::shared_ptr`s to it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    /// Decodes a WAV or OGG file; null, with a warning, when it cannot be read. `name` defaults to the
    /// file's name without its extension.
    static std::shared_ptr<AudioClip> Decode(const std::filesystem::path& file, std::string name = {});
    /// The same, but only for WAV files: anything else is refused.
    static std::shared_ptr<AudioClip> DecodeWav(const std::filesystem::path& file, std::string name = {});
    /// A clip from samples already in memory, interleaved when there are two channels.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, int sampleRate, int channels,
                                                  std::vector<int16_t> samples);

    AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// The resource's last path element: sounds are told apart by it.
    const std::string& Name() const { return _name; }
    /// Seconds at pitch 1.
    double Length() const { return _sampleRate > 0 ? double(Frames()) / _sampleRate : 0.0; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    size_t Frames() const { return _channels > 0 ? _samples.size() / _channels : 0; }
    const std::vector<int16_t>& Samples() const { return _samples; }

private:
    std::string _name;
    int _sampleRate;
    int _channels;
    std::vector<int16_t> _samples;
};

} // namespace engine
