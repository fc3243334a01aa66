#pragma once
/// A developer's viewer of the request log: the whole log as black text over a full screen of paper, with
/// a close button at the top right. It hangs in front of the main camera, which it moves far aside while
/// it is open so that the scene is out of view, and puts back when closed.
///
///     LogWindow::Show();   // from the side menu's settings, with three fingers

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/app/touch_handler.h"

#include <string>

namespace engine {
class TextMesh;
}

namespace game {

class LogWindow : public TouchHandler {
public:
    static constexpr const char* TEMPLATE = "GUI/LogWindow";
    /// How far the camera moves along world x while the viewer is open (world units): the scene is then
    /// out of any camera's view.
    static constexpr double CAMERA_SHIFT = 5000;
    /// How far in front of the camera the viewer hangs (world units).
    static constexpr double DEPTH = 3;
    /// Where the label starts, in screen points from the top left.
    static constexpr engine::Vec2 LABEL_ORIGIN{5, 2};
    /// The close button's centre, in screen points from the top right corner.
    static constexpr engine::Vec2 CLOSE_BUTTON_INSET{-44, -44};

    void Describe(engine::Fields& fields) override;

    /// Opens the viewer, unless one is open.
    static void Show();

    /// The open viewer, or none.
    static inline engine::Ref<LogWindow> instance;

    engine::Ref<engine::SceneObject> closeButton;
    /// The text shown.
    std::string log;
    /// The label's rectangle, in screen points from the top left.
    engine::Rect screenRect;
    engine::Vec3 cameraOrgPos{0};
    /// Where the text is drawn.
    engine::Ref<engine::TextMesh> label;

protected:
    void Start() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
    void OnDestroy() override;

private:
    /// Lays the viewer out on the screen of the camera it hangs in front of.
    void FitToCamera();
};

} // namespace game
