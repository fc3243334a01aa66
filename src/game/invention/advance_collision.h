#pragma once
/// The base of components that want to hear the contacts of their part's body when they sit on a child
/// without a body of their own (a character's face, a button's cap).
///
/// The physics tells contacts to the object that carries the body. When that is not this component's own
/// object, `Start` puts a `CollisionDetectorHelper` on the nearest ancestor with a body, which relays every
/// contact of that body, not only those of this object's colliders. Subclasses override the three
/// `OnAdvancedCollision...` operations; one that overrides `Start` or `OnDestroy` calls the base's.

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Rigidbody;
struct Contact;
} // namespace engine

namespace game {

class CollisionDetectorHelper;

class AdvanceCollision : public engine::Component {
public:
    virtual void OnAdvancedCollisionEnter(const engine::Contact& other) {}
    virtual void OnAdvancedCollisionStay(const engine::Contact& other) {}
    virtual void OnAdvancedCollisionExit(const engine::Contact& other) {}

    /// The body of the nearest object from this one up to the root, or none.
    engine::Rigidbody* StepOutToFindRigidbody() const;
    /// The body whose contacts this component hears, or none.
    engine::Rigidbody* Body() const;

    void OnContactBegan(const engine::Contact& contact) override { OnAdvancedCollisionEnter(contact); }
    void OnContactStayed(const engine::Contact& contact) override { OnAdvancedCollisionStay(contact); }
    void OnContactEnded(const engine::Contact& contact) override { OnAdvancedCollisionExit(contact); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<CollisionDetectorHelper> helper;
    engine::Ref<engine::Rigidbody> rb;
};

} // namespace game
