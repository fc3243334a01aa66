#pragma once
// The game's two kinds of camera, as views, for drawing and conversion tests.

#include "engine/render/camera_view.h"

namespace engine::test {

/// The level camera: perspective, one degree high, far in front of the level.
inline CameraView LevelCameraView() {
    CameraView view;
    view.position = {0, 2.3, -985};
    view.fieldOfView = 1;
    view.nearClip = 0.05;
    view.farClip = 3000;
    return view;
}

/// The menus' flat camera: 384 units from the middle to the top of the screen.
inline CameraView MenuCameraView() {
    CameraView view;
    view.projection = ProjectionKind::Orthographic;
    view.orthographicSize = 384;
    view.position = {0, 0, -200};
    view.nearClip = 0.05;
    view.farClip = 1000;
    return view;
}

} // namespace engine::test
