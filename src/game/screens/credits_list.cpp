/*
 * Collects the blocks and adds up their heights into one box for the whole column.
 */
#include "game/screens/credits_list.h"

#include "game/screens/credits_block.h"

namespace game {

REGISTER_COMPONENT(CreditsList);

void CreditsList::AddBlock(CreditsBlock& block) { blocks.emplace_back(&block); }

engine::Bounds CreditsList::GetBoundingBox() const {
    double total = 0;
    // The gap counts after the last block too: two blocks 100 high give 280.
    for (const auto& block : blocks)
        if (block) total += 2 * block->GetBoundingBox().Extents().y + blockSpacing;
    const engine::Vec3 at = transform().Position();
    // The centre lies half the height below the list, which puts the box's top edge at the list's
    // own position.
    return engine::Bounds::FromCenterSize({at.x, at.y - total / 2, at.z}, {0, total, 0});
}

} // namespace game
