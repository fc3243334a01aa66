#pragma once
/// A collectable star in a level. During a run it swings gently to and fro; a part of the invention that
/// touches its trigger, or a laser or freeze beam that hits it, collects it: it chimes, bursts into
/// sparkles, hides, and enters the run's list of collected stars (`StarControll`). A stop shows it again,
/// turned as it was placed.
///
/// The star's template gives it a direct child "_Collider" with a trigger collider (tagged "Star" when the
/// star starts, which stops beams), a child "__Light" with a light, and the object that swings.
///
/// An object whose name contains "Gift" is a gift instead, an older kind of level object that carries the
/// name of a part: it removes itself as soon as it starts.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <string>

namespace engine {
class Collider;
class Light;
class SceneObject;
} // namespace engine

namespace game {

class CollisionIndicator;
class InventionPart;
class InventionStarCollisionReporter;

class InventionStar : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// For a gift: the name of the part it holds.
    std::string giftContent;
    /// What swings while the run goes on.
    engine::Ref<engine::SceneObject> rotationTransform;

    /// True for a star, false for a gift.
    bool IsStar() const { return !isGift; }
    /// The name of the gift's consequence (picked, else fixed by the template), which it also keeps as its
    /// content; the content kept before when neither is set.
    const std::string& GetGiftContent();
    /// Collects the star when `other` is a solid collider of the invention during a run.
    void StarLogic(engine::Collider& other);

    /// How long one swing takes, s: slow enough to read as a happy sway, not a spin.
    static constexpr float SWING_TIME = 1.337f;
    /// How far each swing turns, degrees about the view axis.
    static constexpr float SWING_ANGLE = 45;
    /// The chime's pitch is drawn from this range, so that a row of stars does not ring the same note.
    static constexpr float MIN_PITCH = 0.7f, MAX_PITCH = 1.1f;
    /// How long the burst of sparkles lives, s.
    static constexpr float BURST_LIFETIME = 2;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnStartInvention();
    void OnStopInvention();
    void OnHitByBeam(InventionPart* iPart, engine::Collider* hitCollider);
    void Collect();
    /// Every renderer and collider of the star, leaving out the overlap indicator's.
    void SetShown(bool shown);
    engine::Routine RotateHappily();

    engine::Ref<InventionPart> inventionPart;
    bool rotDir = false;
    engine::Vec3 originalEulers{0};
    engine::Ref<CollisionIndicator> collisionIndicator;
    engine::Ref<InventionStarCollisionReporter> inventionStarCollisionReporter;
    engine::Ref<engine::Light> _light;
    bool isGift = false;
    float remainingTime = 0;
};

} // namespace game
