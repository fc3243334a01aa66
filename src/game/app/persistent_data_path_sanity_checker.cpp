/*
 * Tells by a marker file whether the old and the present data folder are one place. The marker is
 * written into the present folder first, then looked up through the old path, and deleted last, so
 * these steps cannot change places. The merge strategy gets its turn only when the lookup fails
 * and the old folder holds something.
 */
#include "game/app/persistent_data_path_sanity_checker.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/storage/files.h"
#include "game/app/android_path_holder.h"
#include "game/app/persistent_data_merger.h"

#include <filesystem>
#include <vector>

namespace game {

using engine::Log;

REGISTER_COMPONENT(PersistentDataPathSanityChecker);

void PersistentDataPathSanityChecker::Describe(engine::Fields& fields) {
    fields("persistentDataMerger", persistentDataMerger);
}

std::string PersistentDataPathSanityChecker::PersistentDataPath() {
    // Worked out again each time, so that an engine with another data folder (as each test has) never
    // sees the last one's.
    persistentDataPath = engine::Engine::Current().files().Root().string();
    // Emptiness is tested first because `back()` on an empty string is undefined; an empty root
    // gives "/".
    if (persistentDataPath.empty() || persistentDataPath.back() != '/') persistentDataPath += '/';
    return persistentDataPath;
}

void PersistentDataPathSanityChecker::DoSanityCheck() {
    const std::string oldFolder = AndroidPathHolder::AndroidLocalDirPath();
    if (oldFolder.empty()) return;
    // Without a marker written, its absence from the old folder would prove nothing, and the
    // present folder could pass for a different one.
    if (!SetPersistentDatapathLocationMarker()) return;

    std::error_code error;
    // No separator is added here, so the old path has to end in "/" itself. A lookup that fails
    // with an error counts as not found.
    if (std::filesystem::exists(oldFolder + std::string(persistentDatapathMarkerFilename), error)) {
        Log::Info("Persistent datapath sanity check result: All is well!");
    } else if (FolderHasSaveData(oldFolder)) {
        if (PersistentDataMerger* merger = persistentDataMerger.Get()) {
            Log::Info("Persistent datapath sanity check: Found content outside persistent datapath: {}! Trying to "
                      "recover data...",
                      oldFolder);
            // The result is not looked at: the marker is deleted whether or not anything was
            // merged.
            merger->MergeContentIntoPersistentDatapath();
        } else {
            Log::Warn("Persistent datapath sanity check result: Found content outside persistent datapath: {}! "
                      "Missing strategy to recover potential lost data.",
                      oldFolder);
        }
    }
    DeletePersistentDatapathLocationMarker();
}

bool PersistentDataPathSanityChecker::SetPersistentDatapathLocationMarker() {
    return engine::Engine::Current().files().Write(persistentDatapathMarkerFilename, "");
}

void PersistentDataPathSanityChecker::DeletePersistentDatapathLocationMarker() {
    engine::Engine::Current().files().Delete(persistentDatapathMarkerFilename);
}

bool PersistentDataPathSanityChecker::FolderHasSaveData(const std::string& path) {
    std::error_code error;
    // A folder that is missing or cannot be opened sets `error` instead of throwing. An empty one
    // gives the end iterator, since "." and ".." are skipped.
    const std::filesystem::directory_iterator entries(path, error);
    return !error && entries != std::filesystem::directory_iterator();
}

std::string PersistentDataPathSanityChecker::ContentsAt(const std::string& path) {
    std::vector<std::string> folders, files;
    std::error_code error;
    // `increment(error)` reports a failure where `++` would throw; a missing folder is listed with
    // both counts 0.
    for (std::filesystem::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error))
        (entry->is_directory(error) ? folders : files).push_back(entry->path().string());
    std::string listing = "----CONTENTS AT " + path + "\nDirectories: " + std::to_string(folders.size()) + "\n";
    for (const auto& folder : folders) listing += folder + "\n";
    listing += "Files: " + std::to_string(files.size()) + "\n";
    for (const auto& file : files) listing += file + "\n";
    return listing;
}

} // namespace game
