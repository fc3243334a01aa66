/*
 * Turns request outcomes into one-line entries, appends them to the log file and keeps that file
 * short. The five-argument Log formats its line and passes it to the free-text Log, which writes
 * it, counts it and adds a marker line after each full block. TrimLog relies on those markers to
 * find where the oldest block ends. The settings and the counter are static, so all callers share
 * them.
 */
#include "game/app/u_log.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/storage/files.h"

#include <ctime>
#include <filesystem>
#include <fmt/format.h>

namespace game {

namespace {

engine::Files& DataFiles() { return engine::Engine::Current().files(); }

/// `message` on one line: each line break (of any kind) becomes one blank.
std::string OneLine(std::string_view message) {
    std::string line;
    line.reserve(message.size());
    for (size_t i = 0; i < message.size(); ++i) {
        const char c = message[i];
        // Skipping the CR of a CR LF pair leaves one blank for the pair: "a\r\nb" becomes "a b",
        // while "a\n\nb" gets two blanks.
        if (c == '\r' && i + 1 < message.size() && message[i + 1] == '\n') continue;
        line += (c == '\r' || c == '\n') ? ' ' : c;
    }
    return line;
}

} // namespace

std::string ULog::path() { return (DataFiles().Root() / filename).string(); }

std::string ULog::FormatTimeStamp(TimeStamp timeStamp) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(timeStamp);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_mon counts from 0 and tm_year from 1900, so December 2026 arrives as 11 and 126.
    return fmt::format("{:02d}/{:02d}/{:04d} {:02d}:{:02d}:{:02d}", local.tm_mon + 1, local.tm_mday,
                       local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
}

void ULog::Log(TimeStamp timeStamp, std::string_view callInfo, bool result, bool timeout,
               std::string_view errorMessage) {
    // A reply that came too late counts as an error even if the request succeeded, so it is logged
    // under logErrorsOnly too.
    const bool isError = !result || timeout;
    if (logErrorsOnly && !isError) return;
    Log(fmt::format("{} | {} | Result: {} | Timed out: {} | Error: {}", FormatTimeStamp(timeStamp), callInfo,
                    result ? "True" : "False", timeout ? "True" : "False", errorMessage),
        isError);
}

void ULog::Log(std::string_view message, bool isError) {
    if (logErrorsOnly && !isError) return;
    const std::string line = OneLine(message);
    engine::Files& files = DataFiles();
    // A failed append returns before the counter moves, so lineCount holds only entries that
    // reached the file.
    if (!files.Append(filename, line + "\n")) {
        engine::Log::Warn("ULog Log Caught exception: cannot append to {}", filename);
        return;
    }
    ++lineCount;
    if (lineCount % placeMarkerAfterLines == 0 && !files.Append(filename, marker + "\n"))
        engine::Log::Warn("ULog Log Caught exception: cannot append to {}", filename);
    if (writeToDebugLog) engine::Log::Info("{}", line);
    // With blocks of 50, entry 50 only gets its marker. Entry 100 gets a marker and then a trim,
    // which takes the count back to 50, so the next trim follows 50 entries later.
    if (lineCount > placeMarkerAfterLines && lineCount % placeMarkerAfterLines == 0) TrimLog();
}

void ULog::TrimLog() {
    engine::Files& files = DataFiles();
    const std::optional<std::string> text = files.Read(filename);
    if (!text) {
        engine::Log::Warn("ULog TrimLog Caught exception: cannot read {}", filename);
        return;
    }
    // The oldest block ends at the first line that is the marker alone; user names and server replies
    // in entries may hold the marker's text too, but never as a whole line.
    const std::string markerLine = marker + "\n";
    size_t cut = std::string::npos;
    // A marker at the very start has no line break before it, so the search below would miss it.
    // Otherwise the cut skips that break and the marker line: in "a\n[M]\nb\n" the match is at 1,
    // the cut at 6, and "b\n" stays.
    if (text->starts_with(markerLine))
        cut = markerLine.size();
    else if (const size_t at = text->find("\n" + markerLine); at != std::string::npos)
        cut = at + 1 + markerLine.size();
    if (cut != std::string::npos && !files.Write(filename, std::string_view(*text).substr(cut))) {
        engine::Log::Warn("ULog TrimLog Caught exception: cannot write {}", filename);
        return;
    }
    // Reached also when no marker was found and the file was left alone. After a failed read or
    // write the count stays, so the next full block tries the trim again.
    lineCount -= placeMarkerAfterLines;
}

std::string ULog::GetLatestEntries() {
    engine::Files& files = DataFiles();
    std::error_code error;
    const std::optional<std::filesystem::path> file = files.PathOf(filename);
    // The error_code overload reports failure as false instead of throwing.
    if (!file || !std::filesystem::exists(*file, error)) return "No log entries yet!";
    if (std::optional<std::string> text = files.Read(filename)) return *text;
    engine::Log::Warn("ULog GetLatestEntries Caught exception: cannot read {}", filename);
    return "";
}

// Restores the settings and the counter only; the log file on disk is left as it is.
void ULog::Reset() {
    filename = "ulogdata.txt";
    writeToDebugLog = false;
    logErrorsOnly = true;
    lineCount = 0;
    placeMarkerAfterLines = 50;
    marker = "[M]";
}

} // namespace game
