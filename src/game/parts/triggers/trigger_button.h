#pragma once
/// A push button. When something solid lands on its cap during a run the cap sinks, the button sets off
/// its device (`triggerable`) at once, and the cap stays down as long as anything of another part lies on
/// it; only then does it rise, and only once it is up can the button be pressed again. The component sits
/// on the cap's collider object; its parent is the cap that moves.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/routine.h"
#include "game/invention/advance_collision.h"

namespace engine {
class Collider;
class SceneObject;
} // namespace engine

namespace game {

class InventionPart;
class Triggerable;

class TriggerButton : public AdvanceCollision {
public:
    void Describe(engine::Fields& fields) override;

    /// How far the cap sinks along its own down, units.
    static constexpr double PRESS_DEPTH = 0.15;
    /// How long the cap takes to go down, and to come up, s.
    static constexpr double PRESS_TIME = 0.4;
    /// The radius of the ball that looks for something lying on the cap, units.
    static constexpr double CLEAR_RADIUS = 0.36;

    engine::Ref<Triggerable> triggerable;
    /// How far above the cap the look for something lying on it is made, units.
    float buttonCheckOffset = 0.3f;

    void OnAdvancedCollisionEnter(const engine::Contact& collision) override { CollisionLogic(collision); }
    void OnAdvancedCollisionStay(const engine::Contact& collision) override { CollisionLogic(collision); }

    /// Nothing solid of another part lies on the cap.
    bool IsButtonAreaClear() const;
    /// A press may begin again; a hard reset also stops the press and puts the cap back up at once.
    void Reset(bool isHardReset);
    bool IsTriggered() const { return _isTriggered; }
    /// Where the cap rests up and down, in its parent's space.
    const engine::Vec3& UpPosition() const { return _buttonOriginalPosition; }
    const engine::Vec3& DownPosition() const { return _buttonTargetPosition; }

protected:
    void Start() override;

private:
    void CollisionLogic(const engine::Contact& collision);
    void OnStopInventionEvent() { Reset(true); }
    engine::Routine ButtonPressedRoutine();
    engine::Routine MoveCap(engine::Vec3 to);

    engine::Ref<InventionPart> _inventionPart;
    engine::Ref<engine::SceneObject> _button;
    engine::Ref<engine::Collider> _buttonCollider;
    engine::Vec3 _buttonOriginalPosition{0}, _buttonTargetPosition{0};
    bool _isTriggered = false;
};

} // namespace game
