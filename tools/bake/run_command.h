#pragma once

#include <string>
#include <vector>

namespace bake {

/// What a finished program left behind: its exit status and everything it printed.
struct CommandResult {
    int status = 0;     ///< exit status; -1 when it could not be started or was killed
    std::string output; ///< standard output and standard error, interleaved
};

/// Runs a program with the given arguments, no shell in between, and waits for it.
/// The first argument is looked up on PATH.
CommandResult RunCommand(const std::vector<std::string>& args);

/// Runs a program and throws BakeError, carrying its output, unless it exits with 0.
std::string RunChecked(const std::vector<std::string>& args);

} // namespace bake
