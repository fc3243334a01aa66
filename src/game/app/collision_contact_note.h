#pragma once
/// Whether a trigger report counts for the contact animations: a run is on, the other object's first
/// collider is solid; and whether it came fast enough to animate.

namespace engine {
class Collider;
}

namespace game {

struct CollisionContactNote {
    /// The report counts as a contact at all.
    bool counts = false;
    /// Its body moves faster than `minSquaredSpeed` (units²/s²).
    bool fast = false;

    static CollisionContactNote Of(const engine::Collider& other, double minSquaredSpeed);
};

} // namespace game
