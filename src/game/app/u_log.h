#pragma once
/// A small text log of the server requests that went wrong, kept in the data folder as "ulogdata.txt"
/// so that failures can be looked at on a device. One line per entry; after every 50 entries of a run a
/// line "[M]"; and once the run has written more than 50, each further 50 cut the oldest block (up to
/// and including the first marker line) off the file, so it stays small.
///
///     ULog::Log(startedAt, "GetUserIdByName:" + name, reply.ok, obsolete, error);
///
/// Nothing here ever throws or stops the game: a file that cannot be written or read is a warning.

#include <chrono>
#include <string>
#include <string_view>

namespace game {

class ULog {
public:
    using TimeStamp = std::chrono::system_clock::time_point;

    static inline std::string filename = "ulogdata.txt";
    /// Also copy each entry to the developer log.
    static inline bool writeToDebugLog = false;
    /// Skip requests that succeeded in time.
    static inline bool logErrorsOnly = true;
    /// Entries written in this run, less 50 for every trim.
    static inline int lineCount = 0;
    static inline int placeMarkerAfterLines = 50;
    static inline std::string marker = "[M]";

    /// The log file on disk: the data folder + "/" + `filename`.
    static std::string path();

    /// One finished server request: when it started, its key ("GetUserIdByName:anna"), whether it
    /// succeeded, whether a newer request of its kind made its reply obsolete, and the error text.
    static void Log(TimeStamp timeStamp, std::string_view callInfo, bool result, bool timeout,
                    std::string_view errorMessage);
    /// One line of free text. Line breaks inside it become blanks, so an entry is always one line.
    static void Log(std::string_view message, bool isError);
    /// The whole log; "No log entries yet!" before the first entry.
    static std::string GetLatestEntries();

    /// A time stamp as the log writes it: local time, "12/29/2026 14:05:09".
    static std::string FormatTimeStamp(TimeStamp timeStamp);
    /// Puts every value back as at start, for tests.
    static void Reset();

private:
    static void TrimLog();
};

} // namespace game
