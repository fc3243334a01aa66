/*
 * The base strategy: it logs that there is no merge and returns false, touching no files.
 */
#include "game/app/persistent_data_merger.h"

#include "engine/core/log.h"

namespace game {

REGISTER_COMPONENT(PersistentDataMerger);

bool PersistentDataMerger::MergeContentIntoPersistentDatapath() {
    engine::Log::Info("No merge...");
    return false;
}

} // namespace game
