#pragma once

#include <filesystem>
#include <iosfwd>

namespace bake {

/// Renders a drawing to a PNG of its size in user units times the pixel density (the file's
/// own `data-pixels-per-unit`, else `defaultPixelsPerUnit`).
void BakeSvg(const std::filesystem::path& in, const std::filesystem::path& out, double defaultPixelsPerUnit);

/// Plays an ABC tune on the sampled instruments of `soundfont` and writes a levelled,
/// seamless loop as Ogg Vorbis.
void BakeMusic(const std::filesystem::path& in, const std::filesystem::path& out,
               const std::filesystem::path& soundfont);

/// Synthesises a sound recipe and writes it levelled, as 16-bit mono WAV.
void BakeEffect(const std::filesystem::path& in, const std::filesystem::path& out);

/// Measures every WAV and Ogg file under `folder` and reports clipping, loudness off target and
/// clicks at the seam of music loops. Returns how many files have a problem.
int CheckSounds(const std::filesystem::path& folder, std::ostream& report);

/// Removes every file under `folder` that `manifest` (one path a line) does not list, and the
/// folders left empty: the results of assets that were renamed or deleted, which the game would
/// otherwise still find. Returns how many files went.
int PruneStale(const std::filesystem::path& folder, const std::filesystem::path& manifest);

} // namespace bake
