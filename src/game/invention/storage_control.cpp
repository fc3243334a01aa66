/*
 * Stores inventions as files named by the invention plus a fixed extension, and keeps unlocked and
 * newly sparkling items as strings in the preferences. Such a string is a run of bracketed names,
 * as in [Ball][Plank], which is searched as text and split only when the tray is filled. Sandbox
 * and chapter unlocks have separate lists: unlocking writes to the sandbox one, while the unlock
 * check accepts either. All access goes through the current engine, so one must exist before any
 * of this is called.
 */
#include "game/invention/storage_control.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/templates.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/progress/progress_manager.h"

#include <algorithm>

namespace game {
namespace {

using engine::Log;

constexpr std::string_view ICON_PREFIX = "PartIcons/";
constexpr std::string_view RATING_REWARD = "Fish"; // given again after a reset to whoever rated the game

engine::Files& DataFiles() { return engine::Engine::Current().files(); }
engine::Preferences& Prefs() { return engine::Engine::Current().preferences(); }

} // namespace

// The brackets make a text search match whole names: [Ball] is not found inside [BathingBall],
// though Ball would be. A name must not contain a closing bracket itself, or `EntriesOf` splits
// it.
std::string StorageControl::Entry(std::string_view itemName) { return fmt::format("[{}]", itemName); }

std::string StorageControl::WithExtension(std::string_view fileName) { return std::string(fileName).append(EXTENSION); }

bool StorageControl::SaveStringToDisc(std::string_view name, std::string_view invention) {
    // The data folder writes a temporary file and renames it over the old one.
    if (DataFiles().Write(WithExtension(name), invention)) return true;
    Log::Warn("Caught exception: could not write {}{}", name, EXTENSION);
    return false;
}

std::optional<std::string> StorageControl::ReadFromFileToString(std::string_view fileName) {
    return DataFiles().Read(WithExtension(fileName));
}

bool StorageControl::FileExists(std::string_view fileName) {
    // A name that already ends in the extension is taken as it is, whereas `InventionExists`
    // appends the extension in every case.
    const std::string name = fileName.ends_with(EXTENSION) ? std::string(fileName) : WithExtension(fileName);
    // An invalid name is reported as missing, without asking the folder.
    return engine::Files::IsValidName(name) && DataFiles().Exists(name);
}

bool StorageControl::InventionExists(std::string_view fileName) {
    const std::string name = WithExtension(fileName);
    return engine::Files::IsValidName(name) && DataFiles().Exists(name);
}

void StorageControl::DeleteFile(std::string_view fileName) {
    if (FileExists(fileName)) DataFiles().Delete(WithExtension(fileName));
}

void StorageControl::RenameFile(std::string_view oldName, std::string_view newName) {
    Log::Info("Hello from RenameFile() oldName: {}, newName: {}", oldName, newName);
    // A taken new name is never overwritten; the call then does nothing, and the caller is not
    // told.
    if (InventionExists(oldName) && !InventionExists(newName))
        DataFiles().Move(WithExtension(oldName), WithExtension(newName));
}

void StorageControl::ResetSave(std::string_view preferencesKey) { Prefs().SetString(preferencesKey, ""); }

void StorageControl::UnlockItem(std::string_view itemName) {
    std::string list = Prefs().GetString(UNLOCKED_SANDBOXITEMS);
    const std::string entry = Entry(itemName);
    if (list.find(entry) == std::string::npos) list += entry;
    Prefs().SetString(UNLOCKED_SANDBOXITEMS, list);
    // This also runs for an item that was unlocked before, so unlocking it again brings back a
    // sparkle that had been removed.
    AddTwinkleForItem(itemName);
}

bool StorageControl::IsItemUnlocked(std::string_view itemName) {
    const std::string entry = Entry(itemName);
    return Prefs().GetString(UNLOCKED_SANDBOXITEMS).find(entry) != std::string::npos ||
           Prefs().GetString(UNLOCKED_CHAPTERITEMS).find(entry) != std::string::npos;
}

std::string StorageControl::GetUnlockedSandBoxItemsList() { return Prefs().GetString(UNLOCKED_SANDBOXITEMS); }

std::string StorageControl::GetSparkleItemsList() { return Prefs().GetString(NEW_SPARKLE_SANDBOXITEMS); }

void StorageControl::AddTwinkleForItem(std::string_view itemName) {
    const std::string list = Prefs().GetString(NEW_SPARKLE_SANDBOXITEMS);
    const std::string entry = Entry(itemName);
    if (list.find(entry) == std::string::npos) Prefs().SetString(NEW_SPARKLE_SANDBOXITEMS, list + entry);
}

void StorageControl::RemoveSparkleForItem(std::string_view itemName) {
    std::string list = Prefs().GetString(NEW_SPARKLE_SANDBOXITEMS);
    const std::string entry = Entry(itemName);
    if (const auto at = list.find(entry); at != std::string::npos) {
        // `AddTwinkleForItem` adds no duplicates, so erasing one entry is enough: [A][B][C]
        // without B becomes [A][C].
        list.erase(at, entry.size());
        Prefs().SetString(NEW_SPARKLE_SANDBOXITEMS, list);
    }
}

void StorageControl::LockAllItems() {
    if (Prefs().HasKey(UNLOCKED_CHAPTERITEMS)) Prefs().DeleteKey(UNLOCKED_CHAPTERITEMS);
    if (Prefs().HasKey(UNLOCKED_SANDBOXITEMS)) Prefs().DeleteKey(UNLOCKED_SANDBOXITEMS);
    // This must follow the deletions, or the reward would be wiped with the rest. It also marks
    // the item as sparkling, and the sparkle list is not cleared here.
    if (ProgressManager::UserWasRewardedForRating()) UnlockItem(RATING_REWARD);
}

void StorageControl::CorrectUnlockChangeFromCommaToBracketsInUnlockString() {
    const std::string list = Prefs().GetString(UNLOCKED_SANDBOXITEMS);
    // A list with a comma is not converted: both unlock lists are dropped, and only the rating
    // reward can come back. An item name must therefore not contain a comma.
    if (!list.empty() && list.find(',') != std::string::npos) LockAllItems();
}

std::vector<std::string> StorageControl::EntriesOf(std::string_view list) {
    std::vector<std::string> names;
    while (!list.empty()) {
        const auto close = list.find(']');
        // For [A][B] the first piece is "[A", which gives A and leaves [B]. An empty pair of
        // brackets gives nothing, and a tail without a closing bracket is still taken as a name.
        std::string_view piece = list.substr(0, close);
        if (piece.starts_with('[')) piece.remove_prefix(1);
        if (!piece.empty()) names.emplace_back(piece);
        // Without this stop, `close + 1` would wrap to 0, nothing would be removed and the loop
        // would never end.
        if (close == std::string_view::npos) break;
        list.remove_prefix(close + 1);
    }
    return names;
}

void StorageControl::LoadUnlockedItems(bool isSandBoxCreationScene, std::vector<std::string>& menuContent,
                                       std::vector<int>& menuContentAmounts) {
    const std::string list = Prefs().GetString(isSandBoxCreationScene ? UNLOCKED_SANDBOXITEMS : UNLOCKED_CHAPTERITEMS);
    for (const std::string& name : EntriesOf(list)) {
        // Names already in the menu are skipped and keep the amount they have.
        if (std::find(menuContent.begin(), menuContent.end(), name) != menuContent.end()) continue;
        const std::string icon = fmt::format("{}{}", ICON_PREFIX, name);
        if (!engine::Templates::Exists(icon)) {
            Log::Error("CouldNotLoad: {}", icon);
            continue;
        }
        // Name and amount are added together, after every check, so that the two lists stay in
        // step.
        menuContent.push_back(name);
        menuContentAmounts.push_back(1);
    }
}

} // namespace game
