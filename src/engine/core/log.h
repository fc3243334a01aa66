#pragma once
/// The engine's log. Lines go to standard error and to whatever sink a test or tool installs.
///
///     Log::Warn("Sound '{}' not found", name);
///
/// `drive` exits non-zero when any error was logged, so an error means something is really broken.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <typename... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warn(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    /// Logs a warning only the first time this exact text is seen, for things that would repeat every frame.
    static void WarnOnce(const std::string& text);

    static void Write(LogLevel level, std::string_view text);

    /// Replaces where lines go; an empty sink restores standard error. Returns the previous sink.
    static Sink SetSink(Sink sink);
    /// Lines below this level are dropped.
    static void SetMinimumLevel(LogLevel level);
    /// Errors logged since the start, or since the last reset.
    static int ErrorCount();
    static void ResetErrorCount();
};

} // namespace engine
