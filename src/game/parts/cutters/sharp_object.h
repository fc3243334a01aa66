#pragma once
/// Makes a part's cutting and piercing pieces work in a run: a contact with a piercing piece announces a
/// pierce on the hub, a contact with a cutting piece a cut, and whatever enters the part's trigger is
/// pierced by every piercing piece it overlaps and, when it is a rope, cut. Ropes, cuttable objects and
/// the scissors act on these announcements; balloons pop by the "Sharp" tag of the piece they touch.
///
/// It sits on the object that carries the part's body and its trigger, since contacts and trigger
/// reports arrive there. With `cutAtInitilIntersectionOfTriggers` off, a rope that lies across the
/// trigger while editing is spared in the run until it has left the trigger once.

#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class Collider;
class SceneObject;
class Transform;
struct Contact;
} // namespace engine

namespace game {

class SharpObject : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// The pieces that pierce, and the pieces that cut (set in the template).
    std::vector<engine::Ref<engine::SceneObject>> piercingObjects;
    std::vector<engine::Ref<engine::SceneObject>> cuttingObjects;
    /// Keeps the bodies of the cutting pieces awake, so that a resting rope is still reported.
    bool forceWakeup = false;
    bool cutAtInitilIntersectionOfTriggers = true;

    /// For each pair of own and other object: a pierce for each own piercing piece, then a cut for each
    /// own cutting piece.
    void ThrowCuttingAndPiercingEventsForCollidedObjects(const std::vector<engine::SceneObject*>& own,
                                                         const std::vector<engine::SceneObject*>& other);
    /// A pierce for every piercing piece whose box overlaps the other object's collider, then a cut when
    /// the other object is on the rope layer.
    void ThrowCuttingAndPiercingEventsForTriggeredObjects(engine::SceneObject& other);
    /// The ropes spared until they have left the trigger.
    const std::vector<engine::Ref<engine::SceneObject>>& InitiallyIntersectingObjects() const {
        return initiallyIntersectingObjects;
    }

protected:
    void Start() override;
    void Update() override;
    void OnContactBegan(const engine::Contact& contact) override { CollisionLogic(contact); }
    void OnContactStayed(const engine::Contact& contact) override { CollisionLogic(contact); }
    void OnContactEnded(const engine::Contact& contact) override { CollisionLogic(contact); }
    void OnTriggerEntered(engine::Collider& other) override { TriggerLogic(other); }
    void OnTriggerStayed(engine::Collider& other) override { TriggerLogic(other); }
    void OnTriggerExited(engine::Collider& other) override;

private:
    void CollisionLogic(const engine::Contact& contact);
    void TriggerLogic(engine::Collider& other);
    static bool Contains(const std::vector<engine::Ref<engine::SceneObject>>& list, const engine::SceneObject* o);

    engine::Transform* _transform = nullptr;
    std::vector<engine::Ref<engine::SceneObject>> piercingList, cuttingList;
    std::vector<engine::Ref<engine::SceneObject>> initiallyIntersectingObjects;
};

} // namespace game
