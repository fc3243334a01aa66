/*
 * Moves numbered pairs of files, a text and its thumbnail, from an old folder into the slots of
 * the current one. The merge first maps both folders, then runs two passes over one waiting list,
 * each erasing what it has moved. An empty list at the end leads to a clean-up and a database
 * rebuild; otherwise this object becomes `instance` and waits. The static operations reach the
 * waiting list through `instance`, so with none set they answer empty or false and the two that
 * settle the waiting inventions do nothing.
 */
#include "game/invention/cogwrights_persistent_data_merger.h"

#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "game/app/android_path_holder.h"
#include "game/app/persistent_data_path_sanity_checker.h"
#include "game/online/database_consistency_manager.h"

#include <charconv>
#include <filesystem>

namespace game {

using engine::Log;
namespace fs = std::filesystem;

REGISTER_COMPONENT(CogwrightsPersistentDataMerger);

namespace {

constexpr const char* OLD_REQUEST_LOG = "ulogdata.txt";

std::string CurrentFolder() { return PersistentDataPathSanityChecker::PersistentDataPath(); }

// The slash is added because `Text` and `Thumb` simply glue names on: "/a/old" becomes "/a/old/".
// An empty path stays empty, which the clean-up reads as "no old folder".
std::string OldFolder() {
    std::string folder = AndroidPathHolder::AndroidLocalDirPath();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

std::string Text(const std::string& folder, int slot) { return folder + std::to_string(slot) + ".txt"; }
std::string Thumb(const std::string& folder, int slot) {
    return folder + CogwrightsPersistentDataMerger::THUMBNAILS + std::to_string(slot) + ".jpg";
}

// With the error code overload a path that cannot be examined counts as absent instead of
// throwing.
bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

/// Copies a file over another when it is there; a missing one is nothing to copy. Throws on failure.
void CopyIfThere(const std::string& from, const std::string& to) {
    if (fs::is_regular_file(from)) fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

// Surrounding white space and one leading "+" are taken off first, since `from_chars` accepts
// neither. The whole rest must then be a number that fits: " 12 " and "+7" pass, while "", "12a"
// and a value too large for `long long` fail.
bool IsInteger(std::string_view piece) {
    const auto first = piece.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return false;
    piece = piece.substr(first, piece.find_last_not_of(" \t\r\n") - first + 1);
    if (piece.front() == '+') piece.remove_prefix(1);
    long long value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    return !piece.empty() && error == std::errc() && end == piece.data() + piece.size();
}

} // namespace

bool CogwrightsPersistentDataMerger::MergeContentIntoPersistentDatapath() {
    const std::string oldLog = OldFolder() + OLD_REQUEST_LOG;
    try {
        // `remove` may throw; the catch keeps a stubborn log file from stopping the merge.
        if (fs::exists(oldLog)) fs::remove(oldLog);
    } catch (const fs::filesystem_error& e) {
        Log::Info("Failed to delete old ulog data. This will not have any harmful effect! \n{}", e.what());
    }
    // The order matters: the passes rely on the map, and an old invention whose own number is free
    // must get it before the second pass hands out free slots. With slots 1 to 4 taken and old 3
    // and 5 waiting, 5 keeps its number and 3 then goes to 6.
    MapInventorySlotsAndOldInventions();
    RecoverInventionsFirstPass();
    RecoverInventionsSecondPass();
    if (oldInventions.empty()) {
        CleanOutLeftoverInventionData();
        // The slots are what they are now: each recovered one is still to be sent to the server.
        DatabaseConsistencyManager::Instance().ClearAndRebuild();
    } else {
        // Set only when something waits, so after a complete merge `UserCanRecoverOldInventions`
        // answers false.
        instance = this;
        if (!object().transform().Parent()) engine::Scenes::Keep(object());
        userCanRecoverOldInventions = true;
    }
    return false;
}

void CogwrightsPersistentDataMerger::MapInventorySlotsAndOldInventions() {
    const std::string current = CurrentFolder(), old = OldFolder();
    inventorySlots.clear();
    oldInventions.clear();
    for (int n = 1; n <= nrofSlots; ++n) {
        // A text alone is an invention too (its picture may be taken again): its slot is never free.
        inventorySlots[n] = Exists(Text(current, n));
        // Both halves are required here because `TryMoveFiles` can only succeed with both.
        if (InventionDataAndThumbExists(n, old)) oldInventions.push_back(n);
    }
}

void CogwrightsPersistentDataMerger::RecoverInventionsFirstPass() {
    const size_t entered = oldInventions.size();
    int recovered = 0;
    // The predicate does the moving itself; true means "moved" and erases the number from the
    // waiting list. `erase_if` calls it once for each element, so no move is tried twice in a
    // pass.
    std::erase_if(oldInventions, [&](int n) {
        // The slot is tested before the move is tried, because `TryMoveFile` deletes whatever is
        // at its target.
        if (inventorySlots[n] || !TryMoveFiles(n, n)) return false;
        inventorySlots[n] = true;
        ++recovered;
        return true;
    });
    Log::Info("CogwrightsPersistentDataMerger: First pass recovered {} of {} inventions", recovered, entered);
}

void CogwrightsPersistentDataMerger::RecoverInventionsSecondPass() {
    const size_t entered = oldInventions.size();
    int recovered = 0;
    // The free slot is looked up anew for each number, as every success takes one: with 1, 2 and 4
    // taken and old 2 and 4 waiting, 2 goes to 3 and 4 to 5. When all 16 are taken, or the move
    // fails, the number stays in the list.
    std::erase_if(oldInventions, [&](int n) {
        const int free = GetEmptyInventionSlot();
        if (free < 0 || !TryMoveFiles(n, free)) return false;
        inventorySlots[free] = true;
        ++recovered;
        return true;
    });
    Log::Info("CogwrightsPersistentDataMerger: Second pass recovered {} of {} inventions", recovered, entered);
}

// Gives the lowest free slot, or -1 when there is none. A number missing from the map counts as
// free.
int CogwrightsPersistentDataMerger::GetEmptyInventionSlot() const {
    for (int n = 1; n <= nrofSlots; ++n)
        if (const auto it = inventorySlots.find(n); it == inventorySlots.end() || !it->second) return n;
    return -1;
}

// Moves both halves or reports failure. The text goes first; if it fails, nothing else has been
// touched.
bool CogwrightsPersistentDataMerger::TryMoveFiles(int oldIndex, int newIndex) {
    const std::string current = CurrentFolder(), old = OldFolder();
    if (!TryMoveFile(Text(old, oldIndex), Text(current, newIndex))) return false;
    std::error_code error;
    // Today's folder may have no thumbnail folder yet. The error is not looked at: without the
    // folder the next move fails and the text is sent back.
    fs::create_directories(current + THUMBNAILS, error);
    if (TryMoveFile(Thumb(old, oldIndex), Thumb(current, newIndex))) return true;
    // Half an invention is none: the text goes back to wait with its picture.
    TryMoveFile(Text(current, newIndex), Text(old, oldIndex));
    return false;
}

// Replaces the target without asking, so a caller must know that the slot is free or hold a safety
// copy of it.
bool CogwrightsPersistentDataMerger::TryMoveFile(const std::string& oldPath, const std::string& newPath) {
    Log::Info("Moving file {} to {}", oldPath, newPath);
    try {
        if (fs::exists(newPath)) fs::remove(newPath);
        // The error code form singles out one failure: a rename cannot cross file systems, so
        // there the file is copied and the source deleted. Any other error is thrown to share the
        // log and the result of the catch below.
        std::error_code error;
        fs::rename(oldPath, newPath, error);
        if (error == std::errc::cross_device_link) {
            fs::copy_file(oldPath, newPath);
            fs::remove(oldPath);
        } else if (error) {
            throw fs::filesystem_error("rename", oldPath, newPath, error);
        }
        return true;
    } catch (const fs::filesystem_error& e) {
        Log::Warn("Moving file {} to {} failed!\n{}", oldPath, newPath, e.what());
        return false;
    }
}

bool CogwrightsPersistentDataMerger::UserCanRecoverOldInventions() {
    return instance && instance->userCanRecoverOldInventions;
}

// Hands out a copy, so a list that a caller holds does not change when a later call replaces
// `oldInventions`.
std::vector<int> CogwrightsPersistentDataMerger::GetOldInventionSlotIndexes() {
    return instance ? instance->oldInventions : std::vector<int>{};
}

std::vector<int> CogwrightsPersistentDataMerger::OverwriteNewInventionsWithOld() {
    return instance ? instance->Overwrite() : std::vector<int>{};
}

std::vector<int> CogwrightsPersistentDataMerger::Overwrite() {
    const std::string current = CurrentFolder();
    std::vector<int> moved, waiting;
    for (int n : oldInventions) {
        if (!TryCreateSafetyCopyOf(n)) {
            waiting.push_back(n);
            continue;
        }
        for (const std::string& path : {Text(current, n), Thumb(current, n)}) {
            std::error_code error;
            fs::remove(path, error);
            if (error) Log::Warn("Failed to delete invention file {}: {}", path, error.message());
        }
        if (TryMoveFiles(n, n)) {
            moved.push_back(n);
            DeleteSafetyCopyOf(n);
        } else {
            waiting.push_back(n);
            // The safety copy goes only once it has been put back. If that fails too, it stays on
            // disk as what is left of today's invention.
            if (RecoverSafetyCopyOf(n)) DeleteSafetyCopyOf(n);
        }
    }
    // Assigned after the loop, which is still walking the old list.
    oldInventions = waiting;
    return moved;
}

// A half that is missing does not count as failure, since a slot may hold a text alone. The copies
// of slots 1 to 16 get the numbers 101 to 116, which neither the slot map nor the search for a
// free slot looks at.
bool CogwrightsPersistentDataMerger::TryCreateSafetyCopyOf(int slot) {
    const std::string current = CurrentFolder();
    try {
        CopyIfThere(Text(current, slot), Text(current, slot + SAFETY_COPY_OFFSET));
        CopyIfThere(Thumb(current, slot), Thumb(current, slot + SAFETY_COPY_OFFSET));
        return true;
    } catch (const fs::filesystem_error& e) {
        Log::Error("Failed to create safety copy of invention {}: {}", slot, e.what());
        return false;
    }
}

bool CogwrightsPersistentDataMerger::RecoverSafetyCopyOf(int slot) {
    const std::string current = CurrentFolder();
    try {
        CopyIfThere(Text(current, slot + SAFETY_COPY_OFFSET), Text(current, slot));
        CopyIfThere(Thumb(current, slot + SAFETY_COPY_OFFSET), Thumb(current, slot));
        return true;
    } catch (const fs::filesystem_error& e) {
        Log::Error("Failed to recover safety copy of invention {}: {}", slot, e.what());
        return false;
    }
}

void CogwrightsPersistentDataMerger::DeleteSafetyCopyOf(int slot) {
    const std::string current = CurrentFolder();
    const std::string text = Text(current, slot + SAFETY_COPY_OFFSET),
                      thumb = Thumb(current, slot + SAFETY_COPY_OFFSET);
    std::error_code error;
    // `remove` returns false for a missing file as well as for an error, and neither throws. A
    // slot that had no thumbnail therefore logs a warning for it.
    if (!fs::remove(text, error))
        Log::Warn("Failed to delete invention safety copy at path {} (file did not exist)", text);
    if (!fs::remove(thumb, error))
        Log::Warn("Failed to delete invention thumbnail safety copy at path {} (file did not exist)", thumb);
}

void CogwrightsPersistentDataMerger::KeepNewInventionsAndRemoveOld() {
    if (instance) instance->RemoveWaiting();
}

void CogwrightsPersistentDataMerger::RemoveWaiting() {
    const std::string old = OldFolder();
    std::vector<int> waiting;
    // The try sits inside the loop, so one failure keeps only its own number waiting. `remove`
    // does not throw for a file that is already gone, so a pair that was half deleted can be tried
    // again.
    for (int n : oldInventions) try {
            fs::remove(Text(old, n));
            fs::remove(Thumb(old, n));
        } catch (const fs::filesystem_error& e) {
            Log::Warn("Failed to delete old invention files: {}", e.what());
            waiting.push_back(n);
        }
    oldInventions = waiting;
}

void CogwrightsPersistentDataMerger::CleanOutLeftoverInventionData() {
    const std::string old = OldFolder();
    // With an empty path the thumbnail folder below would be a relative one, looked up in the
    // working directory.
    if (old.empty()) return;
    // An old invention that still waits (its move failed) is kept for the next start to try again.
    const std::vector<int> keep = GetOldInventionSlotIndexes();
    auto kept = [&](const fs::path& file) {
        for (int n : keep)
            if (file.filename() == std::to_string(n) + ".txt" || file.filename() == std::to_string(n) + ".jpg")
                return true;
        return false;
    };
    std::error_code error;
    for (fs::directory_iterator entry(old, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path& file = entry->path();
        // Goes by the form of the name, not by slot range: "3.txt", "120.txt" and "3_1.txt" are
        // deleted, "notes.txt" is left.
        if (file.extension() == ".txt" && entry->is_regular_file() && IsInventionFile(file.string()) && !kept(file))
            fs::remove(file, error);
    }
    const fs::path thumbnails = old + THUMBNAILS;
    if (!fs::is_directory(thumbnails, error)) return;
    // Here names do not matter: every entry that is not kept goes, folders with their contents.
    for (fs::directory_iterator entry(thumbnails, error), end; !error && entry != end; entry.increment(error))
        if (!kept(entry->path())) fs::remove_all(entry->path(), error);
    if (fs::is_empty(thumbnails, error)) fs::remove(thumbnails, error);
}

// Only ends the offer to the player: no file is touched and the object is not destroyed. The flag
// is cleared while `instance` still leads to it.
void CogwrightsPersistentDataMerger::EndDataMerge() {
    if (instance) instance->userCanRecoverOldInventions = false;
    instance = nullptr;
}

bool CogwrightsPersistentDataMerger::InventionDataAndThumbExists(int slotIndex, const std::string& path) {
    return Exists(Text(path, slotIndex)) && Exists(Thumb(path, slotIndex));
}

// Takes the last non-empty piece between slashes, strips each ".txt" and tests the pieces between
// underscores. "/old/3_12.txt" gives "3" and "12" and passes; "save_3.txt" fails at "save". Empty
// pieces are skipped, so "3__4.txt" passes too.
bool CogwrightsPersistentDataMerger::IsInventionFile(const std::string& filePath) {
    std::string name;
    for (size_t start = 0; start <= filePath.size();) {
        const size_t slash = filePath.find('/', start);
        const std::string piece =
            filePath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!piece.empty()) name = piece;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    for (size_t at = name.find(".txt"); at != std::string::npos; at = name.find(".txt")) name.erase(at, 4);
    for (size_t start = 0; start <= name.size();) {
        const size_t under = name.find('_', start);
        const std::string piece = name.substr(start, under == std::string::npos ? std::string::npos : under - start);
        if (!piece.empty() && !IsInteger(piece)) return false;
        if (under == std::string::npos) break;
        start = under + 1;
    }
    return true;
}

void CogwrightsPersistentDataMerger::OnDestroy() {
    // Only the registered merger clears the reference; the end of another one must not cut off the
    // one that waits.
    if (instance.Get() == this) instance = nullptr;
}

} // namespace game
