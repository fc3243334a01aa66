#pragma once
// Fuzzes the MS-NRBF reader that the game's small records in the preferences go through.

#include "fuzz/fuzz_harness.h"

#include <string>
#include <string_view>
#include <vector>

namespace fuzzing {

class NrbfFuzz {
public:
    /// Any bytes: a stream that reads must write a stream that reads back to the same graph, and one
    /// that does not read is logged. A graph of one of the game's records goes through its codec too.
    void Run(std::string_view bytes);
    /// Streams of the game's own records, as the game writes them.
    static std::vector<std::string> Seeds();

private:
    LogWatch _log;
};

} // namespace fuzzing
