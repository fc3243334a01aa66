#pragma once
/// "Loading..." or "Saving..." on a dim in front of the camera, while a scene changes or a file is written.
///
///     engine::Ref<engine::SceneObject> loading = LoadingIndicator::Show(Localizations::GetLoadingMessage());
///     ...
///     engine::SceneObject::Destroy(loading.Get());   // or leave it to the next scene load
///
/// The dim carries a collider, so nothing behind it can be touched while it shows.

#include "engine/core/math.h"

#include <string>

namespace engine {
class SceneObject;
}

namespace game {

class LoadingIndicator {
public:
    LoadingIndicator() = delete;

    static constexpr float DIM_ALPHA = 0.65f;
    /// How far in front of the camera the dim and its text hang, in world units.
    static constexpr double PLANE_DISTANCE = 1;
    static constexpr double TEXT_DISTANCE = 0.5;
    /// Under the level camera the text is scaled so that its rows are about as tall on screen as in the
    /// menus.
    static constexpr engine::Vec3 PERSPECTIVE_TEXT_SCALE{1e-5, 1e-5, 1};
    /// Inside an invention: the dim above the editor and its popups' order, the text above the dim.
    static constexpr int PLANE_SORTING_ORDER = 5005;
    static constexpr int TEXT_SORTING_ORDER = 5006;

    /// Shows `text` centred on a dim; returns the dim, with the text under it. Null without a main camera.
    static engine::SceneObject* Show(const std::string& text);
};

} // namespace game
