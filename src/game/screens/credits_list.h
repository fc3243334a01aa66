#pragma once
/// The credits as they hang under the information page: its blocks, one under another.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <vector>

namespace game {

class CreditsBlock;

class CreditsList : public engine::Component {
public:
    /// The gap between two blocks, in the list's units.
    static constexpr double blockSpacing = 40;

    void AddBlock(CreditsBlock& block);
    /// A box as high as all blocks with their gaps, from the list's position down; no width.
    engine::Bounds GetBoundingBox() const;

    std::vector<engine::Ref<CreditsBlock>> blocks;
};

} // namespace game
