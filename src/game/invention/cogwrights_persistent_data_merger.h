#pragma once
/// Brings inventions that an older build kept in another folder (`AndroidPathHolder`) into today's slots.
///
/// At start-up, when the save-folder check finds the old folder, each old invention (a text and a
/// thumbnail: "3.txt" and "Thumbnails/3.jpg") moves into its own slot number if that slot is free, else
/// into the lowest free slot. Those that find no free slot wait: the merger then stays, and the
/// my-inventions screen lets the player choose whether they replace today's inventions of the same
/// numbers (`OverwriteNewInventionsWithOld`, each replaced invention kept as a safety copy until the move
/// has worked) or are thrown away (`KeepNewInventionsAndRemoveOld`).
///
/// A slot of today's folder is taken when its text is there, thumbnail or not, so that no invention is
/// ever written over. An old invention that could not be moved stays in the old folder and is tried
/// again at the next start.

#include "engine/core/object.h"
#include "game/app/persistent_data_merger.h"

#include <map>
#include <string>
#include <vector>

namespace game {

class CogwrightsPersistentDataMerger : public PersistentDataMerger {
public:
    static constexpr int nrofSlots = 16;
    /// A safety copy of slot n is slot n + this, in today's folder.
    static constexpr int SAFETY_COPY_OFFSET = 100;
    static constexpr const char* THUMBNAILS = "Thumbnails/";

    /// The start-up merge; always false.
    bool MergeContentIntoPersistentDatapath() override;

    /// Whether old inventions wait for the player's decision.
    static bool UserCanRecoverOldInventions();
    /// The old slot numbers that wait, in order; empty when none do.
    static std::vector<int> GetOldInventionSlotIndexes();
    /// Moves each waiting old invention over today's of the same number; the slots that now hold one.
    static std::vector<int> OverwriteNewInventionsWithOld();
    /// Deletes the waiting old inventions.
    static void KeepNewInventionsAndRemoveOld();
    /// Deletes the old folder's invention texts and thumbnails, except those of old inventions that still
    /// wait, and its "Thumbnails" folder once it is empty.
    static void CleanOutLeftoverInventionData();
    /// Nothing waits any more.
    static void EndDataMerge();

    /// Whether both "n.txt" and "Thumbnails/n.jpg" are in the folder (a path ending in "/").
    static bool InventionDataAndThumbExists(int slotIndex, const std::string& path);
    /// Whether a file name is that of an invention text: integers joined by "_", then ".txt".
    static bool IsInventionFile(const std::string& filePath);

    static CogwrightsPersistentDataMerger* Instance() { return instance.Get(); }

protected:
    void OnDestroy() override;

private:
    void MapInventorySlotsAndOldInventions();
    void RecoverInventionsFirstPass();
    void RecoverInventionsSecondPass();
    int GetEmptyInventionSlot() const;
    bool TryMoveFiles(int oldIndex, int newIndex);
    static bool TryMoveFile(const std::string& oldPath, const std::string& newPath);
    bool TryCreateSafetyCopyOf(int slot);
    bool RecoverSafetyCopyOf(int slot);
    void DeleteSafetyCopyOf(int slot);
    std::vector<int> Overwrite();
    void RemoveWaiting();

    static inline engine::Ref<CogwrightsPersistentDataMerger> instance;
    std::map<int, bool> inventorySlots;
    std::vector<int> oldInventions;
    bool userCanRecoverOldInventions = false;
};

} // namespace game
