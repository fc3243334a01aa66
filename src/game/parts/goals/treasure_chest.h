#pragma once
/// A treasure chest whose lid is held shut on a spring latch. The first explosion of a run that reaches
/// it switches on the spring of the lid's hinge, which swings the lid open; once it has swung past
/// `OPEN_ANGLE` the chest is open: gold sparkles rise and the level is won. The stop shuts it (the lid's
/// pose goes back with the part).

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "game/invention/ignition_type.h"

namespace engine {
class HingeJoint;
class ParticleSystem;
class Transform;
} // namespace engine

namespace game {

class TreasureChest : public engine::Component {
public:
    /// Degrees: a lid turned further than this (the hinge's angle below it) counts as open.
    static constexpr double OPEN_ANGLE = -25;

    bool isOpen = false;
    /// Whether the latch let go in this run: the lid's spring is on.
    bool IsReleased() const;

protected:
    void Start() override;
    void Update() override;

private:
    void OnIgniteFireEvent(engine::Transform* t, IgnitionType iType);
    void OnStopInventionEvent();

    engine::Transform* _transform = nullptr;
    engine::Ref<engine::HingeJoint> _lidJoint;
    engine::Ref<engine::ParticleSystem> _sparcles;
};

} // namespace game
