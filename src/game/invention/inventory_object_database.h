#pragma once
/// The parts tray's categories as the game's authors edit them, from the data asset
/// "InventoryObjectDatabase". The game itself reads the shipped catalogue made from it
/// (`InventionMenuFolderContents::UpdateContents`).
///
///     objectCategories:
///       - categoryName: Objects
///         objects: [Parts/PlatformHorizontalLong]
///         amounts: [10]
///         availability: [true]
///         specialObject: [false]

#include "engine/scene/fields.h"
#include "game/invention/inventory_category_data.h"
#include "game/invention/inventory_object_category.h"

#include <string_view>
#include <vector>

namespace game {

class InventoryObjectDatabase : public engine::Describable {
public:
    static constexpr std::string_view ASSET = "InventoryObjectDatabase";

    /// The database, loaded on first use; empty when the asset is missing.
    static InventoryObjectDatabase& Instance();
    /// Forgets the database, so that the next `Instance` loads it again.
    static void Reset();

    std::vector<InventoryObjectCategory> objectCategories;

    void Describe(engine::Fields& fields) override { fields("objectCategories", objectCategories); }

    /// These do nothing for a category index outside the list.
    void RemoveObjectInCategory(int categoryIndex, int objectIndex);
    void MoveObjectInCategoryUp(int categoryIndex, int objectIndex);
    void MoveObjectInCategoryDown(int categoryIndex, int objectIndex);

    /// Every category as the game ships it, in order.
    std::vector<InventoryCategoryData> GetCategoriesList() const;

    void Test() const;

private:
    InventoryObjectCategory* Category(int categoryIndex);
};

} // namespace game
