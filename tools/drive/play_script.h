#pragma once
// `drive play`: runs a script of player actions through the real input path, one command a line.

#include <iosfwd>
#include <string>

namespace drive {

class DriveEngine;

/// Runs every line of `script`, printing JSON for `state` and the like to `out`. Returns false (after
/// logging the line) on the first command it cannot carry out.
bool RunPlayScript(DriveEngine& drive, std::istream& script, std::ostream& out);

} // namespace drive
