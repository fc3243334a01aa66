#pragma once
// Fuzzes the loading of the preference file, the game's key-value store.

#include "engine/platform/virtual_clock.h"
#include "engine/storage/files.h"
#include "fuzz/fuzz_harness.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzing {

class PreferencesFuzz {
public:
    /// A data folder of its own, removed when done.
    PreferencesFuzz();
    ~PreferencesFuzz();

    /// Any bytes as the preference file: a file that loads must save a file that loads to the same
    /// store; a file that does not load is logged and kept aside whole.
    void Run(std::string_view bytes);
    /// Preference files as the game writes them.
    static std::vector<std::string> Seeds();

private:
    std::filesystem::path _folder;
    engine::Files _files;
    engine::VirtualClock _clock;
    LogWatch _log;
};

} // namespace fuzzing
