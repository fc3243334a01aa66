#pragma once
/// One tab of the parts tray as the game's authors edit it: part templates by resource name, each with
/// its tray amount and flags, in parallel lists. `ConvertToData` turns it into the record the game ships.
///
///     categoryName: Objects
///     categoryIcon: ""                 # the icon sprite's name; empty for none
///     objects: [Parts/BathingBall]
///     amounts: [10]
///     availability: [true]
///     specialObject: [false]

#include "engine/scene/fields.h"
#include "game/invention/inventory_category_data.h"

#include <string>
#include <vector>

namespace game {

struct InventoryObjectCategory : engine::Describable {
    std::string categoryName;
    std::string categoryIcon;
    std::vector<std::string> objects;
    std::vector<int> amounts;
    std::vector<bool> availability;
    std::vector<bool> specialObject;

    void Describe(engine::Fields& fields) override;

    /// Removes the entry from all four lists when the index lies inside every one of them.
    void DeleteObjectAtIndex(int index);
    void MoveUpObjectAtIndex(int index) { MoveObjectAtIndex(index, -1); }
    void MoveDownObjectAtIndex(int index) { MoveObjectAtIndex(index, +1); }
    /// Swaps the entry with its neighbour `direction` (-1 or +1) away in all four lists; nothing when
    /// either lies outside them.
    void MoveObjectAtIndex(int index, int direction);

    /// The shipped record: the name and icon name, and for each entry whose template exists the part's
    /// name (the template's last path piece) with that entry's amount and flags. An entry whose template
    /// is missing is left out whole, with an error, so that no amount or flag slides onto its neighbour.
    InventoryCategoryData ConvertToData() const;

private:
    /// Whether `index` lies inside all four lists.
    bool Holds(int index) const;
};

} // namespace game
