/*
 * Picks the folder by falling through a chain of sources, each used only when the one before it
 * gives nothing it accepts.
 */
#include "engine/storage/data_folder.h"

#include <pwd.h>
#include <unistd.h>

namespace engine {
namespace {

std::filesystem::path HomeFolder(const Environment& environment) {
    if (auto home = environment.Get("HOME")) return *home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return std::filesystem::current_path();
}

} // namespace

std::filesystem::path DataFolder::Default(const Environment& environment) {
    if (auto data = environment.Get("XDG_DATA_HOME")) {
        std::filesystem::path base(*data);
        // A relative value such as `data` is skipped, and the home folder decides instead.
        if (base.is_absolute()) return base / NAME;
    }
    return HomeFolder(environment) / ".local" / "share" / NAME;
}

} // namespace engine
