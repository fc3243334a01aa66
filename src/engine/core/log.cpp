/*
 * Funnels log lines through one write step that counts errors, filters by level, then hands the
 * text to the installed sink or standard error. The sink, minimum level, counter and set of seen
 * warnings share one function-local static, built on first use.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <unordered_set>
#include <utility>

namespace engine {
namespace {

struct LogState {
    Log::Sink sink;
    LogLevel minimum = LogLevel::Info;
    int errors = 0;
    std::unordered_set<std::string> warnedOnce;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "";
}

} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    // Counted before the sink is chosen, so errors add up even when a sink swallows the line.
    if (level == LogLevel::Error) ++state.errors;
    if (level < state.minimum) return;
    if (state.sink) {
        state.sink(level, text);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

void Log::WarnOnce(const std::string& text) {
    // The text is remembered even if the level filter drops it, so lowering the minimum later does
    // not bring it back.
    if (State().warnedOnce.insert(text).second) Write(LogLevel::Warning, text);
}

Log::Sink Log::SetSink(Sink sink) { return std::exchange(State().sink, std::move(sink)); }
void Log::SetMinimumLevel(LogLevel level) { State().minimum = level; }
int Log::ErrorCount() { return State().errors; }
void Log::ResetErrorCount() { State().errors = 0; }

} // namespace engine
