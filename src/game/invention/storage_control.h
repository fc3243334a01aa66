#pragma once
/// Invention slot files in the data folder, and the lists of parts that the player has unlocked.
///
/// A slot file is named by its caller ("3" for the player's slot 3, "12_3" for slot 3 of friend 12) with
/// ".txt" added, and holds one invention text as its UTF-8 bytes. This class only stores and fetches
/// the text; reading and writing the invention format is the text format's own job.
///
/// An unlock list is one preference text of part names, each in brackets with nothing between them:
/// "[Fish][Rocket]". A part is in a list when its whole bracketed entry occurs there, so "[FishBowl]"
/// does not unlock "Fish".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class StorageControl {
public:
    /// The parts unlocked for the sandbox editor.
    static constexpr std::string_view UNLOCKED_SANDBOXITEMS = "UNLOCKED_SANDBOXITEMS";
    /// A second list of unlocked parts, consulted like the first; nothing writes it any more.
    static constexpr std::string_view UNLOCKED_CHAPTERITEMS = "UNLOCKED_CHAPTERITEMS";
    /// Unlocked parts whose tray icon sparkles until the player has seen it.
    static constexpr std::string_view NEW_SPARKLE_SANDBOXITEMS = "NEW_SPARKLE_SANDBOXITEMS";
    static constexpr std::string_view EXTENSION = ".txt";

    // ---- slot files

    /// Replaces the file `name`.txt with the text, in one step: a failed write keeps the old invention.
    /// False (with a warning) when it could not be written or the name is refused.
    static bool SaveStringToDisc(std::string_view name, std::string_view invention);
    /// The whole text of `fileName`.txt; nothing when it is missing or unreadable.
    static std::optional<std::string> ReadFromFileToString(std::string_view fileName);
    /// Whether the file exists; ".txt" is added unless the name already ends with it.
    static bool FileExists(std::string_view fileName);
    /// Whether `fileName`.txt exists (".txt" is always added).
    static bool InventionExists(std::string_view fileName);
    /// When `FileExists(fileName)`, deletes `fileName`.txt.
    static void DeleteFile(std::string_view fileName);
    /// Moves `oldName`.txt to `newName`.txt, but only when the first exists and the second does not.
    static void RenameFile(std::string_view oldName, std::string_view newName);
    /// Sets the preference text under the key to "".
    static void ResetSave(std::string_view preferencesKey);

    // ---- unlock lists

    /// Adds the part to the sandbox list (once) and makes its icon sparkle.
    static void UnlockItem(std::string_view itemName);
    /// Whether either unlock list holds the part.
    static bool IsItemUnlocked(std::string_view itemName);
    static std::string GetUnlockedSandBoxItemsList();
    static std::string GetSparkleItemsList();
    /// Makes the part's icon sparkle, unless it already does.
    static void AddTwinkleForItem(std::string_view itemName);
    /// Stops the part's icon sparkling; nothing when it does not.
    static void RemoveSparkleForItem(std::string_view itemName);
    /// Forgets both unlock lists. A player who was given "Fish" for rating the game keeps it.
    static void LockAllItems();
    /// Drops a sandbox list still in the old comma-separated form. Once, at start-up.
    static void CorrectUnlockChangeFromCommaToBracketsInUnlockString();
    /// Appends every part of the sandbox list (or, when `isSandBoxCreationScene` is false, of the second
    /// list) whose icon is not in `menuContent` yet, with an amount of 1. `menuContent` holds the names
    /// of tray icon templates under "PartIcons/"; a part without an icon is logged and left out.
    static void LoadUnlockedItems(bool isSandBoxCreationScene, std::vector<std::string>& menuContent,
                                  std::vector<int>& menuContentAmounts);

    /// The names of a list, in order: "[Fish][Rocket]" gives "Fish", "Rocket".
    static std::vector<std::string> EntriesOf(std::string_view list);

private:
    static std::string Entry(std::string_view itemName);
    static std::string WithExtension(std::string_view fileName);
};

} // namespace game
