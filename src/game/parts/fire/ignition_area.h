#pragma once
/// The sensor by which a part catches fire. While an invention runs it looks, every frame, for flames
/// around itself: a ball of its sphere collider's radius swept through its place along the depth axis,
/// against the fire layer. Each flame it finds that is not its own part's announces that this sensor is
/// being set alight (`igniteFireEvent` with its own transform, type fire); its part hears that and
/// lights, melts or goes off. A burning part switches its own flame on, which its neighbours' sensors
/// then find: that is all there is to fire spreading.
///
/// It sits on a child of the part, with a trigger `SphereCollider` that is only its size.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class SphereCollider;
class Transform;
} // namespace engine

namespace game {

class InventionPart;

class IgnitionArea : public engine::Component {
public:
    void Describe(engine::Fields&) override {}

    /// Units in front of the sensor where the sweep starts, and how far it goes: through the whole part.
    static constexpr double SWEEP_BACK = 20, SWEEP_LENGTH = 60;

    /// One look for flames; raises the ignition once for each foreign flame found.
    void SphereCastIgnition();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Transform* _transform = nullptr;
    engine::Ref<InventionPart> inventionPart;
    engine::Ref<engine::SphereCollider> sc;
    engine::Vec3 startP{0};
};

} // namespace game
