// drive: the real game without a window, on a virtual clock, for scripts and tests.
// It prints JSON on standard output and the log on standard error, and exits non-zero on any error.

#include "bench.h"
#include "drive_engine.h"
#include "engine/core/log.h"
#include "engine/render/render_system.h"
#include "engine/storage/files.h"
#include "gallery.h"
#include "game/app/game_start.h"
#include "level_pictures.h"
#include "play_script.h"
#include "prove_levels.h"
#include "run_invention.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <vector>

namespace {

// Returns the exit code for a command line that cannot be used, so main can return the call
// directly. Unusable arguments give 2 here and in the checks of --size and of run's time; a
// command that starts and then fails gives 1.
int Usage() {
    std::cerr << "usage: drive play [--size WxH] SCRIPT|-\n"
                 "           runs player actions, one a line: wait S, click X Y, click NAME, drag X1 Y1 X2 Y2 S,\n"
                 "           key NAME, type TEXT, open LEVEL (or YourLevel_01: the workshop, slot 1),\n"
                 "           language NAME (English, German...), shot FILE.png, state, solve (lays the open\n"
                 "           story level's solution from tests/solutions/ into it; then click start)\n"
                 "           --size WxH: a window of W x H pixels (960x720, 1600x720...) that the 1280 x 720\n"
                 "           screen is letterboxed into, as the game's own window is; shots show all of it,\n"
                 "           and clicks and drags still count in points of the 1280 x 720 screen\n"
                 "       drive run FILE SECONDS\n"
                 "           opens the invention text in FILE in the editor, presses start, runs SECONDS of game\n"
                 "           time and stops; prints goal (seconds from start, or null), stars (collected by the\n"
                 "           goal, else by the end), sounds ([time,\n"
                 "           name]), parts (name, start, end, stopped as [x, y, angle]) and saved (the text as\n"
                 "           the game would now save it). The player's own data folder is not touched.\n"
                 "       drive levels [NAME...]\n"
                 "           proves each story level (all when none is named) against its solution in\n"
                 "           tests/solutions/, one JSON line each: level, wins_untouched, placeable, wins, stars,\n"
                 "           seconds, nudged_wins (of 20), spare_parts, and problems when it misses a bound\n"
                 "       drive thumbnails [NAME...]\n"
                 "           photographs each story level (all when none is named) for its chapter map into\n"
                 "           assets/ChapterThumbnails/NAME.jpg\n"
                 "       drive bench\n"
                 "           in the project folder: startup, the slowest scene load, frame time and speed on the\n"
                 "           heaviest story level and on a workshop invention, physics cost, peak memory\n"
                 "       drive gallery [--size WxH] DIR [LANGUAGE]\n"
                 "           pictures every part, scene, popup and level into DIR; with a language\n"
                 "           (German, Japanese...) in that language, the player's own choice untouched;\n"
                 "           with --size, in a window of W x H pixels, as play's\n";
    return 2;
}

/// The largest window side that --size takes, in pixels.
constexpr int MAX_WINDOW_SIDE = 8192;

/// "960x720" as a window size; nothing, with an error logged, for anything else.
std::optional<glm::ivec2> WindowSize(const std::string& text) {
    int width = 0, height = 0;
    char rest = 0;
    // The %c catches anything after the height: "960x720" fills two fields and passes, while
    // "960x720p" fills three and is refused. Zero and negative sides parse as numbers, so the
    // range is checked separately.
    if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &rest) == 2 && width > 0 && height > 0 &&
        width <= MAX_WINDOW_SIDE && height <= MAX_WINDOW_SIDE)
        return glm::ivec2(width, height);
    engine::Log::Error("drive: '{}' is not a window size of WxH pixels, each from 1 to {}", text, MAX_WINDOW_SIDE);
    return std::nullopt;
}

// Plays the script in the file, or from standard input when the path is "-". Unlike run and
// levels, it gives the engine no data folder of its own.
int Play(const char* scriptPath, const glm::ivec2& windowSize) {
    drive::DriveEngine drive;
    // The size is set before the game starts; without --size it is (0, 0).
    drive.Engine().render().SetWindowSize(windowSize);
    game::StartGame(drive.Engine());
    bool ok;
    if (std::strcmp(scriptPath, "-") == 0) {
        ok = drive::RunPlayScript(drive, std::cin, std::cout);
    } else {
        std::ifstream script(scriptPath);
        if (!script) {
            engine::Log::Error("drive play: cannot read {}", scriptPath);
            return 1;
        }
        ok = drive::RunPlayScript(drive, script, std::cout);
    }
    // A script that runs to its end still exits with 1 if anything logged an error on the way.
    return ok && engine::Log::ErrorCount() == 0 ? 0 : 1;
}

