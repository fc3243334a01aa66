#pragma once
/// A sound: 16-bit samples in memory, ready to be played by any number of sources at once.
///
/// Clips are shared: the audio system keeps one per resource and hands out `std::shared_ptr`s to it. A clip
/// from a file reads only its header at first and decodes its samples when they are first asked for (when
/// it first plays on a device): a game with no sound device never pays for them. Its length is the
/// header's from the start. Once the device holds a copy, a clip from a file lets its own go, and reads the
/// file again if it is asked for them later. A long one (music) is never read whole to be played: the
/// device streams it from the file a little at a time.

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
    size_t Frames() const { return _frames; }
    /// Interleaved when there are two channels; decoded from the file on the first call.
    const std::vector<int16_t>& Samples() const;
    /// Frees the samples of a clip from a file until they are asked for again (a clip made from samples
    /// keeps them: they are its only copy).
    void LetSamplesGo() const;
    /// The file a clip was read from; empty for one made from samples.
    const std::filesystem::path& File() const { return _file; }
    /// Whether the device plays it from its file a little at a time rather than holding all its samples.
    bool IsStreamed() const { return !_file.empty() && Length() > STREAM_LONGER_THAN_SECONDS; }

    /// Clips from files longer than this stream. Seconds; the longest effect is under five, the shortest
    /// piece of music over forty, and a minute of music held whole is ten megabytes that take a fifth of
    /// a second to decode.
    static constexpr double STREAM_LONGER_THAN_SECONDS = 20;

private:
    friend struct ClipFile;
    AudioClip(std::string name, int sampleRate, int channels, size_t frames, std::filesystem::path file);

    std::string _name;
    int _sampleRate;
    int _channels;
    size_t _frames;
    std::filesystem::path _file; // of a clip read from a file
    mutable bool _decoded = false;
    mutable std::vector<int16_t> _samples;
};

} // namespace engine
