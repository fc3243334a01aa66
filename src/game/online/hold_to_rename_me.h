#pragma once
/// Opens the rename popup when the player holds a finger on their own entry of the friends list for
/// `HOLD_TIME` seconds. Only a registered player has a name to change; sliding off the entry or lifting
/// any finger earlier cancels the hold. The friends list adds it to the player's entry.

#include "engine/core/object.h"
#include "engine/scene/routine.h"
#include "game/app/touch_handler.h"

namespace engine {
class Collider;
}

namespace game {

class HoldToRenameMe : public TouchHandler {
public:
    /// Seconds a finger must rest on the entry.
    static constexpr double HOLD_TIME = 1.5;

    void RunRenameMeRoutine();
    void StopRenameMeRoutine();
    /// The first collider on the touch's ray is the entry's.
    bool IsHitMeButton(const GenericTouch& touch) const;

protected:
    void Start() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
    void OnMovedTouch(const GenericTouch& touch, int fingerId) override;
    void OnEndedTouch(const GenericTouch& touch, int fingerId) override;
    void OnCanceledTouch(const GenericTouch& touch, int fingerId) override;
    void OnStationaryTouch(const GenericTouch& touch, int fingerId) override;

private:
    engine::Routine RenameButtonRoutine();
    /// The entry belongs to a registered player: the registration entry has no name to change.
    bool IsRegisteredPlayersEntry() const;

    engine::Ref<engine::Collider> _buttonCollider;
    int _renameFingerId = -1;
    bool _renamingMeInProgress = false;
};

} // namespace game
