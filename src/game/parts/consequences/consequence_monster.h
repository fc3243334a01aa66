#pragma once
/// A hungry toy monster: its mouth gapes open until the level is won, then snaps shut on its prize.
/// Each group holds the mouth's colliders and its drawing in that pose; a stop opens it again.
///
///     - ConsequenceMonster: {openMouthCollidersGroup: MouthOpen, closedMouthCollidersGroup: MouthShut}

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}

namespace game {

class InventionPart;

class ConsequenceMonster : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    engine::Ref<engine::SceneObject> openMouthCollidersGroup;
    engine::Ref<engine::SceneObject> closedMouthCollidersGroup;

protected:
    void Start() override;

private:
    void OnGoalAchived(InventionPart* part);
    void OnStopInvention();
    void ShowMouth(bool open);
};

} // namespace game
