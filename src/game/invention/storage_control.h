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

#include "engine/core/math.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class InventionPart;
class Rope;

class StorageControl {
public:
    /// The parts unlocked for the sandbox editor.
    static constexpr std::string_view UNLOCKED_SANDBOXITEMS = "UNLOCKED_SANDBOXITEMS";
    /// A second list of unlocked parts, consulted like the first; nothing writes it any more.
    static constexpr std::string_view UNLOCKED_CHAPTERITEMS = "UNLOCKED_CHAPTERITEMS";
    /// Unlocked parts whose tray icon sparkles until the player has seen it.
    static constexpr std::string_view NEW_SPARKLE_SANDBOXITEMS = "NEW_SPARKLE_SANDBOXITEMS";
    static constexpr std::string_view EXTENSION = ".txt";

    // ---- the invention text
    //
    // One line of tagged fields with no separators and no escaping: one item per part under the parts root,
    //     [I]:[D]:0:[D][N]:Fish:[N][P]:(1.5,-2,0):[P][R]:(0.00, 0.00, 90.00):[R][S]:(1,1,1):[S][A]:[ID]:1:[ID]:[A]:[I]
    // then the starter parts "[Q]:[W]:Fish,2:[W]:[Q]" and the background "[BG]:BgHills:[BG]". Numbers are
    // written the same on every machine ("." as decimal point). The text comes from slot files, built-in
    // levels and friends: a reader takes nothing in it on trust.

    static constexpr std::string_view ITEM_START = "[I]:", ITEM_END = ":[I]";
    static constexpr std::string_view ITTERATION_ID_START = "[D]:", ITTERATION_ID_END = ":[D]";
    static constexpr std::string_view NAME_START = "[N]:", NAME_END = ":[N]";
    static constexpr std::string_view POSITION_START = "[P]:", POSITION_END = ":[P]";
    static constexpr std::string_view ROTATION_START = "[R]:", ROTATION_END = ":[R]";
    static constexpr std::string_view SCALE_START = "[S]:", SCALE_END = ":[S]";
    static constexpr std::string_view ADDITIONAL_INFO_START = "[A]:", ADDITIONAL_INFO_END = ":[A]";
    static constexpr std::string_view ID_START = "[ID]:", ID_END = ":[ID]";
    static constexpr std::string_view ADDITIONAL_INFO_CONSEQUENCE_START = "[CQ]:",
                                      ADDITIONAL_INFO_CONSEQUENCE_END = ":[CQ]";
    static constexpr std::string_view STARTER_ITEMS_START = "[Q]:", STARTER_ITEMS_END = ":[Q]";
    static constexpr std::string_view STARTER_ITEMPART_START = "[W]:", STARTER_ITEMPART_END = ":[W]";
    static constexpr std::string_view BG_START = "[BG]:", BG_END = ":[BG]";
    static constexpr std::string_view FLIPPABLE = "(Flippable)", FLIPPED = "(Flipped)";
    /// A balloon's or a bag's size.
    static constexpr std::string_view ADDITIONAL_INFO_BALLOON_OR_BAG_SIZE_START = "[BS]:",
                                      ADDITIONAL_INFO_BALLOON_OR_BAG_SIZE_END = ":[BS]";
    /// The item index of a part with attach points, by which saved ropes find it.
    static constexpr std::string_view ATTACHPOINT_START = "[AP]:", ATTACHPOINT_END = ":[AP]";
    /// A rope's two ends: item index and attach point number of each, "a,ia,b,ib".
    static constexpr std::string_view ROPE_START = "[RO]:", ROPE_END = ":[RO]";
    /// One wheel of a belt: "belt item, wheel's item, wheel's interiorId"; a belt has two.
    static constexpr std::string_view ADDITIONAL_INFO_BELTCOMPONENT_START = "[ABC]:",
                                      ADDITIONAL_INFO_BELTCOMPONENT_END = ":[ABC]";
    /// A cuckoo clock's speed setting.
    static constexpr std::string_view ADDITIONAL_INFO_COOKOOCLOCK_TIMER_START = "[CC]:",
                                      ADDITIONAL_INFO_COOKOOCLOCK_TIMER_END = ":[CC]";
    /// A timer clock's alarm setting, degrees (-1: not set).
    static constexpr std::string_view ADDITIONAL_INFO_TIMERCLOCK_TIMER_START = "[TC]:",
                                      ADDITIONAL_INFO_TIMERCLOCK_TIMER_END = ":[TC]";
    /// Timed dynamite's countdown setting, whole seconds; -1 while the player never set it.
    static constexpr std::string_view ADDITIONAL_INFO_DYNAMITETIMER_TIMER_START = "[DTT]:",
                                      ADDITIONAL_INFO_DYNAMITETIMER_TIMER_END = ":[DTT]";
    /// The turn of a two-sided part's shown side, Euler angles in degrees as in "[R]".
    static constexpr std::string_view INTERIOR_ROTATION_START = "[IR]:", INTERIOR_ROTATION_END = ":[IR]";
    /// The name of the part that a gift holds.
    static constexpr std::string_view ADDITIONAL_INFO_GIFTCONTENT_START = "[GC]:",
                                      ADDITIONAL_INFO_GIFTCONTENT_END = ":[GC]";
    /// Where part templates are: "Parts/" + the item's name.
    static constexpr std::string_view ITEM_RESOURCE_PATH = "Parts/";

