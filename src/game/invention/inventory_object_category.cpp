/*
 * Edits a parts category whose entries are spread over four parallel lists, and converts it to
 * InventoryCategoryData. Deleting and moving change all four lists together, so that an amount or
 * flag stays with its part. Both first ask Holds whether the index is usable and otherwise change
 * nothing.
 */
#include "game/invention/inventory_object_category.h"

#include "engine/core/log.h"
#include "engine/scene/templates.h"

#include <utility>

namespace game {

void InventoryObjectCategory::Describe(engine::Fields& fields) {
    fields("categoryName", categoryName)("categoryIcon", categoryIcon)("objects", objects)("amounts", amounts)(
        "availability", availability)("specialObject", specialObject);
}

// True only if the index lies inside all four lists. With 3 objects but 2 amounts, index 2 is
// refused, which keeps the edits below from reaching past the shorter list.
bool InventoryObjectCategory::Holds(int index) const {
    if (index < 0) return false;
    const size_t i = size_t(index);
    return i < objects.size() && i < amounts.size() && i < availability.size() && i < specialObject.size();
}

void InventoryObjectCategory::DeleteObjectAtIndex(int index) {
    if (!Holds(index)) return;
    objects.erase(objects.begin() + index);
    amounts.erase(amounts.begin() + index);
    availability.erase(availability.begin() + index);
    specialObject.erase(specialObject.begin() + index);
}

// Swaps the entry with the one `direction` places away; the entries between stay put. Moving index
// 0 by -1 gives -1, which Holds refuses, so the first entry stays where it is.
void InventoryObjectCategory::MoveObjectAtIndex(int index, int direction) {
    const int other = index + direction;
    if (!Holds(index) || !Holds(other)) return;
    std::swap(objects[size_t(index)], objects[size_t(other)]);
    std::swap(amounts[size_t(index)], amounts[size_t(other)]);
    // Flags live packed in std::vector<bool>, whose items swap only through the vector.
    availability.swap(availability[size_t(index)], availability[size_t(other)]);
    specialObject.swap(specialObject[size_t(index)], specialObject[size_t(other)]);
}

InventoryCategoryData InventoryObjectCategory::ConvertToData() const {
    InventoryCategoryData data;
    data.categoryName = categoryName;
    data.categoryIconName = categoryIcon;
    for (size_t i = 0; i < objects.size(); ++i) {
        const std::string& templateName = objects[i];
        if (templateName.empty() || !engine::Templates::Exists(templateName)) {
            engine::Log::Error("Category '{}' names the part template '{}', which does not exist; leaving it out",
                               categoryName, templateName);
            // Skips the whole entry, so the output lists stay parallel: if the second of three
            // parts is left out, the third one's amount and flags land at index 1.
            continue;
        }
        // Keeps what follows the last slash: "A/B/Egg" becomes "Egg", and a name without a slash
        // is kept whole.
        const size_t slash = templateName.rfind('/');
        data.objects.push_back(slash == std::string::npos ? templateName : templateName.substr(slash + 1));
        // Lists shorter than `objects` are filled in here with 0 or false, so the result needs no
        // mending.
        data.amounts.push_back(i < amounts.size() ? amounts[i] : 0);
        data.availability.push_back(i < availability.size() && availability[i]);
        data.specialObject.push_back(i < specialObject.size() && specialObject[i]);
    }
    return data;
}

} // namespace game
