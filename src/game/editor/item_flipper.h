#pragma once
/// The flip buttons of a two-sided part: two small brass arrows, one on each side, shown after the part
/// is put down. A tap on either turns the part to its other side; a side that would overlap something is
/// turned straight back and both arrows flash red. A touch anywhere else hides them.
///
/// The buttons are the direct children "FlipButtonLeft" and "FlipButtonRight" of the flipper's object
/// (template "GUI/FlipButtons"), each with a sprite and a trigger sphere on the "Gui" layer.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/app/touch_handler.h"

namespace engine {
class SceneObject;
class SphereCollider;
class SpriteRenderer;
} // namespace engine

namespace game {

class InventionPart;

class ItemFlipper : public TouchHandler {
public:
    void Describe(engine::Fields& fields) override {}

    /// Once: remembers the part, finds the buttons and hides them.
    void Init(InventionPart& iPart);
    /// Shows or hides both buttons, in their normal colour.
    void SetShowFlipGUI(bool show);
    /// Mirrors the buttons' x scale, so that they keep their sides on a mirrored hero.
    void FlipGUI();
    /// Flashes both buttons red and back, unless a flash is running.
    void ShadeOfRed();
    bool IsShown() const;
    bool IsShowingRed() const { return _isShowRed; }

    /// The red of a refused flip.
    static constexpr engine::Color BLOCKED_FLIP_COLOR{1, 0, 0, 0.7f};
    /// How long the buttons turn red, then back, s; the colour moves 10 times the frame time a frame.
    static constexpr double TO_RED_TIME = 0.5, BACK_TIME = 0.3, FADE_RATE = 10;
    /// Length of the touch ray, world units: past the camera's far plane.
    static constexpr double RAY_LENGTH = 3000;

protected:
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;

private:
    engine::Routine ShowRedRoutine();
    void Tint(const engine::Color& color);
    /// The part to its other side.
    void FlipToOtherSide();

    engine::Ref<InventionPart> _myInventionPart;
    engine::Ref<engine::SceneObject> _flipButtonLeft, _flipButtonRight;
    engine::Ref<engine::SphereCollider> _flipButtonColliderLeft, _flipButtonColliderRight;
    engine::Ref<engine::SpriteRenderer> _flipButtonSpriteLeft, _flipButtonSpriteRight;
    engine::Color _originalGUIColor{1, 1, 1, 1};
    bool _initialized = false, _isShowRed = false;
};

} // namespace game
