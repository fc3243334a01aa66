#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace bake {

/// Sound held in memory as interleaved float samples in [-1, 1].
struct AudioClip {
    std::vector<float> samples;
    int channels = 1;
    int sampleRate = 44100;

    size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }

    /// Reads any file libsndfile knows (WAV, FLAC, Ogg Vorbis).
    static AudioClip Read(const std::filesystem::path& file);
    /// Writes a 32-bit float WAV, for the next step of a bake.
    void WriteFloatWav(const std::filesystem::path& file) const;
};

} // namespace bake
