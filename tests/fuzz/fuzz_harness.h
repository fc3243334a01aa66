#pragma once
// What the fuzz harnesses share. A harness takes one input at a time through the entry point that the
// game or the server uses for it, and checks what must hold for any input: bad input is refused with a
// log line, and what the game writes reads back the same. A promise that breaks ends a fuzzer's run
// (so that the input is kept) and fails the test that replays the corpus.

#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzing {

/// Where a broken promise goes; none ends the process, as a fuzzer needs.
using FailureHandler = void (*)(const std::string& what);

inline FailureHandler& OnFailure() {
    static FailureHandler handler = nullptr;
    return handler;
}

inline void Require(bool holds, std::string_view what) {
    if (holds) return;
    if (FailureHandler handler = OnFailure()) return handler(std::string(what));
    std::fprintf(stderr, "fuzz harness: %.*s\n", int(what.size()), what.data());
    std::abort();
}

/// Counts the warnings and errors logged while it lives, and keeps them off standard error: a fuzzer
/// runs thousands of bad inputs a second.
class LogWatch {
public:
    LogWatch() {
        _previous = engine::Log::SetSink([this](engine::LogLevel level, std::string_view) {
            if (level >= engine::LogLevel::Warning) ++_warnings;
        });
    }
    ~LogWatch() {
        engine::Log::SetSink(_previous);
        engine::Log::ResetErrorCount();
    }
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    int Warnings() const { return _warnings; }
    void Reset() { _warnings = 0; }

private:
    int _warnings = 0;
    engine::Log::Sink _previous;
};

/// A fresh folder name for a harness's throwaway files, memory-backed where there is such a place: a
/// harness may write a file for every input. `purpose` tells the folders of two harnesses apart.
inline std::filesystem::path ScratchFolder(std::string_view purpose) {
    std::random_device seed;
    const std::filesystem::path shm = "/dev/shm";
    const std::filesystem::path base =
        std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    return base / ("cogwrights-fuzz-" + std::string(purpose) + "-" + std::to_string(seed()));
}

/// The bytes of an input from the fuzzer.
inline std::string_view Bytes(const unsigned char* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace fuzzing
