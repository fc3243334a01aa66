/*
 * Lists a camera with the current render system while it is enabled, and turns its settings and
 * transform into a `CameraView`. The static lookups read that system's list, so they find no
 * camera when there is no system. `_listed` keeps adding and removing in step.
 */
#include "engine/render/camera.h"

#include "engine/core/log.h"
#include "engine/render/render_fields.h"
#include "engine/render/render_system.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

#include <algorithm>

namespace engine {

REGISTER_COMPONENT(Camera);

namespace {
// The last number given out, shared by all cameras: the first gets 1, and enabling a camera again
// gives it a new, higher one.
uint64_t g_enableOrder = 0;
} // namespace

void Camera::Describe(Fields& fields) {
    fields("projection", projection)("fieldOfView", fieldOfView)("orthographicSize", orthographicSize)(
        "nearClip", nearClip)("farClip", farClip)("depth", depth)("cullingLayers", _cullingLayers)("clear", clear)(
        "backgroundColor", backgroundColor)("viewport", viewport)("targetTexture", targetTexture);
}

void Camera::Awake() {
    // Without names `cullingMask` stays as it is. With names it is rebuilt from zero, so a camera
    // whose names are all unknown draws no layer.
    if (_cullingLayers.empty()) return;
    cullingMask = 0;
    for (const std::string& name : _cullingLayers) {
        const int layer = Layers::NameToLayer(name);
        if (layer < 0)
            Log::Error("Camera '{}' culls for an unknown layer '{}'", object().Name(), name);
        else
            cullingMask |= Layers::MaskOf(layer);
    }
}

void Camera::OnEnable() {
    _enableOrder = ++g_enableOrder;
    if (RenderSystem* system = RenderSystem::Current(); system && !_listed) {
        system->Add(*this);
        _listed = true;
    }
}

void Camera::OnDisable() {
    if (!_listed) return;
    if (RenderSystem* system = RenderSystem::Current()) system->Remove(*this);
    _listed = false;
}

// After an earlier disable `_listed` is false and this does nothing.
void Camera::OnDestroy() { OnDisable(); }

Camera* Camera::Main() {
    for (Camera* camera : All())
        if (camera->object().CompareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::All() {
    RenderSystem* system = RenderSystem::Current();
    return system ? system->Cameras() : std::vector<Camera*>{};
}

Vec2 Camera::TargetSize() const {
    if (targetTexture) return {targetTexture->Width(), targetTexture->Height()};
    return RenderSystem::ScreenSize();
}

CameraView Camera::View() const {
    CameraView view;
    const Transform& t = transform();
    view.position = t.Position();
    view.rotation = t.Rotation();
    view.projection = projection;
    view.fieldOfView = fieldOfView;
    view.orthographicSize = orthographicSize;
    view.nearClip = nearClip;
    view.farClip = farClip;
    const Vec2 size = TargetSize();
    // On a 1280 x 720 target, a viewport of {0.5, 0, 0.5, 1} becomes {640, 0, 640, 720}.
    view.pixelRect = {viewport.x * size.x, viewport.y * size.y, viewport.width * size.x, viewport.height * size.y};
    return view;
}

} // namespace engine
