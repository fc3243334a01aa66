#pragma once
/// A toy balloon on a string. In a run it cancels its own weight and pulls upward: gently when free,
/// and with the seventh power of its size when a working rope ties it to something, so that a balloon
/// grown to 1.6 lifts what one of size 1 cannot. It pops on anything tagged "Sharp" (or after
/// `maxHitPoints` seconds of laser): its rope stops working, it bursts and leaves play, and it comes
/// back whole at the stop.

#include "game/parts/balloons/inflatable_part.h"

namespace engine {
class Collider;
struct Contact;
} // namespace engine

namespace game {

class AttachPoint;
class Rope;

class Balloon : public InflatablePart {
public:
    void Describe(engine::Fields& fields) override;

    /// The free lift, units/s² before the step scaling.
    float _initialLiftPower = 10;
    /// Seconds of laser the balloon withstands.
    float maxHitPoints = 0.08f;
    /// Scales both forces: with the 0.008 s step, weight × step × 125 is exactly the weight.
    float tweak = 125;
    /// Drag of a free balloon, 1/s; a tied one has size⁷ + 1.
    static constexpr double FREE_DRAG = 2;
    /// How long the burst lives, s.
    static constexpr double EXPLOSION_TIME = 0.8;
    /// The pop's pitch, a little different each time.
    static constexpr float POP_PITCH_LOW = 0.95f, POP_PITCH_HIGH = 1.1f;

    void Init() override;
    void BreakBalloon();
    void DoExplotion();
    void ResetBalloon();
    bool IsBroken() const { return _isBroken; }
    Rope* AttachedRope() const;
    float CurrentLiftPower() const { return _currentLiftPower; }

protected:
    void Awake() override;
    void Step() override;
    void OnContactBegan(const engine::Contact& contact) override;
    void OnTriggerEntered(engine::Collider& other) override;

    const char* PivotPath() const override { return "Fix/BalloonPivot"; }
    const char* InflatorPath() const override { return "Fix/BalloonInflator"; }
    std::vector<const char*> NotSizedPaths() const override {
        return {"Fix/BalloonPivot/CollisionIndicator/Colliders/Collider3",
                "Fix/BalloonPivot/CollisionIndicator/GraphicsPoint"};
    }
    const char* InflateSound() const override;
    const char* DeflateSound() const override;
    void Subscribe() override;

private:
    void OnStartInventionEvent();
    void OnStopInventionEvent();
    void OnAddedRopePhysics(Rope* rope, AttachPoint* start, AttachPoint* end);
    void OnRemovedRopePhysics(Rope* rope, AttachPoint* start, AttachPoint* end);
    void OnRopeWasCut(Rope* rope, AttachPoint* start, AttachPoint* end);
    void OnHitByLazer(InventionPart* part, engine::Collider* collider);
    bool IsMine(const AttachPoint* start, const AttachPoint* end) const;

    float _currentLiftPower = 10;
    engine::Ref<engine::SceneObject> _addForceHere;
    engine::Ref<Rope> _attachedRope;
    engine::Ref<AttachPoint> _myAttachpoint;
    engine::Ref<engine::SceneObject> _explosionPS;
    float _hitPoints = 0;
    bool _isBroken = false;
};

} // namespace game
