#pragma once
/// The running hero: a sunny wind-up sprinter in big running shoes. Set off in a run (knocked by a loose
/// part, a laser, a horn in front of it, a blast) it runs the way it faces until the run stops: every
/// frame its feet look for the nearest ground under them and, while there is some, it speeds itself up
/// along x to at most 10.6 units/s. Stopped by a wall, it turns back after about a second.
///
/// On a conveyor band it settles after a short wait (0.337 s) and runs on the spot like a hamster in its
/// wheel: it stays put and drives the conveyor's belt instead. It lets go whenever something comes close
/// (its "AttentionBox"), and waits again.
///
/// Besides the base's paths, something solid of another part that can move touches its head or barrel:
/// that sets it off too, frozen or not, before or after the goal.

#include "game/heroes/hero.h"

#include <vector>

namespace engine {
class AudioSource;
class Collider;
class Rigidbody;
} // namespace engine

namespace game {

class ConveyorBand;
class HeroRunAttention;
class HeroRunDirection;
class HeroRunFoot;

class HeroRun : public Hero {
public:
    void Describe(engine::Fields& fields) override;

    /// What the hero does on the ground collider its feet found this frame.
    void FootTriggerCollision(engine::Collider& c);
    /// The feet lost that collider.
    void FootTriggerCollisionExit(engine::Collider& c);
    /// Something came close: the band is let go and the wait starts again.
    void LoseAttenttion();
    void SetAnimationToRun();
    /// Turns the hero to face along the sign of `flip` (by mirroring it); the part's flipped flag stays.
    void SetFlip(int flip);
    /// Every remembered position lies within `STUCK_DISTANCE` along x of the last one.
    bool HasBeenAtSamePlaceAllThroughHistory() const;
    /// The hero has the scale it had at the run start, or that scale mirrored: nothing is shrinking it.
    bool IsOriginalScaleOrMirroredOriginalScale() const;

    /// Above zero once set off, until the run stops: a conveyor band leaves such a hero alone.
    float RunTimer() const { return runTimer; }
    bool IsRunning() const { return isRunning; }
    float AttentionSpan() const { return attentionSpan; }
    ConveyorBand* LastConveyorBand() const;

    /// The push of each frame on the ground, per unit of `speed`, as a speed per second.
    static constexpr double PUSH_PER_SPEED = 2 * 77;
    /// The fastest the hero runs, either way, units/s.
    static constexpr double MAX_RUN_SPEED = 10.6;
    /// How long the hero waits on a band before it drives it, s.
    static constexpr float ATTENTION_SPAN = 0.337f;
    /// Frames of positions the stuck test looks back over.
    static constexpr size_t HISTORY_LENGTH = 8;
    /// Moving less than this along x over the history counts as standing still, units.
    static constexpr double STUCK_DISTANCE = 0.09;

protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnContactBegan(const engine::Contact& contact) override;
    void ActivatePower() override;
    void DeactivatePower() override;

private:
    void OnStartInventionEvent();
    void OnStopInventionEvent();
    void BeComeHappyCauseLevelIsFinished(InventionPart*);
    /// +1 while the hero faces right (x scale zero or more), -1 while it faces left.
    int Facing() const;
    /// `c` belongs to the hero itself.
    bool IsOwn(const engine::Collider& c) const;
    void PlayRunSound();
    void StopRunSound();

    engine::Ref<InventionPart> ip;
    engine::Ref<HeroRunFoot> heroRunFoot;
    engine::Ref<HeroRunDirection> heroRunDirection;
    engine::Ref<HeroRunAttention> heroRunAttentnion;
    engine::Ref<ConveyorBand> lastConveyorBand;
    engine::Ref<engine::Rigidbody> _rigidBody;
    engine::Ref<engine::AudioSource> _runSound;
    /// Run speed: the push of each frame and the speed handed to a conveyor band.
    float speed = 0.1f;
    /// Wait left before the hero settles on a band, s.
    float attentionSpan = 0;
    bool attention = false;
    bool isRunning = false;
    bool goalHasBeenAchived = false;
    float runTimer = 0;
    /// The value of `runTimer` once set off, and how long a stuck hero waits before it turns, s.
    float runDuration = 1;
    /// The stuck countdown, s.
    float minimumRuntime = 1;
    std::vector<engine::Vec3> positionHistory;
    /// Where the hero is held while it drives a band.
    engine::Vec3 attentionPosition{0};
    int _noCollisionToSelfLayer = -1;
    bool _subscribed = false;
};

} // namespace game
