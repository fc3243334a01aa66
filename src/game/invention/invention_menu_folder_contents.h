#pragma once
/// The parts catalogue that the tray reads: its tabs, the parts in each with their amounts, and which
/// parts the player may use. Loaded from the data asset "InventionMenuFolderContents" on first use.
///
///     if (auto* catalogue = InventionMenuFolderContents::Instance())
///         for (const auto& [name, amount] : *catalogue->GetAvailableObjectsWithAmountsInCategory("Objects")) ...
///
/// A part may be used when its category offers it (available and not special) or when the sandbox
/// unlock list holds it, for instance after a gift. The last category holds parts only for levels that
/// developers build; it shows, and every part comes in 99s, only while developer level editing is on.

#include "engine/scene/fields.h"
#include "game/invention/inventory_category_data.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class InventionMenuFolderContents : public engine::Describable {
public:
    static constexpr std::string_view ASSET = "InventionMenuFolderContents";
    /// Part name and tray amount, in catalogue order (the tray shows them in this order).
    using PartAmounts = std::vector<std::pair<std::string, int>>;

    /// The catalogue, loaded on first use; null when the asset is missing.
    static InventionMenuFolderContents* Instance();
    /// Forgets the catalogue, so that the next `Instance` loads it again.
    static void Reset();

    std::vector<InventoryCategoryData> categoryDatas;

    void Describe(engine::Fields& fields) override { fields("categoryDatas", categoryDatas); }

    /// Replaces the categories with those of the authors' database.
    void UpdateContents();
    void Test() const;

    /// The number of tabs: every category but the last, all of them while developer level editing is on.
    int GetNrofCategories() const;
    /// The empty text for an index outside the list.
    std::string GetCategoryName(int index) const;
    std::string GetCategoryIconSpriteName(int index) const;
    /// An empty list for an index outside the list.
    std::vector<std::string> GetObjectsInCategory(int index) const;
    /// The parts of the first category of that name; none when there is no such category.
    std::optional<std::vector<std::string>> GetObjectsInCategory(std::string_view categoryName) const;
    std::optional<PartAmounts> GetObjectsWithAmountsInCategory(std::string_view categoryName) const;
    PartAmounts GetObjectsWithAmountsInAllCategories() const;
    /// The parts of that category that the player may use, with their amounts; none when there is no
    /// such category.
    std::optional<PartAmounts> GetAvailableObjectsWithAmountsInCategory(std::string_view categoryName) const;
    /// The parts that are neither offered nor unlocked, over all categories; none while developer level
    /// editing is on.
    std::vector<std::string> GetUnavailableObjectsInAllCategories() const;
    /// Whether the first category holding the part offers it; false, with a warning, for a part in none.
    bool IsItemAvailable(std::string_view itemName) const;
    /// The index of the first category holding the part, or -1.
    int GetCategoryIndexForItem(std::string_view itemName) const;

    static PartAmounts ConvertObjectListToDictionary(const std::vector<std::string>& objects,
                                                     const std::vector<int>& amounts);

    /// Amount of every part while developer level editing is on.
    static constexpr int DEVELOPER_AMOUNT = 99;

private:
    const InventoryCategoryData* Category(int index) const;
    const InventoryCategoryData* Category(std::string_view categoryName) const;
    /// Mends lists of unequal length and logs a part name that occurs twice.
    void Complete();
};

} // namespace game
