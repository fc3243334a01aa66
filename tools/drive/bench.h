#pragma once
// `drive bench`: how fast the game starts, loads, steps and draws, as one line of JSON.

#include <filesystem>
#include <iosfwd>

namespace drive {

/// Measures and prints, with the game's data in `dataFolder`; returns false if the game could not be run.
/// Run in the project folder: it lays each story level's solution from tests/solutions/ to find the heaviest
/// level, and opens the workshop invention in tools/drive/bench_invention.txt.
bool RunBench(std::ostream& out, const std::filesystem::path& dataFolder);

} // namespace drive