    /// Part name and count of the starter parts that the tray offers, in the tray's order.
    using StarterItems = std::vector<std::pair<std::string, int>>;

    /// The text of the current scene, written to the slot file `preferencesKey`. The text comes back
    /// whether or not it could be written; `written` (when given) tells which, so that no caller shows a
    /// success that did not happen.
    static std::string SaveItems(std::string_view preferencesKey, const StarterItems& starterItems,
                                 bool* written = nullptr);
    /// The same text, not written. The same scene gives the same text, byte for byte.
    static std::string GetItemsSaveStringWithoutSaving(const StarterItems& starterItems);
    /// The extras of the part `t` whose item index is `i`: one piece of text per kind of extra, in this
    /// order, each empty when the part has nothing of that kind.
    static std::string ProduceAdditionalInfoString(engine::Transform& t, int i);
    static std::string GetSetID(engine::Transform& t);
    static std::string GetPossibleConsequenceConnection(engine::Transform& t);
    static std::string GetPossibleBeltConnections(engine::Transform& t, int i);
    static std::string GetPossibleFlipping(engine::Transform& t);
    static std::string GetPossibleBalloonOrBagSize(engine::Transform& t);
    static std::string GetPossibleInteriorRotation(engine::Transform& t);
    static std::string GetPossibleAttachPoint(engine::Transform& t, int i);
    static std::string GetPossibleRopeConnections(engine::Transform& t);
    static std::string GetPossibleClockTime(engine::Transform& t);
    static std::string GetPossibleTimerClockTime(engine::Transform& t);
    static std::string GetPossibleDynamiteTimerTime(engine::Transform& t);
    static std::string GetPossibleGiftContent(engine::Transform& t);
    static std::string ParseItemToString(engine::Transform& t, int id, std::string_view additionalInfo);
    static std::string ParseStarterItemsToString(const StarterItems& starterItems);
    static std::string ParseBackgroundToString();
    /// The index of the first child of `p` that is `c` or holds it; 0 when none does.
    static int GetIndexOfChild(const engine::Transform& p, const engine::Transform& c);
    /// The same against the parts root.
    static int GetItterationIdFromInventionPartParent(const engine::Transform& t);

