/*
 * Works out an anchor in screen pixels, converts it to world units through the main camera and
 * adds the offsets. `Awake` does this once unless `autoPlace` is off; after a change of screen
 * size, alignment or offset, `Place` has to be called again.
 */
#include "game/app/place_component.h"

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_object.h"

namespace game {

REGISTER_COMPONENT(PlaceComponent);

void PlaceComponent::Awake() {
    // Read before `Place` moves the object, or the authored position would be lost.
    originalPosition = transform().Position();
    if (autoPlace) Place();
}

std::optional<double> PlaceComponent::AnchorX(AlignmentX alignment, int width, int height) {
    // Integer division: 2400 x 1080 gives 2 and counts as very wide, with an area of about 1920
    // and margins of 240, so the edges are 240 and 2160. 1920 x 1080 gives 1 and keeps 0 and 1920.
    const bool veryWide = width / height >= 2;
    const double area = WIDE_AREA_ASPECT * height;
    const double margin = (width - area) / 2;
    switch (alignment) {
    case AlignmentX::LEFT:
        return veryWide ? margin : 0.0;
    case AlignmentX::RIGHT:
        return veryWide ? area + margin : double(width);
    case AlignmentX::CENTER:
        return double(width / 2);
    }
    return std::nullopt;
}

std::optional<double> PlaceComponent::AnchorY(AlignmentY alignment, int height) {
    switch (alignment) {
    case AlignmentY::UPPER:
        return double(height);
    case AlignmentY::MIDDLE:
        return double(height / 2);
    case AlignmentY::LOWER:
        return 0.0;
    }
    return std::nullopt;
}

void PlaceComponent::Place() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vec2 screen = camera->TargetSize();
    const int width = int(screen.x), height = int(screen.y);
    const std::optional<double> x = AnchorX(alignmentX, width, height);
    const std::optional<double> y = AnchorY(alignmentY, height);
    // The 0 for a missing anchor only fills the call; below, that axis takes its offset alone as
    // the world coordinate.
    const engine::Vec3 world = camera->ScreenToWorldPoint({x.value_or(0), y.value_or(0), 0});
    const engine::Vec3 position = transform().Position();
    transform().SetPosition({(x ? world.x : 0) + offsetX, (y ? world.y : 0) + offsetY, position.z});
}

} // namespace game
