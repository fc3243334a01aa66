#pragma once
/// A winch: a drum of rope turned by a cog. When a rope end is tied to the winch's attach point, the winch
/// pays that rope out or hauls it in during a run while its cog turns, by lengthening or shortening the
/// reach of the rope's spring in step with the cog's spin. The drum grows as less rope is out. While
/// editing it only sizes the drum from the rope's length.
///
/// The winch learns of its rope only from the rope events of `GameEventManager`. Its children:
/// "Body/Graphics/Rope" (the drum of wound rope) and "AttachPoint/DetachedGraphics" (the free look of its
/// point); `cogRigidbody` is the cog, named by the template.

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Rigidbody;
class SceneObject;
class SpringJoint;
class Transform;
} // namespace engine

namespace game {

class AttachPoint;
class Rope;

class Winch : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Rope out, units, at which the drum is at its smallest and past which a slack rope reverses the winch.
    static constexpr float WINCH_ROPE_MAX_LENGTH = 12;
    /// How fast the spring's reach may change, units per second: a spinning cog cannot yank the load.
    static constexpr float MAX_REACH_RATE = 3;
    /// How far the spring's reach may stray from the rope's real length before it is snapped back, units.
    static constexpr float MAX_SLACK = 0.5f;

    /// The cog; its spin about z drives the winch.
    engine::Ref<engine::Rigidbody> cogRigidbody;
    /// The drum's smallest and largest scale (all rope out, none out).
    float _minDistance = 0.7f;
    float _maxDistance = 1.25f;
    /// Spring reach per radian of cog rotation, units.
    float _winchSpeed = 0.085f;
    /// Seconds a pause lasts once the spring has been snapped to the rope's length.
    float _retryInterval = 0.5f;

    /// A rope is tied and the cog turns.
    bool IsWinching() const;
    /// One frame's winding: the spring's reach follows the cog's spin.
    void AdjustWindingRopeLengthDependingOnCogRotation();
    /// Sizes the drum from the spring's reach.
    void AdjustWindingRopeGraphicsScaleToRopeLength();
    /// The drum's scale for `length` units of rope out.
    float DrumScale(float length) const;

    Rope* AttachedRope() const;
    float WindingChange() const { return _windingChange; }
    bool IsReverseWinding() const { return _isReverseWinding; }
    bool IsEnabled() const { return _isEnabled; }
    float LastRopeLength() const { return _lastRopeLength; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnStartInventionEvent();
    void OnStopInventionEvent();
    void OnAttachedRopeEvent(Rope* rope, AttachPoint* startPoint, AttachPoint* endPoint);
    void OnDetachedRopeEvent(Rope* rope, AttachPoint* startPoint, AttachPoint* endPoint);
    void Init(Rope* rope);
    void ClearAttachment();
    bool LiesUnder(const AttachPoint* point) const;
    void SetDrumScale(float scale);
    engine::SpringJoint* Spring() const;

    engine::Transform* _transform = nullptr;
    bool _initialized = false;
    engine::Ref<Rope> _attachedRope;
    engine::Ref<engine::SceneObject> _windedRopeGraphics;
    engine::Ref<engine::SceneObject> _detachedGraphics;
    float _windingChange = 0;
    bool _isEnabled = true;
    engine::Ref<AttachPoint> _myAttachPoint;
    double _currentRetryTime = -1;
    float _lastRopeLength = -1;
    bool _isReverseWinding = false;
};

} // namespace game
