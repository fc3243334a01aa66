#pragma once
/// One tab of the parts tray as the game ships it: part names with the amount the tray offers and two
/// flags each. All lists run in parallel, one entry per part.
///
///     categoryName: Objects
///     categoryIconName: ""
///     objects: [PlatformHorizontalLong, BathingBall]
///     amounts: [10, 10]
///     availability: [true, true]      # usable from the start
///     specialObject: [false, false]   # never offered by the catalogue, only by unlocking

#include "engine/scene/fields.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct InventoryCategoryData : engine::Describable {
    std::string categoryName;
    std::string categoryIconName;
    std::vector<std::string> objects;
    std::vector<int> amounts;
    std::vector<bool> availability;
    std::vector<bool> specialObject;

    void Describe(engine::Fields& fields) override;

    bool ContainsItem(std::string_view itemName) const;
    /// Whether the catalogue offers the part: false for a name not in this category or a special part,
    /// else its availability flag.
    bool GetItemAvailability(std::string_view itemName) const;
    /// Logs the category's name, then each part name.
    void Print() const;
    /// Makes every list as long as `objects`, so that no entry reads past a shorter list: a missing
    /// amount is 0 and a missing flag is off. Logs each list it had to mend, naming `where`.
    void MendLengths(std::string_view where);

private:
    /// The index of the part, or -1.
    int IndexOf(std::string_view itemName) const;
};

} // namespace game
