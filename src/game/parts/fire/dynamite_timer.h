#pragma once
/// Timed dynamite: a bundle of sticks with a little clock. The player sets its countdown, 1 to 10 seconds,
/// with the plus and minus buttons beside it; when a run starts it beeps down once a second, lets go of
/// every rope tied to it and blows up about a second after it shows 0. Fire does not light it. The
/// setting is saved with the invention (-1 while the player never changed it, which counts as 3).

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "game/parts/fire/explosion_picture.h"

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class InventionPart;
class ObjectAnimator;

class DynamiteTimer : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Units: how far the blast reaches.
    static constexpr double EXPLOSION_RADIUS = 3;
    /// The setting's ends, in seconds.
    static constexpr int MIN_TIMER = 1, MAX_TIMER = 10;
    /// The setting of a dynamite the player never set.
    static constexpr int NOT_SET = -1;
    /// The beep's volume, and its pitch for a step up, a step down and a tick of the countdown.
    static constexpr float BEEP_VOLUME = 0.43f, BEEP_PITCH_UP = 1.1f, BEEP_PITCH_DOWN = 1, BEEP_PITCH_TICK = 1.1f;

    /// The countdown in whole seconds.
    int timer = 3;
    /// The setting that is saved; `NOT_SET` until the player changes it.
    int timerManualSet = NOT_SET;

    /// From a saved invention, before the part starts.
    void SetTimer(int t);
    void Increase(bool playsound);
    void Decrease(bool playsound);
    /// Shows or hides the plus and minus buttons.
    void SetShowInflatorGUI(bool show);
    void StopInflateAndDeflate() {}
    bool IsInflatingOrDeflating() const { return false; }
    void Explode();
    void GrabSurroundingObjectsAndExplodeForceThem();
    void Reset();

    bool IsTicking() const { return ticking; }
    /// The number the clock shows while it counts down.
    int CurrentIndicatorNumber() const { return _currentIndicatorNumber; }
    float CurrentTime() const { return currentTime; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InitInflatorGUI();
    void OnStartInventionEvent();
    void OnStopInventionEvent();
    /// Lets go of every rope tied to the dynamite.
    void RemoveRopesFrom(engine::SceneObject& sceneObject);
    /// Shows `number` on the clock.
    void ShowNumber(int number);
    void Beep(float pitch);

    float currentTime = 4;
    engine::Transform* _transform = nullptr;
    engine::SceneObject* _sceneObject = nullptr;
    engine::Ref<engine::SceneObject> _timer;
    engine::Ref<ObjectAnimator> oa;
    bool ticking = false;
    engine::Ref<InventionPart> _myInventionPart;
    float beep = 1;
    ExplosionPicture _explosion;
    engine::Ref<engine::SceneObject> _balloonInflator;
    int _currentIndicatorNumber = 3;
};

} // namespace game
