#pragma once
/// The base of every popup: one count of the popups that are open, over all kinds and scenes, and the
/// presentation they share.
///
/// Screens ask `CanBeOpenend` before they open a popup of their own, and their touch handlers ignore
/// touches while `WindowIsOpen`. A popup counts itself from its start until it is destroyed, closing
/// included. A popup that lives on and is shown more than once clears `windowIsOpenOnStart` when it is
/// created and moves `windowsOpen` itself, by one when it shows and back when it hides.
///
/// The shared presentation, for a subclass's `Start` and close:
///
///     SetButtonsHittable(false);                        // inert until grown in
///     MenuTextBox* box = AddTextBox({400, 400}, message, 4.5f, {3, -3, 0.005}, "MessageTextBoxAnchor");
///     AttachToCamera({0, 0, 3});
///     Dim();  GrowIn();                                 // buttons live once grown
///     ...
///     PressButton(*yesButton);  Close([this] { onPopupClosed.Raise(userAnswer); });

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/app/touch_handler.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class MenuTextBox;

class PopupWindow : public TouchHandler {
public:
    /// Popups counted as open now. Never reset: it follows popups across scene loads.
    static inline int windowsOpen = 0;

    /// No popup is counted open.
    static bool CanBeOpenend() { return windowsOpen <= 0; }
    /// Some popup is counted open.
    static bool WindowIsOpen() { return windowsOpen > 0; }

    /// The sorting order of popups and their dimming inside an invention, where they must cover the
    /// editor's own interface (5000) and its hints.
    static constexpr int INVENTION_SORTING_ORDER = 5005;
    /// How dark the screen behind a popup gets, and how long dimming, growing and shrinking take.
    static constexpr float DIM_ALPHA = 0.65f;
    static constexpr float SHOW_TIME = 0.5f; // s
    /// The message's shadow: black, faint.
    static constexpr engine::Color SHADOW_COLOR{0, 0, 0, 70 / 255.0f};
    /// A pressed button's punch: how far its scale swings, and for how long.
    static constexpr engine::Vec3 BUTTON_PUNCH{0.3, 0.3, 0};
    static constexpr double BUTTON_PUNCH_TIME = 0.5; // s
    /// Where a popup hangs: 3 units in front of its camera. Under the level camera this scale then makes
    /// one unit of the popup about one screen point.
    static constexpr engine::Vec3 CAMERA_OFFSET{0, 0, 3};
    static constexpr engine::Vec3 PERSPECTIVE_SCALE{7.5e-5, 7.5e-5, 1};

    /// The feedback of a hit button: its click, and a punch of its scale.
    static void PressButton(engine::SceneObject& button);

protected:
    void Start() override;
    void OnDestroy() override;

    /// The buttons whose colliders follow `SetButtonsHittable`; set by the subclass before its start.
    std::vector<engine::Ref<engine::SceneObject>> _buttons;
    void SetButtonsHittable(bool hittable);

    /// A message box of the popups' style with its shadow, hung at the origin of the child `anchorName`.
    MenuTextBox* AddTextBox(const engine::Vec2& size, const std::string& message, float characterSize,
                            const engine::Vec3& shadowPosition, std::string_view anchorName);
    /// Hangs the popup in front of the main camera at `localPosition`. False without a main camera.
    bool AttachToCamera(const engine::Vec3& localPosition);
    /// The main camera shows its view without perspective.
    static bool CameraIsOrthographic();
    /// The sorting order that this popup and its dimming draw with; given to its renderers.
    int ApplySortingOrder();
    /// Dims the screen behind the popup.
    void Dim();
    /// Grows the popup in from nothing to its present scale, with its sound unless `withSound` is false; its
    /// buttons are live once it is done, and then `grown` runs.
    void GrowIn(bool withSound = true, std::function<void()> grown = nullptr);
    /// Lifts the dimming and shrinks the popup away; then `afterClose`, and the popup is destroyed.
    void Close(std::function<void()> afterClose = nullptr);

    /// The start of a notice with one close button: it hangs before the camera with `message` in the box
    /// at "InfoTextBoxAnchor" (`perspectiveBox` under a perspective camera, else `orthographicBox`), sorts,
    /// dims and grows in.
    void ShowNotice(const engine::Ref<engine::SceneObject>& closeButton, const std::string& message,
                    const engine::Vec2& orthographicBox, const engine::Vec2& perspectiveBox);
    /// A tap on a notice's close button: pressed, and no button is live any more. False for other taps.
    bool TapClosesNotice(const GenericTouch& touch, const engine::Ref<engine::SceneObject>& closeButton);

    bool windowIsOpenOnStart = true;

private:
    int _sortingOrder = 0;
    bool _counted = false; // counted in `windowsOpen`, so to be taken off it once
};

} // namespace game
