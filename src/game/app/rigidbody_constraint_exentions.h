#pragma once
/// Tests on a rigid body's per-axis locks.

namespace game {

class RigidbodyConstraintExentions {
public:
    /// Whether `constraints` and `flag` (both `engine::Constraint` bits) share any bit.
    static bool HasConstraint(int constraints, int flag) { return (constraints & flag) != 0; }
};

} // namespace game
