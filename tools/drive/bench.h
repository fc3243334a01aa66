#pragma once
// `drive bench`: how fast the game starts, loads, steps and draws, as one line of JSON.

#include <iosfwd>

namespace drive {

/// Measures and prints; returns false if the game could not be run.
bool RunBench(std::ostream& out);

} // namespace drive
