#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// Every baked sound, music and effects alike, is levelled to this loudness: the RMS level of
/// the whole sound in dB below full scale. Effects are trimmed of trailing silence first, so a
/// short knock is judged on what is heard. -20 leaves room for the peaks of music (crest
/// factors of 12 to 17 dB) under the ceiling without squashing them.
inline constexpr double TARGET_LOUDNESS_DB = -20.0;
/// No baked sample peaks above this (dBFS). A decoder's overshoot stays under full scale.
inline constexpr double PEAK_CEILING_DB = -1.0;
/// How far a baked sound may sit from the target before the sound check fails (dB).
inline constexpr double LOUDNESS_TOLERANCE_DB = 1.5;
/// A peak at or above this counts as clipped (dBFS).
inline constexpr double CLIPPING_DB = -0.3;

/// Levels of one sound file, as SoX's `stats` reports them over all channels.
struct SoundLevel {
    double peakDb = -200; ///< highest sample, dBFS
    double rmsDb = -200;  ///< RMS level of the whole file, dBFS
    double seconds = 0;
};

/// Measures a sound file with SoX.
SoundLevel MeasureLevel(const std::filesystem::path& file);

/// Writes `in` to `out` at the target loudness, with peaks held under the ceiling.
/// `outputOptions` go before the output name (sample format, compression). `in` should lie in
/// a work folder: in-between files are written beside it.
void LevelSound(const std::filesystem::path& in, const std::filesystem::path& out,
                const std::vector<std::string>& outputOptions);

/// What is wrong with a baked sound's level, or an empty text if nothing is.
std::string LevelProblem(const SoundLevel& level);

} // namespace bake
