#pragma once
/// A way to bring data found outside the data folder into it, for the save-folder check
/// (`PersistentDataPathSanityChecker`). This base merges nothing; a strategy derives from it.

#include "engine/scene/component.h"

namespace game {

class PersistentDataMerger : public engine::Component {
public:
    /// Merges what lies in the old folder into the data folder; true when something was merged.
    virtual bool MergeContentIntoPersistentDatapath();
};

} // namespace game
