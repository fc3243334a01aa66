/*
 * Holds one shared set of credits records, loaded when first asked for, and turns it into a column
 * of block objects. The builder follows the records' order and hangs each block below the ones
 * already measured, so the layout depends on a block being filled before its height is read.
 */
#include "game/screens/credits_database.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/screens/credits_block.h"
#include "game/screens/credits_list.h"

#include <memory>

namespace game {

namespace {
std::unique_ptr<CreditsDatabase>& TheInstance() {
    static std::unique_ptr<CreditsDatabase> instance;
    return instance;
}
} // namespace

CreditsDatabase* CreditsDatabase::Instance() {
    auto& instance = TheInstance();
    if (!instance) {
        if (!engine::Resources::Exists(RESOURCE, engine::ResourceKind::Data)) {
            engine::Log::Error("The credits {} are missing", RESOURCE);
            return nullptr;
        }
        // The instance is kept even when the loaded data holds no block: the error is then logged
        // once and later calls get the empty set until Unload.
        instance = std::make_unique<CreditsDatabase>();
        engine::Templates::LoadData(RESOURCE, *instance);
        if (instance->creditsDatas.empty()) engine::Log::Error("The credits {} hold no block", RESOURCE);
    }
    return instance.get();
}

void CreditsDatabase::Unload() { TheInstance().reset(); }

CreditsList* CreditsDatabase::CreateCreditsList() const {
    engine::SceneObject& object = engine::SceneObject::Create("Credits");
    CreditsList& list = object.AddComponent<CreditsList>();
    double y = 0;
    for (const CreditsBlockData& record : creditsDatas) {
        engine::SceneObject* made = engine::Templates::Instantiate(BLOCK_TEMPLATE, &object.transform());
        CreditsBlock* block = made ? made->GetComponent<CreditsBlock>() : nullptr;
        // A block that cannot be made leaves y alone, so the next one takes its place without a
        // gap.
        if (!block) continue;
        made->transform().SetLocalPosition({0, y, 0});
        block->Init(record);
        list.AddBlock(*block);
        // Extents are half sizes, hence the doubling: a block 100 high moves the next one down by
        // 140.
        y -= 2 * block->GetBoundingBox().Extents().y + CreditsList::blockSpacing;
    }
    return &list;
}

} // namespace game
