#pragma once
/// The rope or belt hint: a picture of the part with both ends fastened, and one sentence. It opens when
/// a story level chosen for the hint starts, or when the rope or cog tab of the tray first opens.
///
///     if (ProgressManager::ShowBeltHintLevel()) TutorialPopup::Open(TutorialType::Belt);
///
/// Unlike the other popups it dims quickly, does not grow and makes no sound, and its close button is
/// live at once. Closing it records that the hint was shown, for the editor or for story levels.

#include "engine/core/object.h"
#include "game/screens/popup_window.h"
#include "game/screens/tutorial_type.h"

#include <string_view>

namespace game {

class FadeMasterFadePlane;

class TutorialPopup : public PopupWindow {
public:
    void Describe(engine::Fields& fields) override;

    static constexpr std::string_view TEMPLATE = "GUI/TutorialPopup";

    /// Opens the hint of `tutorialType`, unless a hint is open already (a second one is not queued).
    static void Open(TutorialType tutorialType);
    /// A hint is open; the rotation ring ignores touches meanwhile.
    static bool IsOpen() { return bool(instance); }

    engine::Ref<engine::SceneObject> closeButton;
    engine::Ref<engine::SceneObject> ropeTutorial;
    engine::Ref<engine::SceneObject> beltTutorial;
    TutorialType tutType = TutorialType::Belt;

    /// The open hint, from `Open` until it is destroyed.
    static inline engine::Ref<TutorialPopup> instance;

    /// Where the hint hangs in front of the camera, and its scale there, whatever the kind of camera.
    static constexpr engine::Vec3 CAMERA_OFFSET{0, 0, 6};
    static constexpr engine::Vec3 SCALE{1e-4, 1e-4, 1};
    /// The hint draws above the editor's interface and its dimming just under the hint.
    static constexpr int SORTING_ORDER = 5005;
    static constexpr int DIM_SORTING_ORDER = 5004;
    static constexpr float DIM_TIME = 0.1f; // s: quick, as the hint does not grow in

protected:
    void Start() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
    void OnDestroy() override;

private:
    void RecordShown() const;

    /// The plane this hint dimmed the screen with, which its close fades out again: another popup's
    /// plane may be the top one by then, and a plane still fading in is no one's to take.
    engine::Ref<FadeMasterFadePlane> _dimPlane;
    bool _closing = false;
};

} // namespace game
