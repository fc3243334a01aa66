#pragma once
// Fuzzes the loading of a chapter's progress record file.

#include "fuzz/fuzz_harness.h"
#include "fuzz/game_engine.h"

#include <string>
#include <string_view>
#include <vector>

namespace fuzzing {

class ProgressRecordFuzz {
public:
    /// Any bytes as a chapter's record file: a record that loads takes a new result and writes a file
    /// that loads to the same record; a file that does not load is logged and kept aside whole.
    void Run(std::string_view bytes);
    /// Records as the game writes them.
    static std::vector<std::string> Seeds();

private:
    GameEngine _engine;
    LogWatch _log;
};

} // namespace fuzzing
