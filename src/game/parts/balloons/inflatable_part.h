#pragma once
/// What the balloon and the bag share: a size that the player sets in the editor with a plus/minus
/// setter, between `_minSize` and `_maxSize`.
///
/// While a setter button is held the size moves by `SIZING_SPEED` a second (one step past its limit, where
/// it stops), with an air sound, and the part's overlap indicator watches the growing pivot. When the
/// finger lets go the part takes the last size at which it overlapped nothing. The pivot carries the
/// drawing and the colliders; a few nodes under it (the red circle's point) keep their own size.

#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace engine {
class Rigidbody;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class CollisionIndicator;
class InventionPart;

class InflatablePart : public engine::Component {
public:
    /// Size units per second while a setter button is held.
    static constexpr double SIZING_SPEED = 0.25;
    /// Growing aims this far past the largest size, shrinking this far below the smallest, so that a
    /// held button always reaches its limit.
    static constexpr double OVERSHOOT_UP = 1.01, OVERSHOOT_DOWN = 0.99;
    /// The largest size any text may ask for: well past the setter's, still a size the physics holds.
    static constexpr float LARGEST_LOADABLE_SIZE = 100;

    /// Once: finds the body, the part and its overlap indicator, the pivot, the nodes kept at their
    /// size and the setter (which it hides), and listens to the hub.
    virtual void Init();
    /// The size, as loaded or set: the pivot grows, the nodes kept at their size are compensated.
    void SetSize(float newSize);
    float Size() const { return _size; }
    float MinSize() const { return _minSize; }
    float MaxSize() const { return _maxSize; }
    /// Whether a text's size can be taken: finite, above 0, and small enough that the lift and mass
    /// that follow from it stay finite.
    static bool IsLoadableSize(float size);

    /// A setter's plus or minus button went down.
    void Inflate();
    void Deflate();
    /// The button came up: the next frame applies the last valid size.
    void StopInflateAndDeflate();
    bool IsInflatingOrDeflating() const { return _isSizing; }
    void SetShowInflatorGUI(bool show);
    bool IsInflatorGUIShown() const;
    engine::Transform* Pivot() const;

protected:
    void Start() override { Init(); }
    void Update() override;
    void OnDestroy() override;

    /// Paths below the part's object, set by each kind.
    virtual const char* PivotPath() const = 0;
    virtual const char* InflatorPath() const = 0;
    virtual std::vector<const char*> NotSizedPaths() const = 0;
    virtual const char* InflateSound() const = 0;
    virtual const char* DeflateSound() const = 0;
    virtual void Subscribe() = 0;

    void DescribeSize(engine::Fields& fields, const char* sizeName);
    void StopAirSound();

    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<InventionPart> _myInventionPart;
    engine::Ref<CollisionIndicator> _collisionIndicator;
    float _size = 1, _minSize = 1, _maxSize = 1.6f;
    bool _initialized = false;

private:
    void BeginSizing(bool inflation);
    /// A held button took the size to its limit: sizing ends there.
    void EndAtLimit();
    void CompensateNotSized();
    void ScalePivot(double x, double y);

    engine::Ref<engine::SceneObject> _pivot, _inflator;
    std::vector<engine::Ref<engine::SceneObject>> _transformsNotToBeSized;
    bool _isSizing = false, _isDoneWithSizing = false, _isInflation = false, _airSoundsPlaying = false;
};

} // namespace game
