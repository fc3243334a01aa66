/*
 * Keeps one shared parts catalogue and answers questions about it: which tabs there are, what each
 * holds, in what amounts, and what the player may use. Instance loads the data asset on demand and
 * runs Complete over it before handing it out. The queries then find a category through one of the
 * two Category lookups and turn its parallel lists of names and amounts into pairs. Developer
 * level editing is asked for anew at each call, so answers change as soon as that switch does. The
 * sandbox unlock list, too, is fetched per call and not stored here.
 */
#include "game/invention/invention_menu_folder_contents.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/templates.h"
#include "game/app/scene_transition_manager.h"
#include "game/invention/inventory_object_database.h"
#include "game/invention/storage_control.h"

#include <algorithm>
#include <memory>
#include <set>

namespace game {
namespace {

// A static inside a function is built at the first call, so it does not depend on the order in
// which globals are set up. The reference lets both Instance and Reset work on the same pointer.
std::unique_ptr<InventionMenuFolderContents>& TheInstance() {
    static std::unique_ptr<InventionMenuFolderContents> instance;
    return instance;
}

bool DeveloperEditing() { return SceneTransitionManager::canDevEditLevelScenes; }

// The brackets make the match cover a whole name: looking for "Ball" searches for "[Ball]", which
// does not occur in "[BallLarge]".
bool IsUnlocked(const std::string& unlockList, std::string_view itemName) {
    return unlockList.find("[" + std::string(itemName) + "]") != std::string::npos;
}

} // namespace

InventionMenuFolderContents* InventionMenuFolderContents::Instance() {
    auto& instance = TheInstance();
    // With the asset missing the pointer stays empty, so each later call looks for the asset
    // again.
    if (!instance && engine::Resources::Exists(ASSET, engine::ResourceKind::Data)) {
        instance = std::make_unique<InventionMenuFolderContents>();
        engine::Templates::LoadData(ASSET, *instance);
        // Must follow LoadData, since it works on the lists that were just read.
        instance->Complete();
    }
    return instance.get();
}

// Pointers handed out by Instance, and those to its categories, are dead after this.
void InventionMenuFolderContents::Reset() { TheInstance().reset(); }

void InventionMenuFolderContents::Complete() {
    // One set serves all categories, so a part listed in two different tabs is reported just like
    // one listed twice in the same tab. The second entry is logged but stays in its list.
    std::set<std::string, std::less<>> seen;
    for (InventoryCategoryData& category : categoryDatas) {
        category.MendLengths(ASSET);
        for (const std::string& name : category.objects)
            if (!seen.insert(name).second)
                engine::Log::Error("{}: the part '{}' is listed twice; the first entry counts", ASSET, name);
    }
}

void InventionMenuFolderContents::UpdateContents() {
    // The whole vector is replaced, so category pointers obtained earlier must not be used after
    // this.
    categoryDatas = InventoryObjectDatabase::Instance().GetCategoriesList();
}

void InventionMenuFolderContents::Test() const {
    for (const InventoryCategoryData& category : categoryDatas) category.Print();
}

const InventoryCategoryData* InventionMenuFolderContents::Category(int index) const {
    // The negative test comes before the cast, because -1 as a size_t would be a huge number.
    if (index < 0 || size_t(index) >= categoryDatas.size()) return nullptr;
    return &categoryDatas[size_t(index)];
}

const InventoryCategoryData* InventionMenuFolderContents::Category(std::string_view categoryName) const {
    for (const InventoryCategoryData& category : categoryDatas)
        if (category.categoryName == categoryName) return &category;
    return nullptr;
}

int InventionMenuFolderContents::GetNrofCategories() const {
    const int count = int(categoryDatas.size());
    if (DeveloperEditing()) return count;
    // With 6 categories the player gets 5 tabs. The max keeps an empty catalogue at 0 instead of
    // -1.
    return std::max(0, count - 1);
}

std::string InventionMenuFolderContents::GetCategoryName(int index) const {
    const InventoryCategoryData* category = Category(index);
    return category ? category->categoryName : std::string();
}

std::string InventionMenuFolderContents::GetCategoryIconSpriteName(int index) const {
    const InventoryCategoryData* category = Category(index);
    return category ? category->categoryIconName : std::string();
}

std::vector<std::string> InventionMenuFolderContents::GetObjectsInCategory(int index) const {
    const InventoryCategoryData* category = Category(index);
    return category ? category->objects : std::vector<std::string>();
}

std::optional<std::vector<std::string>>
InventionMenuFolderContents::GetObjectsInCategory(std::string_view categoryName) const {
    const InventoryCategoryData* category = Category(categoryName);
    if (!category) return std::nullopt;
    return category->objects;
}

// Pairs the two lists by position and keeps the first entry of a repeated name. Objects A, B, A
// with amounts 2, 5, 7 give A 2 and B 5; a name beyond the end of amounts gets 0.
InventionMenuFolderContents::PartAmounts
InventionMenuFolderContents::ConvertObjectListToDictionary(const std::vector<std::string>& objects,
                                                           const std::vector<int>& amounts) {
    PartAmounts table;
    for (size_t i = 0; i < objects.size(); ++i) {
        // A linear search over a vector, not a map, keeps the catalogue order that the tray shows.
        const bool listed =
            std::any_of(table.begin(), table.end(), [&](const auto& entry) { return entry.first == objects[i]; });
        if (!listed) table.emplace_back(objects[i], i < amounts.size() ? amounts[i] : 0);
    }
    return table;
}

std::optional<InventionMenuFolderContents::PartAmounts>
InventionMenuFolderContents::GetObjectsWithAmountsInCategory(std::string_view categoryName) const {
    const InventoryCategoryData* category = Category(categoryName);
    if (!category) return std::nullopt;
    return ConvertObjectListToDictionary(category->objects, category->amounts);
}

InventionMenuFolderContents::PartAmounts InventionMenuFolderContents::GetObjectsWithAmountsInAllCategories() const {
    std::vector<std::string> objects;
    std::vector<int> amounts;
    // Joining works only while each category has as many amounts as objects. One missing amount
    // would shift the amounts of all categories after it.
    for (const InventoryCategoryData& category : categoryDatas) {
        objects.insert(objects.end(), category.objects.begin(), category.objects.end());
        amounts.insert(amounts.end(), category.amounts.begin(), category.amounts.end());
    }
    return ConvertObjectListToDictionary(objects, amounts);
}

std::optional<InventionMenuFolderContents::PartAmounts>
InventionMenuFolderContents::GetAvailableObjectsWithAmountsInCategory(std::string_view categoryName) const {
    const InventoryCategoryData* category = Category(categoryName);
    if (!category) return std::nullopt;
    const bool developer = DeveloperEditing();
    const std::string unlocked = developer ? std::string() : StorageControl::GetUnlockedSandBoxItemsList();
    PartAmounts table;
    for (size_t i = 0; i < category->objects.size(); ++i) {
        // The index i is used for both lists, so amounts must be at least as long as objects.
        const std::string& name = category->objects[i];
        if (developer)
            table.emplace_back(name, DEVELOPER_AMOUNT);
        else if (category->GetItemAvailability(name) || IsUnlocked(unlocked, name))
            table.emplace_back(name, category->amounts[i]);
    }
    return table;
}

// The counterpart of GetAvailableObjectsWithAmountsInCategory: the same two conditions, both
// negated, over all categories.
std::vector<std::string> InventionMenuFolderContents::GetUnavailableObjectsInAllCategories() const {
    std::vector<std::string> unavailable;
    if (DeveloperEditing()) return unavailable;
    const std::string unlocked = StorageControl::GetUnlockedSandBoxItemsList();
    for (const InventoryCategoryData& category : categoryDatas)
        for (const std::string& name : category.objects)
            if (!category.GetItemAvailability(name) && !IsUnlocked(unlocked, name)) unavailable.push_back(name);
    return unavailable;
}

bool InventionMenuFolderContents::IsItemAvailable(std::string_view itemName) const {
    const int index = GetCategoryIndexForItem(itemName);
    if (index < 0) {
        engine::Log::Warn("Asked if item is available, but item is not in any category! {}", itemName);
        return false;
    }
    // Asks the category alone; the sandbox unlock list plays no part in this answer.
    return categoryDatas[size_t(index)].GetItemAvailability(itemName);
}

int InventionMenuFolderContents::GetCategoryIndexForItem(std::string_view itemName) const {
    for (size_t i = 0; i < categoryDatas.size(); ++i)
        if (categoryDatas[i].ContainsItem(itemName)) return int(i);
    return -1;
}

} // namespace game
