#pragma once
/// Lets bodies pass up through a platform: a body that comes into the trigger zone below it during a run
/// goes through the platform's solid collider, and meets it again once it has left the zone, so a ball
/// thrown up from beneath rises through and lands on top. A stop makes every pair meet again.
///
///     - name: PassZone
///       components:
///         - BoxCollider: {isTrigger: true, size: [1.5, 1, 1]}
///         - OneWayPlatform: {colliderToToggle: ..}

#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace game {

class OneWayPlatform : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("colliderToToggle", colliderToToggle); }

    /// The platform's solid collider, which bodies from the zone pass.
    engine::Ref<engine::Collider> colliderToToggle;
    /// The trigger on this object that marks the zone.
    engine::Ref<engine::Collider> _myTriggerCollider;
    engine::Transform* _transform = nullptr;

protected:
    void Start() override;
    void OnTriggerEntered(engine::Collider& other) override;
    void OnTriggerExited(engine::Collider& other) override;

private:
    static bool Passes(const engine::Collider& other);
    void Restore(engine::Collider& other);
    void OnStopInvention();

    /// The colliders passing the platform now, so that a stop can make them meet it again.
    std::vector<engine::Ref<engine::Collider>> _passing;
};

} // namespace game
