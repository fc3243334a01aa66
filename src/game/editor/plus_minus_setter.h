#pragma once
/// The plus and minus buttons beside a placed part that can be set (a balloon's or a bag's size): two
/// brass buttons, the children "InflatePlus" and "DeflateMinus" of the setter's object, each with a
/// trigger sphere on the "Gui" layer.
///
/// A touch that begins on a button presses it, and the finger that pressed it owns the press until it
/// lifts, is cancelled or slides off both buttons. A touch that begins anywhere else hides the setter.
/// The setter only tells its part; the part owns the setting, its limits and its sounds. Each kind of
/// setter says what its part is and what the buttons do.

#include "engine/core/object.h"
#include "game/app/touch_handler.h"

namespace engine {
class SphereCollider;
}

namespace game {

class PlusMinusSetter : public TouchHandler {
public:
    /// No finger holds a press.
    static constexpr int NO_FINGER = -1;
    /// Length of the touch ray, world units: past the camera's far plane.
    static constexpr double RAY_LENGTH = 3000;

    /// Whether the touch's ray meets the plus or the minus button.
    bool IsOnInflatorGUI(const GenericTouch& touch) const;
    bool IsInflatingOrDeflating() const { return _isInflatingOrDeflating; }
    int OwnerFingerId() const { return _ownerFingerId; }

protected:
    void Start() override;
    /// Hidden while a button is held (another finger began elsewhere, or a run started): the press ends.
    void OnDisable() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
    void OnMovedTouch(const GenericTouch& touch, int fingerId) override { OnTouchLeavingInflatorGUI(touch, fingerId); }
    void OnEndedTouch(const GenericTouch& touch, int fingerId) override { StopInflateAndDeflate(touch, fingerId); }
    void OnCanceledTouch(const GenericTouch& touch, int fingerId) override { StopInflateAndDeflate(touch, fingerId); }

    /// Finds the part this setter adjusts.
    virtual void FindPart() = 0;
    virtual void Plus() = 0;
    virtual void Minus() = 0;
    /// The press ended.
    virtual void Released() = 0;
    virtual void Hide() = 0;

private:
    void OnTouchLeavingInflatorGUI(const GenericTouch& touch, int fingerId);
    void StopInflateAndDeflate(const GenericTouch& touch, int fingerId);
    /// The button the touch is on: +1 plus, -1 minus, 0 neither.
    int ButtonUnder(const GenericTouch& touch) const;

    engine::Ref<engine::SphereCollider> _inflatorCollider, _deflatorCollider;
    bool _isInflatingOrDeflating = false;
    int _ownerFingerId = NO_FINGER;
};

} // namespace game