    /// Creates the parts of a text under the parts root, as fixed level objects or as movable parts, and
    /// returns them in item order. An item that cannot be made (unknown part, bad number, missing id) is
    /// logged and skipped; the others load.
    static std::vector<engine::SceneObject*> LoadItemsFromString(std::string_view inventionString,
                                                                 bool setAsLevelObjects);
    /// The parts of a text, made but not yet placed under the parts root.
    static std::vector<engine::SceneObject*> ParseToSceneObjectList(std::string_view inventionString);
    static std::vector<engine::SceneObject*> LoadItemsFromDisc(std::string_view fileName, bool setAsLevelObjects);
    /// A built-in level text ("Scenes/" + the level's name).
    static std::vector<engine::SceneObject*> LoadItemsFromTextAsset(std::string_view levelText, bool setAsLevelObjects);
    /// Text pasted into the developer tools: always as level objects.
    static std::vector<engine::SceneObject*> LoadItemsFromEditorTool(std::string_view pastedString);
    /// A text kept in the preference store, as movable parts.
    static std::vector<engine::SceneObject*> LoadItemsFromPreferences(std::string_view preferencesKey);
    static StarterItems LoadStarterItemsFromDisc(std::string_view fileName);
    /// The starter parts of the built-in level "Scenes/" + `fileName`; none when there is no such level.
    static StarterItems LoadStarterItemsFromTextAsset(std::string_view fileName);
    /// Shows the background of the selected invention's slot file (the default one when there is none or
    /// the name is not a background's).
    static void LoadCustomLevelBackgroundFromDisc();
    /// Shows the background of the selected level's built-in text, when it names one.
    static void LoadLevelBackgroundFromDisc();
    /// The starter parts of a text; an entry without a count, with a count that is no integer, or a second
    /// count for a name already read is logged and skipped.
    static StarterItems LoadStarterItemsFromString(std::string_view str);
    /// The text between the first `start` and the first `end`; empty when either is missing.
    static std::string GetStringInsideTagsFromString(std::string_view item, std::string_view start,
                                                     std::string_view end);
    static std::string GetStarterItemsStringFromString(std::string_view str);
    /// "1,2,3" as integers; none when a piece is no integer.
    static std::optional<std::vector<int>> ParseIntList(std::string_view text);
    /// The number of items of a text.
    static int GetItemCount(std::string_view preferencesString);
    /// "(x,y,z)" as a vector; a piece that is no number reads as 0, with a warning.
    static engine::Vec3 ParseVector3FromString(std::string_view str);
    /// The text without starter entries whose count is 0 or less.
    static std::string CleanStringFromFaultyTabAmounts(std::string_view str);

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
    static engine::SceneObject* ParseStringToInstantiatedItem(std::string_view item);
    static void SetUpLoadedItem(engine::SceneObject& object, const std::string& name, const engine::Vec3& position,
                                const engine::Vec3& euler, const engine::Vec3& scale, int id, int index,
                                const std::string& extras);
    /// The item index of an item whose "[D]" is no number: no belt names it.
    static constexpr int NO_ITEM_INDEX = -1;
    /// The parts root's children that a save writes, in order: parts, and ropes with both ends.
    static std::vector<engine::Transform*> SavedChildren();
    /// The saved item that is `t` or holds it; -1 for none.
    static int SavedIndexOf(const std::vector<engine::Transform*>& saved, const engine::Transform& t);
    /// Ties the loaded ropes to their saved ends; a rope without two free ends is dropped and leaves the list.
    static void ConnectRopes(std::vector<engine::SceneObject*>& loaded, bool setAsLevelObject);
    static bool ConnectRope(Rope& rope, bool setAsLevelObject);
    /// The first part component of the tree, or a new one on `g`; initialized.
    static InventionPart& AddInventionPartIfMissing(engine::SceneObject& g);
    /// The first part component of the tree, or a new one on `g`.
    static InventionPart& GetOrAddInventionPart(engine::SceneObject& g);
    // The receivers of the extras, applied in this order to a part just made from its item.
    static void AddStorageId(InventionPart& part, int id);
    static void AddPossibleConsequence(InventionPart& part, const std::string& extras);
    static void AddPossibleBeltConnections(engine::SceneObject& object, int index, const std::string& extras);
    static void AddPossibleFlipping(InventionPart& part, const std::string& extras);
    static void AddPossibleBalloonOrBagSize(engine::SceneObject& object, const std::string& extras);
    static void AddPossibleInterorRotation(InventionPart& part, const std::string& extras);
    static void AddPossibleAttachPoint(engine::SceneObject& object, const std::string& extras);
    static void AddPossibleRopeConnetion(engine::SceneObject& object, const std::string& extras);
    static void AddPossibleCookooClockTimer(engine::SceneObject& object, const std::string& extras);
    static void AddPossibleTimerClockTimer(engine::SceneObject& object, const std::string& extras);
    static void AddPossibleDynamiteTimerTimer(engine::SceneObject& object, const std::string& extras);
    static void AddPossibleGiftContent(engine::SceneObject& object, const std::string& extras);
    static std::string Entry(std::string_view itemName);
    static std::string WithExtension(std::string_view fileName);
};

} // namespace game
