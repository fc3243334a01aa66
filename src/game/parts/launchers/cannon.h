#pragma once
/// A toy cannon with a fuse. When fire, a blast or the laser reaches it in a run, the fuse burns for
/// `FUSE_TIME` seconds and the cannon fires a metal ball out of its mouth ("Parts/MetalBall", made for
/// the run), or, when something stands in the mouth, shoves that instead. It can light again only once
/// the firing is over, `FUSE_TIME` after the shot. Once 15 balls have been fired in a run, each cannon
/// fires one last ball, its fuse then shows burnt, and it stays silent until the stop.
///
/// The component sits on the cannon's own object below the part's root; everything of the cannon (its
/// colliders, its ignition area, both sides) lies below it. Each side has a "CenterpiecePivot" with the
/// barrel ("CenterpieceScalePivot", whose default clip is the firing), its "Fuse" (whose default clip is
/// the burning) and its "Mouth". The hiss of the fuse and the bang are this cannon's own: it fades and
/// stops only the sounds it started.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "game/invention/ignition_type.h"

namespace engine {
class AudioSource;
class ClipPlayer;
class Collider;
class Rigidbody;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class InventionPart;

class Cannon : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Seconds the fuse burns before the shot, and again before the cannon can light once more.
    static constexpr double FUSE_TIME = 2;
    /// Balls that may be fired in one run before each cannon fires its last one.
    static constexpr int MAX_CANNON_BALLS = 15;
    /// The force that fires a ball, N for one physics step: 6000 × 0.008 s on the 2.4 kg ball is 20 units/s.
    static constexpr double SHOT_FORCE = 6000;
    /// The shove given to what blocks the mouth: half a shot.
    static constexpr double BLOCKED_SHOT_FORCE = 3000;
    /// Radius of the probe that looks for something in the mouth, world units.
    static constexpr double MOUTH_RADIUS = 0.35;
    /// How fast the fuse's hiss fades after the shot, volume per second, and a time by which it has
    /// faded from any volume, s.
    static constexpr float FUSE_FADE_RATE = 3;
    static constexpr double FUSE_FADE_TIME = 1.0 / FUSE_FADE_RATE;
    /// How long the smoke of a shot lives, s.
    static constexpr double BURST_TIME = 2;
    static constexpr float FUSE_PITCH_LOW = 0.9f, FUSE_PITCH_HIGH = 1.2f;
    static constexpr float SHOT_PITCH_LOW = 0.9f, SHOT_PITCH_HIGH = 1.2f;
    static constexpr const char* METAL_BALL = "Parts/MetalBall";
    static constexpr const char* CANNON_BURST = "Effects/CannonBurst";

    /// Laser hits that may set it off between two resets.
    int maxHitPoints = 20;
    bool lastShot = false;

    /// Puts the cannon back: no firing, full hit points, the fuse and barrel at rest, its sounds stopped.
    void Reset();
    /// The fuse of the shown side.
    void SetFuseToCurrentFlippedVersion();
    engine::Transform* GetMouthTransform() const;
    /// Along the barrel, out of the mouth.
    engine::Vec3 GetPointingDirection() const;
    /// The first solid collider of something else in the mouth, or none.
    engine::Collider* GetColliderBlockingCannonMouth() const;
    /// The smoke and the bang at the mouth.
    void ProduceBurst();
    bool IsTriggering() const { return _isTriggering; }
    int HitPoints() const { return _hitPoints; }
    engine::SceneObject* Fuse() const { return fuse.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnStartInventionEvent();
    void OnStopInventionEvent() { Reset(); }
    void OnIgniteFireEvent(engine::Transform* t, IgnitionType iType);
    void OnHitByLazer(InventionPart* iPart, engine::Collider* hitCollider);
    void OnActiveStatusEvent(bool isActivated, InventionPart* iPart);
    engine::Routine TriggeredRoutine();
    /// A new metal ball at the mouth, in play and counted; its body.
    engine::Rigidbody* FireBall(const engine::Vec3& at);
    /// The barrel and the fuse back to their resting clips; the routine and the sounds stopped.
    void PutBack();
    void StopOwnSounds();
    engine::ClipPlayer* CenterpieceClips() const;
    engine::ClipPlayer* FuseClips() const;

    engine::Transform* _transform = nullptr;
    bool _isTriggering = false;
    engine::Ref<engine::SceneObject> fuse;
    engine::Ref<InventionPart> myInventionPart, inventionPart;
    engine::Ref<engine::SceneObject> normalTransform, flippedTransform, normalMouthTransform, flippedMouthTransform;
    int _hitPoints = 20;
    engine::Ref<engine::AudioSource> _fuseSound, _shotSound;
};

} // namespace game
