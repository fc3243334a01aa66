#pragma once
/// The zoom button: a small control at the right edge of the level screen, just in front of the camera,
/// that toggles the level camera between its normal view and zoomed in. It shows a magnifier with a plus
/// ("ZoomIconPlus") while a press would zoom in, and with a minus ("ZoomIconMinus") while zoomed in.

#include "game/app/touch_handler.h"

namespace engine {
class SceneObject;
}

namespace game {

class CameraController;

class ZoomButtonGui : public TouchHandler {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void Start() override;
    void Update() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;

private:
    /// Puts the button at its viewport point in front of the main camera, and under it.
    void Place();

    /// How far the press ray reaches, in world units; the button sits only `deepth` away.
    static constexpr double PRESS_RAY_LENGTH = 1000;
    /// The layout's aspect (16:9): on screens twice as wide as high or more, the button keeps to that band.
    static constexpr double LAYOUT_ASPECT = 1.77778;

    float viewportOffsetX = 1;
    float viewportOffsetY = 0.255f;
    float deepth = 5; // world units in front of the camera
    bool dbgPositionRuntime = false;

    engine::Ref<CameraController> cameraController;
    engine::Ref<engine::SceneObject> plus;
    engine::Ref<engine::SceneObject> minus;
};

} // namespace game
