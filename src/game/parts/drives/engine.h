#pragma once
/// A wind-up engine: the drive that turns its belt wheel for the whole of a run, clockwise unless the
/// part is flipped. A button on top, pushed in by something during the run, swaps the way it turns each
/// time it goes in. While any engine runs, one shared engine sound plays; the engine shakes and puffs.
///
/// It sits on each side of its part ("Normal" and "Flipped"), so that flipping the part shows the other
/// arrow. Its wheel is the first `BeltConnector` in the part, shared by both sides. Its children:
/// "Button" (a sprung body), "EngineFrontPivot/EngineFront/ArrowCW" and ".../ArrowCCW".

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "game/parts/drives/push_latch.h"

namespace engine {
class Animator;
class ParticleSystem;
class SceneObject;
class SpringJoint;
class Transform;
} // namespace engine

namespace game {

class BeltConnector;
class InventionPart;

class Engine : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// The shared engine sound is playing.
    static inline bool IS_PLAING_ENGINE_SOUND = false;
    /// Engines that have started and are not yet destroyed.
    static inline int NR_ACTIVE_ENGINES = 0;
    /// The button counts as pushed in nearer than this to the part's middle, and as let go beyond the
    /// second, units: the gap between them keeps a button that trembles from swapping twice.
    static constexpr float TRIGGER_DISTANCE = 0.73f;
    static constexpr float RESET_DISTANCE = 0.75f;
    /// The engine sound's pitch and volume: a low, quiet chug under the rest.
    static constexpr float SOUND_PITCH = 0.55f, SOUND_VOLUME = 0.1f;

    /// The engine's part: flipped turns it the other way.
    engine::Ref<InventionPart> myInventionPart;

    /// Sets the wheel's drive direction from the part's side: clockwise (0, 0, -1) unless flipped.
    void DetermineEngineForce();
    void UpdateArrowGraphics();
    void SetArrowsClockwise(bool isClockwise);
    /// The shaking and the exhaust, on or off.
    void SetEngineStarted(bool started);
    void PlayEngineSound();
    void StopEngineSound();
    /// Turns the wheel's drive the other way.
    void SwapDirection();
    void Reset();

    BeltConnector* Wheel() const;
    bool IsBeingPressed() const { return _buttonLatch.IsPushed(); }
    float CurrentDistance() const { return _currentDistance; }

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnStartInventionEvent();
    void OnStopInventionEvent();

    engine::Transform* _transform = nullptr;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::SceneObject> _animatorObject;
    engine::Transform* _beltTrans = nullptr;
    engine::Ref<BeltConnector> _beltConnector;
    engine::Ref<engine::ParticleSystem> _exhaustParticles;
    engine::Ref<engine::SceneObject> _button;
    float _currentDistance = 0;
    PushLatch _buttonLatch{TRIGGER_DISTANCE, RESET_DISTANCE};
    engine::Ref<engine::SceneObject> _arrowCW, _arrowCCW;
    bool _started = false;
};

} // namespace game
