/*
 * Holds a single database in a function-local static, fills it from the asset on first use, and
 * hands out its categories either for editing by index or converted to shipped records. Each edit
 * goes through the private lookup, which turns a bad category index into null so that the edit is
 * skipped. Resetting destroys the instance, so a reference or category pointer taken earlier must
 * not be used afterwards.
 */
#include "game/invention/inventory_object_database.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/templates.h"

#include <memory>

namespace game {
namespace {

std::unique_ptr<InventoryObjectDatabase>& TheInstance() {
    static std::unique_ptr<InventoryObjectDatabase> instance;
    return instance;
}

} // namespace

InventoryObjectDatabase& InventoryObjectDatabase::Instance() {
    auto& instance = TheInstance();
    if (!instance) {
        instance = std::make_unique<InventoryObjectDatabase>();
        // The instance is already stored at this point, so when the asset is missing the empty
        // database stays, and the asset is not looked for again until `Reset`.
        if (engine::Resources::Exists(ASSET, engine::ResourceKind::Data)) engine::Templates::LoadData(ASSET, *instance);
    }
    return *instance;
}

void InventoryObjectDatabase::Reset() { TheInstance().reset(); }

InventoryObjectCategory* InventoryObjectDatabase::Category(int categoryIndex) {
    // With three categories, 0 to 2 pass, while -1 and 3 give null.
    if (categoryIndex < 0 || size_t(categoryIndex) >= objectCategories.size()) return nullptr;
    return &objectCategories[size_t(categoryIndex)];
}

void InventoryObjectDatabase::RemoveObjectInCategory(int categoryIndex, int objectIndex) {
    if (InventoryObjectCategory* category = Category(categoryIndex)) category->DeleteObjectAtIndex(objectIndex);
}

void InventoryObjectDatabase::MoveObjectInCategoryUp(int categoryIndex, int objectIndex) {
    if (InventoryObjectCategory* category = Category(categoryIndex)) category->MoveUpObjectAtIndex(objectIndex);
}

void InventoryObjectDatabase::MoveObjectInCategoryDown(int categoryIndex, int objectIndex) {
    if (InventoryObjectCategory* category = Category(categoryIndex)) category->MoveDownObjectAtIndex(objectIndex);
}

std::vector<InventoryCategoryData> InventoryObjectDatabase::GetCategoriesList() const {
    std::vector<InventoryCategoryData> categories;
    categories.reserve(objectCategories.size());
    for (const InventoryObjectCategory& category : objectCategories) categories.push_back(category.ConvertToData());
    return categories;
}

void InventoryObjectDatabase::Test() const { engine::Log::Info("InventoryObjectDatabase"); }

} // namespace game
