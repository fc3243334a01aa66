#pragma once
/// A place on a part where a rope end can be tied: a small trigger on the "Rope" layer, by which the rope
/// manager's ray finds it, and two looks: the free look ("DetachedGraphics") while nothing holds it, and
/// the knot ("Knot") while a rope end holds it or a rope being drawn would end there.
///
/// The rope ties `attachedRigidbody`, not the point's own object, so a point may sit anywhere on its part.
/// `identifier` numbers the point within its part (distinct per template), so that a saved rope finds its
/// two ends again by item index and identifier. Its trigger is off during a run.

#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class Rigidbody;
class SceneObject;
} // namespace engine

namespace game {

enum class AttachPointType { staticPoint = 0 };

class AttachPoint : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    AttachPointType attachPointType = AttachPointType::staticPoint;
    /// The body a rope's spring pulls on.
    engine::Ref<engine::Rigidbody> attachedRigidbody;
    /// A rope end holds this point (a candidate end does not).
    bool isUsed = false;
    /// The point's number within its part.
    int identifier = 0;
    /// The item index of the part that holds the point, as the loader read it.
    int identifierSceneObject = 0;
    std::vector<engine::Ref<engine::SceneObject>> knotGraphics;
    std::vector<engine::Ref<engine::SceneObject>> detachedGraphics;

    /// Once: finds the "Knot" and "DetachedGraphics" children when the template names none, and shows
    /// the free look.
    void Init();
    void SetShowKnot(bool show);
    void ShowDetachedGraphics(bool show);
    engine::Vec3 PointPosition() const;

protected:
    void Start() override;

private:
    void OnStartInventionEvent();
    void OnStopInventionEvent();
    void SetColliderEnabled(bool enabled);

    bool initialized = false;
    bool _subscribed = false;
};

} // namespace game
