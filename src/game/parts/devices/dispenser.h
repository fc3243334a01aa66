#pragma once
/// Holds balls back behind a gate and lets them out one at a time. Whatever falls or rolls into the
/// dispenser's trigger during a run is listed; the gate is an ordinary collider that stops it. Each press
/// of the dispenser's button (`DispenserButton`) lets the listed part nearest the gate pass through it.
/// A part that has gone more than `RELEASE_DISTANCE` from the gate meets it again and leaves the list.
///
///     - name: Hopper
///       components:
///         - BoxCollider: {isTrigger: true, size: [1.1, 2.4, 1]}
///         - Dispenser: {togglingCollider: Machine/Gate}

#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace game {

class InventionPart;

class Dispenser : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("togglingCollider", togglingCollider); }

    /// A freed part this far from the gate (world units, in 3D) meets the gate again.
    static constexpr double RELEASE_DISTANCE = 3;

    /// The gate.
    engine::Ref<engine::Collider> togglingCollider;

    /// Lists the part of the collider's object, once.
    void AddToDispenseList(engine::Collider& collider);
    /// Drops the parts that are gone or have left the gate's reach; a freed one meets the gate again.
    void RemoveObjectsTooFarAway();
    /// Lets the listed part nearest the gate pass it (the first listed of equally near ones).
    void DispenseClosest();
    /// Every listed part meets the gate again and the list empties.
    void Reset();

    /// The parts waiting, in the order they came.
    const std::vector<engine::Ref<InventionPart>>& Waiting() const { return _dispenserList; }
    /// Whether the dispenser found its gate and a trigger of its own, and so works.
    bool IsWorking() const { return _working; }

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEntered(engine::Collider& other) override;

private:
    void LetPass(InventionPart& part, bool pass);
    /// The gate's node, where distances are measured from; none while the dispenser does not work.
    const engine::Transform* Gate() const;

    engine::Ref<engine::Collider> _detectionCollider;
    std::vector<engine::Ref<InventionPart>> _dispenserList;
    std::vector<size_t> _removalList;
    bool _working = false;
};

} // namespace game
