#pragma once
/// A piece of a part that is gone for the rest of the run once something cuts or pierces it: a string, a
/// strap, the rope that holds a catapult's arm. The scissors' cutting area, a sharp piece, a cut or
/// pierce told on the hub, or the laser on its part cut it; its object goes inactive, and comes back at
/// the stop. Others watch for that: the catapult throws once its rope is gone.
///
/// `cutAbleObjects` are cut by any cutter that overlaps their boxes (or whose cut of them is told);
/// `pierceAbleObjects` only by a cutter tagged "Sharp" (or a told pierce).

#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class Collider;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class InventionPart;

class CuttableObject : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    std::vector<engine::Ref<engine::SceneObject>> pierceAbleObjects;
    std::vector<engine::Ref<engine::SceneObject>> cutAbleObjects;
    bool isDisabled = false;

    /// Hides the object for the rest of the run; nothing when it is cut already.
    void CutObject();
    /// Cuts when `other` is sharp and overlaps a piercable box, or overlaps a cuttable box; only in a run.
    void CutSharpLogic(const engine::Collider& other);
    /// Whether the world box of `other` overlaps (or touches) a box collider in the tree of one of the
    /// objects; colliders on inactive objects do not count.
    static bool IsObjectSliced(const engine::Collider& other,
                               const std::vector<engine::Ref<engine::SceneObject>>& colliderList);

protected:
    void Start() override;

private:
    void OnStartInvention();
    void OnStopInvention();
    void OnCutRopeEvent(engine::SceneObject* cuttingArea);
    void OnHitByLazer(InventionPart* iPart, engine::Collider* hitCollider);
    void OnCutObject(engine::SceneObject* cuttedObject, engine::SceneObject* cuttpreformingObject);
    void OnPierceObject(engine::SceneObject* piercedObject);
    static bool Holds(const std::vector<engine::Ref<engine::SceneObject>>& list, const engine::SceneObject* o);

    std::vector<engine::Ref<engine::SceneObject>> pierceAbleList, cutAbleList;
    engine::Transform* _transform = nullptr;
};

} // namespace game
