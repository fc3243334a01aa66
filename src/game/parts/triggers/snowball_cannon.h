#pragma once
/// A little cannon that a trigger button fires: each press shoots a snowball out of its mouth, or, when
/// something blocks the mouth, shoves that thing away instead. At most 15 snowballs fly at once: the
/// press that finds 15 alive still fires one last shot, and then the cannon stays silent until the run
/// stops. The component sits on the cannon's object, which holds "CenterpiecePivot" (the barrel, turned
/// with the part, with its "Mouth") and in it "CenterpieceScalePivot", whose clips puff at each shot.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/parts/triggers/triggerable.h"

namespace engine {
class ClipPlayer;
class Collider;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class InventionPart;

class SnowballCannon : public Triggerable {
public:
    void Describe(engine::Fields&) override {}

    /// Snowballs alive that still let a cannon fire freely; the shot at this count is its last.
    static constexpr int MAX_SNOWBALLS = 15;
    /// The push on a new snowball, N for one physics step, and on a body blocking the mouth.
    static constexpr double SHOT_FORCE = 3000, SHOVE_FORCE = 2000;
    /// The ball that looks for something in the mouth, units.
    static constexpr double MOUTH_RADIUS = 0.35;
    /// How long the muzzle's puff of snow lasts, s.
    static constexpr double BURST_LIFETIME = 2;

    void OnTriggered() override;
    engine::Transform* GetMouthTransform() const;
    engine::Collider* GetColliderBlockingCannonMouth() const;
    engine::Vec3 GetPointingDirection() const;
    void ProduceBurst();
    bool LastShot() const { return lastShot; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnStartInventionEvent();
    void OnStopInventionEvent();
    void PlayClip(const char* name);

    bool _isTriggering = false;
    engine::Ref<engine::SceneObject> centerPiece;
    engine::Ref<InventionPart> myInventionPart;
    engine::Ref<engine::SceneObject> normalTransform, flippedTransform, normalMouthTransform, flippedMouthTransform;
    bool lastShot = false;
};

} // namespace game
