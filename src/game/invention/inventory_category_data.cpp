/*
 * Reads a parts category and answers questions about its parts by name. Lookups turn a name into
 * an index, which then picks the flags from the parallel lists. MendLengths brings those lists to
 * one length after data with uneven lists has been read.
 */
#include "game/invention/inventory_category_data.h"

#include "engine/core/log.h"

#include <algorithm>

namespace game {

void InventoryCategoryData::Describe(engine::Fields& fields) {
    fields("categoryName", categoryName)("categoryIconName", categoryIconName)("objects", objects)("amounts", amounts)(
        "availability", availability)("specialObject", specialObject);
}

// Linear search with an exact, case-sensitive match. If a name occurs twice, the first entry wins,
// so the flags of the second are not consulted.
int InventoryCategoryData::IndexOf(std::string_view itemName) const {
    const auto found = std::find(objects.begin(), objects.end(), itemName);
    return found == objects.end() ? -1 : int(found - objects.begin());
}

bool InventoryCategoryData::ContainsItem(std::string_view itemName) const { return IndexOf(itemName) >= 0; }

bool InventoryCategoryData::GetItemAvailability(std::string_view itemName) const {
    const int index = IndexOf(itemName);
    if (index < 0) return false;
    const size_t i = size_t(index);
    // The special flag overrides availability: a part with both flags true is reported as
    // unavailable. A flag list too short for the index counts as false.
    if (i < specialObject.size() && specialObject[i]) return false;
    return i < availability.size() && availability[i];
}

void InventoryCategoryData::Print() const {
    engine::Log::Info("{}", categoryName);
    for (const std::string& name : objects) engine::Log::Info("{}", name);
}

void InventoryCategoryData::MendLengths(std::string_view where) {
    const size_t count = objects.size();
    auto mend = [&](auto& list, const char* listName, auto missing) {
        if (list.size() == count) return;
        engine::Log::Error("{}: category '{}' has {} parts but {} {}", where, categoryName, count, list.size(),
                           listName);
        // Also cuts a list that is too long: with 2 parts, amounts [5, 6, 7] becomes [5, 6], while
        // [5] becomes [5, 0].
        list.resize(count, missing);
    };
    mend(amounts, "amounts", 0);
    mend(availability, "availability flags", false);
    mend(specialObject, "special flags", false);
}

} // namespace game
