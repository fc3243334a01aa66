#pragma once
/// A big glass box that the penguin wants to get into: the first time the penguin is inside it during
/// a run, the level is won. Anyone else inside is only a visitor.
///
/// It sits beside a trigger collider that fills the inside of the box.

#include "engine/scene/component.h"

namespace engine {
class Collider;
}

namespace game {

class ConsequenceTransparentBig : public engine::Component {
public:
    /// The character that the box is waiting for.
    static constexpr const char* PENGUIN_PREFIX = "penguin";

    bool InteriorGoalLogicLock() const { return interiorGoalLogicLock; }

    void OnTriggerStayed(engine::Collider& other) override;

protected:
    void Start() override;

private:
    void Rearm() { interiorGoalLogicLock = false; }

    bool interiorGoalLogicLock = false;
};

} // namespace game
