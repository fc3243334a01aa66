#pragma once
/// The running hero's feet: a sensor on its child "__FeetCollider" that, every frame of a run, finds the
/// nearest ground under them and tells the hero (`HeroRun::FootTriggerCollision`), and tells it too when
/// the ground it last found is no longer there (`HeroRun::FootTriggerCollisionExit`, one a frame).
///
/// It sweeps a ball through the whole depth of the picture just under the feet, so a part at any depth
/// counts as ground; of what it meets, the hit nearest the feet in the picture's plane wins, the hero's
/// own colliders only when nothing else is there.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace game {

class HeroRun;
class InventionPart;

class HeroRunFoot : public engine::Component {
public:
    void Init(HeroRun& hero);
    /// Forgets the ground last found.
    void Reset() { mem.clear(); }

    /// The swept ball's radius, units: about the soles' width.
    static constexpr double SWEEP_RADIUS = 0.45;
    /// How far under the feet the ball runs, units.
    static constexpr double SWEEP_DROP = 0.15;
    /// The sweep starts this far in front of the picture and runs twice as far, units.
    static constexpr double SWEEP_BACK = 20;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<HeroRun> heroRun;
    engine::Ref<InventionPart> iPart;
    /// The part's own transform: a hit below it is the hero itself. The feet are in the part's tree, so it
    /// lives as long as they do.
    const engine::Transform* _iPartTransform = nullptr;
    /// The origin of the last sweep's feet.
    engine::Vec3 p{0};
    /// The ground collider last reported.
    std::vector<engine::Ref<engine::Collider>> mem;
};

} // namespace game
