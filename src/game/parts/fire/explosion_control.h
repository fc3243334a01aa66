#pragma once
/// The blasts of the game, as three area operations that explosives call. Each looks at the play plane as
/// the camera does: a ball is swept from the camera's depth straight into the picture, so whatever lies
/// within the radius of the centre in x and y is reached, however deep it sits.
///
///     ExplosionControl::GrabSurroundingObjectsAndExplodeForceThem(transform().Position(), 3.337);
///
/// The push falls off as one over the distance and is not capped: a crate right beside a bomb flies far.

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace game {

class InventionPart;

class ExplosionControl : public engine::Component {
public:
    void Describe(engine::Fields&) override {}

    /// N·s: the blast's impulse on a body one unit from its centre.
    static constexpr double EXPLOSION_IMPULSE = 50;
    /// N·s at one unit: the boiling pot's puff, a tenth of a blast.
    static constexpr double COMBUSTION_IMPULSE = 5;
    /// Units: how far the boiling pot's puff reaches.
    static constexpr double COMBUSTION_RADIUS = 4.337;
    /// N·m·s: the turn the puff gives to a part that wind turns.
    static constexpr double COMBUSTION_TURN = 7;
    /// Units: a body this close to the centre has no direction to fly in and is not pushed.
    static constexpr double MIN_PUSH_DISTANCE = 1e-5;
    /// Units: a body nearer than this is pushed as if it were this far. The push grows as the distance
    /// shrinks, and a ball that has rolled almost onto a bomb would otherwise be flung thousands of units
    /// away; half a unit is about where a part resting against the bomb's side lies.
    static constexpr double CLOSEST_PUSH_DISTANCE = 0.5;

    /// Pushes every body within the radius away from the centre, once each, and tells what it reaches that
    /// it is on fire (`igniteFireEvent`, type explosion): a collider without a body by its own transform,
    /// a part's body by the part's ignition sensor when it has one.
    static void GrabSurroundingObjectsAndExplodeForceThem(const engine::Vec3& position, double explosionRadius);
    /// Every part within the radius but `magicalInventionPart` sparkles and leaves play.
    static void GrabSurroundingObjectsAndMagicalyDestroyThem(InventionPart* magicalInventionPart,
                                                             const engine::Vec3& position, double explosionRadius);
    /// The boiling pot's puff around `t`, sparing everything under `t`: a soft push, and a turn for parts
    /// that wind turns.
    static void GrabSurroundingObjectsAndCombustionForceThem(engine::Transform& t);

    /// The impulse a blast at `centre` gives a body at `at`: away from the centre, `strength` / distance;
    /// none at the centre itself.
    static engine::Vec3 PushAway(const engine::Vec3& centre, const engine::Vec3& at, double strength);
};

} // namespace game
