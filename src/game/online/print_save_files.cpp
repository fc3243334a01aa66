/*
 * Logs the storage root and a sorted, counted listing of what lies directly in it, without going
 * down into subfolders.
 */
#include "game/online/print_save_files.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/storage/files.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace game {

REGISTER_COMPONENT(PrintSaveFiles);

void PrintSaveFiles::Start() {
    const std::string root = engine::Engine::Current().files().Root().string();
    engine::Log::Info("Application.persistentDataPath: {}", root);
    engine::Log::Info("{}", FilesAt(root));
}

std::string PrintSaveFiles::FilesAt(const std::string& path) {
    std::vector<std::string> folders, files;
    std::error_code failed;
    // Given an error code, the iterator's constructor does not throw on a missing or unreadable
    // path but yields the end, so both counts come out as 0.
    for (const auto& entry : std::filesystem::directory_iterator(path, failed))
        (entry.is_directory(failed) ? folders : files).push_back(entry.path().string());
    // Directory iteration has no specified order; sorting makes two listings comparable.
    std::sort(folders.begin(), folders.end());
    std::sort(files.begin(), files.end());
    std::string listing = "----CONTENTS AT " + path + "\nDirectories: " + std::to_string(folders.size()) + "\n";
    for (const std::string& folder : folders) listing += folder + "\n";
    listing += "Files: " + std::to_string(files.size()) + "\n";
    for (const std::string& file : files) listing += file + "\n";
    return listing;
}

} // namespace game
