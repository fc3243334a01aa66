/*
 * Hands out grab ids from one static table shared by all parts; the part itself stores the id it
 * holds.
 */
#include "game/editor/grab_manager.h"

#include "engine/core/log.h"
#include "game/invention/invention_part.h"

namespace game {

void GrabManager::Init() {
    if (_initialized) return;
    _initialized = true;
    _availableGrabIDs.fill(false);
}

void GrabManager::ClaimID(InventionPart& part) {
    // Releasing first lets a part that holds 9 get 9 again, instead of moving to 8 and leaving 9
    // marked as taken.
    ReleaseID(part);
    Init();
    for (int id = SLOTS - 1; id >= 1; --id)
        if (!_availableGrabIDs[size_t(id)]) {
            _availableGrabIDs[size_t(id)] = true;
            part.GrabID(id);
            return;
        }
    engine::Log::Error("Quillomar: No free grab id for {}", part.object().Name());
    part.GrabID(NO_ID);
}

void GrabManager::ReleaseID(InventionPart& part) {
    const int id = part.GrabID();
    if (id == NO_ID) return;
    if (_initialized && id >= 0 && id < SLOTS) _availableGrabIDs[size_t(id)] = false;
    part.GrabID(NO_ID);
}

void GrabManager::Reset() { _availableGrabIDs.fill(false); }

} // namespace game