/// A data folder of its own for the run, removed afterwards: a run never touches saved inventions.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::random_device seed;
        // The random number keeps the folders of runs going on at the same time apart.
        _path = std::filesystem::temp_directory_path() / ("cogwrights-drive-run-" + std::to_string(seed()));
        std::filesystem::create_directories(_path);
    }
    ~TemporaryFolder() {
        // With an error code remove_all reports failure instead of throwing; an exception leaving
        // a destructor would end the program. A folder that cannot be removed is left behind
        // without a message.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Checks the time and reads the invention before it makes a folder or an engine, so bad input
// fails quickly. A bad time gives 2, an unreadable file 1.
int Run(const char* inventionPath, const char* secondsText) {
    char* end = nullptr;
    const double seconds = std::strtod(secondsText, &end);
    // strtod stops at the first character it cannot use: "abc" leaves end at the start, "5s"
    // leaves it on the s, and both are refused. "inf" and "nan" do parse, so isfinite turns them
    // away. 0 is allowed.
    if (end == secondsText || *end != '\0' || !std::isfinite(seconds) || seconds < 0) {
        engine::Log::Error("drive run: '{}' is not a time of 0 seconds or more", secondsText);
        return 2;
    }
    const std::optional<std::string> invention = engine::ReadFileAt(inventionPath);
    if (!invention) {
        engine::Log::Error("drive run: cannot read {}", inventionPath);
        return 1;
    }
    TemporaryFolder data;
    bool ok;
    {
        // The block destroys the engine before the error count is read, so an error logged while
        // it shuts down still fails the run. The folder is declared outside and so outlives the
        // engine that uses it.
        drive::DriveEngine drive(data.Path());
        ok = drive::RunInvention(drive, *invention, seconds, std::cout);
    }
    return ok && engine::Log::ErrorCount() == 0 ? 0 : 1;
}

/// Proves levels in a data folder of their own, so that no run touches the player's progress.
int Levels(int count, char** names) {
    TemporaryFolder data;
    bool proved;
    {
        drive::DriveEngine drive(data.Path());
        // With no names the vector is empty, which stands for every story level. The solutions
        // path is relative, so the command belongs in the project folder.
        proved =
            drive::ProveLevels(drive, std::vector<std::string>(names, names + count), "tests/solutions", std::cout);
    }
    // The exit code follows the proofs alone; the count of logged errors is not consulted here, as
    // it is in the other commands.
    return proved ? 0 : 1;
}

/// Photographs levels into the source assets under the working folder, as the developer's save button does.
int Thumbnails(int count, char** names) {
    // Made absolute so that the path handed on through the environment does not depend on the
    // working folder later.
    const std::filesystem::path assets = std::filesystem::absolute("assets");
    // The Scenes folder inside assets is the sign that this is the project folder; without it
    // nothing is set or written.
    if (!std::filesystem::is_directory(assets / "Scenes")) {
        engine::Log::Error("drive thumbnails: run it in the project folder, beside assets/");
        return 2;
    }
    // Both variables must be set before the engine is made, since PhotographLevels needs one made
    // with the development settings. The final 1 replaces values already in the environment.
    setenv("COGWRIGHTS_DEV", "1", 1);
    setenv("COGWRIGHTS_SOURCE_ASSETS", assets.c_str(), 1);
    TemporaryFolder data;
    bool done;
    {
        drive::DriveEngine drive(data.Path());
        done = drive::PhotographLevels(drive, std::vector<std::string>(names, names + count));
    }
    return done && engine::Log::ErrorCount() == 0 ? 0 : 1;
}

/// Measures in a data folder of its own: the bench opens an invention from a slot.
int Bench() {
    TemporaryFolder data;
    // The && runs the bench first and reads the error count afterwards, so errors logged by the
    // bench count. The folder lasts until the result is known.
    return drive::RunBench(std::cout, data.Path()) && engine::Log::ErrorCount() == 0 ? 0 : 1;
}

int Gallery(const char* folder, const char* language, const glm::ivec2& windowSize) {
    // Without a language there is no choice to keep from the player's settings, so no folder of
    // its own is made. main passes "" when the argument is absent, so the pointer is not null.
    if (*language == '\0')
        return drive::RunGallery(folder, {}, {}, windowSize) && engine::Log::ErrorCount() == 0 ? 0 : 1;
    TemporaryFolder data;
    return drive::RunGallery(folder, language, data.Path(), windowSize) && engine::Log::ErrorCount() == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    // play and gallery take a window size before their other arguments.
    std::vector<char*> args(argv, argv + argc);
    glm::ivec2 windowSize(0);
    // Four arguments are needed before args[3] may be read. For the other commands --size is left
    // in place as an ordinary argument.
    if ((command == "play" || command == "gallery") && args.size() >= 4 && std::strcmp(args[2], "--size") == 0) {
        const std::optional<glm::ivec2> size = WindowSize(args[3]);
        if (!size) return 2;
        windowSize = *size;
        // Takes out the option and its value so that the tests below see the same positions with
        // and without it: "drive play --size 960x720 a.txt" goes from five arguments to three,
        // with a.txt at index 2.
        args.erase(args.begin() + 2, args.begin() + 4);
        argc = int(args.size());
        // argv now points into args, which lives until main returns. The vector has no closing
        // null pointer as the real argv has, so readers must go by argc.
        argv = args.data();
    }
    if (command == "play" && argc == 3) return Play(argv[2], windowSize);
    if (command == "run" && argc == 4) return Run(argv[2], argv[3]);
    if (command == "gallery" && (argc == 3 || argc == 4)) return Gallery(argv[2], argc == 4 ? argv[3] : "", windowSize);
    // thumbnails and levels take any number of names, none included, so their argument count is
    // not tested. A wrong count for the other commands falls through to Usage.
    if (command == "thumbnails") return Thumbnails(argc - 2, argv + 2);
    if (command == "levels") return Levels(argc - 2, argv + 2);
    if (command == "bench" && argc == 2) return Bench();
    return Usage();
}
