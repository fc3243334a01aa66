#pragma once
/// Tests on contacts.

namespace engine {
struct Contact;
class Transform;
} // namespace engine

namespace game {

class CollisionExtension {
public:
    /// Whether the contact's points are reported from the other body's side: true when none of their own
    /// colliders lies in the same branch of the tree as `handler` (it, below it, or above it).
    static bool IsSwapped(const engine::Contact& contact, const engine::Transform& handler);
};

} // namespace game
