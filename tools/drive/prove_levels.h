#pragma once
// `drive levels [NAME...]`: proves story levels solvable, in real physics, against the solutions in
// tests/solutions/.

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace drive {

class DriveEngine;

/// Proves each named level (every level of the chapter catalogue when `names` is empty) and prints one
/// JSON object a line:
///
///     {"level": "Level01_02", "wins_untouched": false, "placeable": true, "wins": true, "stars": 3,
///      "seconds": 4.9, "nudged_wins": 20, "spare_parts": 0}
///
/// - `wins_untouched`: the level reached its goal within 30 s with nothing placed;
/// - `placeable`: the editor would take every part of the solution where it lies (from the level's
///   starter parts, in view above the tray, free of other parts and the ground, at an angle the ring
///   gives, its ropes tied at both ends and its belts no longer than their wheels allow);
/// - `wins`, `stars`, `seconds`: the solution's run, up to 25 s;
/// - `nudged_wins`: wins of 20 seeded tries in which each placed part lies up to 0.1 units off (0.2 in
///   chapters 1 and 2), as a child's hand puts it;
/// - `spare_parts`: parts of the solution without which the level is still won with every star.
///
/// A line that misses one of those bounds also lists its `problems`. False when any level does, or
/// cannot be proved at all (no scene, no solution).
bool ProveLevels(DriveEngine& drive, const std::vector<std::string>& names,
                 const std::filesystem::path& solutionsFolder, std::ostream& out);

} // namespace drive
