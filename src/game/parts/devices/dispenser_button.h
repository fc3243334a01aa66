#pragma once
/// The dispenser's push button. Any body that bumps it during a run presses it: it slides into the
/// dispenser, lets one ball out (`Dispenser::DispenseClosest`), waits and slides back, and can then be
/// pressed again. A stop puts it back at once.
///
/// It sits on a child of the dispenser's machine (whose parent is the part) with a kinematic body of its
/// own, so that it hears its contacts; it slides toward -x, or toward +x on a flipped part.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace game {

class Dispenser;
class InventionPart;

class DispenserButton : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields("connectedDispenser", connectedDispenser)("buttonCheckOffset", buttonCheckOffset);
    }

    /// How far the button slides in, world units.
    static constexpr double PRESS_DEPTH = 0.15;
    /// How long it takes to slide in, and to slide out again, s.
    static constexpr double SLIDE_TIME = 0.2;
    /// The most it slides in a second, units/s.
    static constexpr double SLIDE_SPEED = 2;
    /// How long it stays in after letting a ball out, s.
    static constexpr double HOLD_TIME = 0.4;
    /// Radius of the clear-area test, world units.
    static constexpr double CHECK_RADIUS = 0.36;

    /// The dispenser it lets balls out of.
    engine::Ref<Dispenser> connectedDispenser;
    /// Sideways offset of the clear-area test, world units.
    float buttonCheckOffset = 0.1f;

    /// Back at rest at once, ready to be pressed.
    void Reset();
    /// Whether nothing outside the dispenser lies on the button's outer side.
    bool IsButtonAreaClear() const;
    bool IsTriggered() const { return _isTriggered; }

protected:
    void Start() override;
    void OnContactBegan(const engine::Contact& contact) override;

private:
    engine::Routine ButtonPressedRoutine();
    bool IsFlipped() const;

    engine::Ref<InventionPart> _myInventionPart;
    engine::Transform* _dispenserParent = nullptr;
    engine::Vec3 _buttonOriginalPosition{0}, _buttonTargetPosition{0};
    std::vector<engine::Ref<engine::Collider>> _buttonColliders;
    bool _isTriggered = false;
};

} // namespace game
