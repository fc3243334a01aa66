// drive: the real game without a window, on a virtual clock, for scripts and tests.
// It prints JSON on standard output and the log on standard error, and exits non-zero on any error.

#include "bench.h"
#include "drive_engine.h"
#include "engine/core/log.h"
#include "gallery.h"
#include "game/app/game_start.h"
#include "play_script.h"

#include <cstring>
#include <fstream>
#include <iostream>

namespace {

int Usage() {
    std::cerr << "usage: drive play SCRIPT|-\n       drive bench\n       drive gallery DIR\n";
    return 2;
}

int Play(const char* scriptPath) {
    drive::DriveEngine drive;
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
    return ok && engine::Log::ErrorCount() == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    if (command == "play" && argc == 3) return Play(argv[2]);
    if (command == "gallery" && argc == 3) return drive::RunGallery(argv[2]) && engine::Log::ErrorCount() == 0 ? 0 : 1;
    if (command == "bench" && argc == 2) return drive::RunBench(std::cout) && engine::Log::ErrorCount() == 0 ? 0 : 1;
    return Usage();
}
