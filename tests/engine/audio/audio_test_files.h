#pragma once
// Small sound files written on the spot, so that tests need no sound assets.

#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace testfiles {

/// A folder of its own under the system's temporary folder, removed at the end of the test.
struct TempFolder {
    TempFolder() {
        static int count = 0;
        path = std::filesystem::temp_directory_path() /
               ("cw-audio-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

/// Writes `seconds` of a quiet 440 Hz tone; `format` is a libsndfile major and minor format.
inline bool WriteTone(const std::filesystem::path& file, double seconds, int format, int rate = 8000,
                      int channels = 1) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!out) return false;
    const auto frames = static_cast<sf_count_t>(std::lround(seconds * rate));
    std::vector<int16_t> samples(static_cast<size_t>(frames) * channels);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(3000 * std::sin(double(i / channels) * 440 * 2 * M_PI / rate));
    const bool ok = sf_writef_short(out, samples.data(), frames) == frames;
    sf_close(out);
    return ok;
}

} // namespace testfiles
