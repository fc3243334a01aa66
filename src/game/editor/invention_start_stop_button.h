#pragma once
/// The start/stop button: a big brass button at the top right of both level scenes, in front of the main
/// camera and under it, and the only control that starts a run of the invention. While the invention is
/// stopped it plays its look "InventionStop", a green play dome; while it runs, "InventionStart", a red stop dome.
/// The look follows the hub's run events, not the press, so whoever starts or stops a run, the button
/// tells the truth.
///
///     InventionStartStopButton::instance->PressButton(false);   // stop a run without the click
///
/// The level's invention controller makes it from "GUI/StartStopButton" when the scene starts.

#include "engine/core/math.h"
#include "game/app/touch_handler.h"

namespace engine {
class Collider;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class ObjectAnimator;

class InventionStartStopButton : public TouchHandler {
public:
    /// The button of the current scene: the first one made takes it; cleared when that one is destroyed.
    static inline InventionStartStopButton* instance = nullptr;

    /// Starts a run when the invention is stopped, stops it when it runs; with `playSound` it clicks.
    /// Nothing at all while the tutorial lock is set.
    void PressButton(bool playSound);
    /// While locked, presses do nothing; the look does not change.
    void LockFromTutorial(bool boolean) { tutorialLock = boolean; }
    bool IsTutorialLocked() const { return tutorialLock; }
    /// Slides the button a little out of the corner and stops taking taps.
    void MoveOut();
    /// Takes taps again and slides the button home.
    void MoveIn();
    /// Hangs the start-button hint bubble ("GUI/PlayButtonHint") on the button, whatever the scene; with
    /// `waitThenFadeAwayThisHint` it fades away by itself after a while. Answers the bubble's object.
    engine::SceneObject* ShowButtonHintRegarlessWhatLevelApplicationIsIn(bool waitThenFadeAwayThisHint);
    /// Its local position under the camera once placed: the home of `MoveOut` and `MoveIn`.
    const engine::Vec3& InLocalPosition() const { return inLocalPosition; }

    /// The looks' frame animations: shown while the invention runs, and while it is stopped.
    static constexpr const char* RUNNING_LOOK = "InventionStart";
    static constexpr const char* STOPPED_LOOK = "InventionStop";

protected:
    void Awake() override;
    void Start() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
    void OnDestroy() override;

private:
    /// Hangs the button at the top right corner of the main camera's view, at its own depth, under the camera.
    void Position();
    void OnStartInventionEvent();
    void OnStopInventionEvent();

    static constexpr const char* HINT_ANCHOR = "HintAnchor";
    static constexpr const char* HINT_TEMPLATE = "GUI/PlayButtonHint";
    /// How far the press ray reaches, in world units; the button hangs only a few units away.
    static constexpr double PRESS_RAY_LENGTH = 1000;
    /// The layout's aspect (16:9): on screens twice as wide as high or more, the button keeps to that band.
    static constexpr double LAYOUT_ASPECT = 1.77778;
    /// How far `MoveOut` slides the button up and to the right, in world units at the button's depth.
    static inline const engine::Vec3 MOVE_OUT_OFFSET{0.075, 0.075, 0};
    /// How long each slide takes, in seconds.
    static constexpr double MOVE_DURATION = 0.5;
    /// Above every part and every handle of the play area.
    static constexpr int SORTING_ORDER = 5000;

    engine::SceneObject* _sceneObject = nullptr;
    engine::Transform* _transform = nullptr;
    /// Shows the looks: the frame animator among the button's descendants.
    engine::Ref<ObjectAnimator> _objAnimator;
    engine::Vec3 inLocalPosition;
    bool tutorialLock = false;
};

} // namespace game
