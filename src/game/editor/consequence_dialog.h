#pragma once
/// The dialog of consequence picking: a sign across the bottom of the screen that asks the player to
/// choose a part ("Select object!"), and a big cancel button at the right edge.
///
/// The tray makes it from "GUI/ConsequenceDialog" when picking starts and slides itself away. The dialog
/// hangs `distToCamera` units in front of the main camera and slides up into place; the cancel button
/// ends picking without a link. `RemoveDialog` ends picking, brings the tray back and lets the dialog
/// slide down and go.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/app/touch_handler.h"

namespace engine {
class SceneObject;
class TextMesh;
} // namespace engine

namespace game {

class ConsequenceDialog : public TouchHandler {
public:
    void Describe(engine::Fields& fields) override;

    /// How far in front of the main camera the dialog hangs, world units.
    float distToCamera = 10;

    /// Ends picking (the trigger's bubble closes after `delay` s), brings the tray back and lets the
    /// dialog go. Nothing more once it is going.
    void RemoveDialog(float delay);
    /// Puts the cancel button flush with the right edge of the screen, or of the centred 16:9 band on
    /// screens 1.8 times as wide as high or more.
    void PositionElements();
    /// The dialog is on its way out.
    bool IsRemoving() const { return _removing; }
    engine::SceneObject* Button() const { return _button.Get(); }

    static constexpr const char* BUTTON = "__Button";
    static constexpr const char* TEXT = "Text";
    /// How far below its place the dialog starts and ends, world units (over half the view's height at
    /// its depth).
    static constexpr double HIDDEN_DROP = 0.1;
    /// How long it slides in, and out, s.
    static constexpr double SLIDE_IN_TIME = 0.5, SLIDE_OUT_TIME = 0.25;
    /// The gap between the button and the screen's edge, world units at the dialog's depth (about 4.5 px).
    static constexpr double EDGE_GAP = 0.0011;
    /// Screens this wide for their height keep the button to the centred band.
    static constexpr double WIDE_SCREEN = 1.8;
    static constexpr double BAND_ASPECT = 1.7777777;
    /// How far the touch ray reaches, world units.
    static constexpr double RAY_LENGTH = 3000;

protected:
    void Start() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;

private:
    engine::Ref<engine::SceneObject> _button;
    engine::Ref<engine::SceneObject> _text;
    engine::Vec3 hiddenPosition{0};
    bool _removing = false;
};

} // namespace game
