#include "engine/render/render_system.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

#include <algorithm>

namespace engine {

RenderSystem::RenderSystem() = default;

RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::Current() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? &engine->render() : nullptr;
}

bool RenderSystem::OpenWindow(const DisplaySettings& settings) {
    _showing = OpenDevice(settings);
    return _showing;
}

bool RenderSystem::OpenDevice(const DisplaySettings& settings) {
    if (_device != GraphicsDevice::Current()) _device = nullptr; // a borrowed device was closed
    if (_device) return true;
    if (GraphicsDevice* open = GraphicsDevice::Current()) {
        _device = open;
        if (_windowSize != glm::ivec2(0)) _device->SetWindowSize(_windowSize);
        return true;
    }
    DisplaySettings sized = settings;
    if (_windowSize != glm::ivec2(0)) sized.windowSize = _windowSize;
    _ownDevice = GraphicsDevice::Open(sized);
    _device = _ownDevice.get();
    if (_device && _fullScreen) _device->SetFullScreen(true);
    return _device != nullptr;
}

bool RenderSystem::OpenHidden() {
    DisplaySettings hidden;
    hidden.visible = false;
    return OpenDevice(hidden);
}

void RenderSystem::SetFullScreen(bool fullScreen) {
    _fullScreen = fullScreen;
    if (_device) _device->SetFullScreen(fullScreen);
}

void RenderSystem::SetWindowSize(const glm::ivec2& size) {
    _windowSize = size;
    if (!_device) return;
    const Vec2 logical = _device->LogicalSize();
    _device->SetWindowSize(size != glm::ivec2(0) ? size : glm::ivec2(int(logical.x), int(logical.y)));
}

void RenderSystem::Add(Camera& camera) {
    if (std::find(_cameras.begin(), _cameras.end(), &camera) == _cameras.end()) _cameras.push_back(&camera);
}
void RenderSystem::Remove(Camera& camera) { std::erase(_cameras, &camera); }

void RenderSystem::Add(Renderer& renderer) {
    // Kept in creation order, which is the last tie-break of drawing order.
    auto at = std::lower_bound(_renderers.begin(), _renderers.end(), &renderer,
                               [](const Renderer* a, const Renderer* b) { return a->Order() < b->Order(); });
    if (at == _renderers.end() || *at != &renderer) _renderers.insert(at, &renderer);
}
void RenderSystem::Remove(Renderer& renderer) { std::erase(_renderers, &renderer); }

void RenderSystem::Add(Light& light) {
    if (std::find(_lights.begin(), _lights.end(), &light) == _lights.end()) _lights.push_back(&light);
}
void RenderSystem::Remove(Light& light) { std::erase(_lights, &light); }

std::vector<Camera*> RenderSystem::Cameras() const {
    std::vector<Camera*> cameras = _cameras;
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->EnableOrder() < b->EnableOrder();
    });
    return cameras;
}

void RenderSystem::DrawPhase() {
    if (_device != GraphicsDevice::Current()) { // a borrowed device was closed
        _device = nullptr;
        _showing = false;
    }
    if (!drawEveryFrame) return;
    if (_showing) {
        DrawFrame();
        _device->Present();
        return;
    }
    // With no window there is nothing to show, but a camera that draws into a texture makes a picture
    // that someone asked for (a thumbnail): only those cameras draw, on a hidden context.
    std::vector<Camera*> cameras = Cameras();
    std::erase_if(cameras, [](const Camera* camera) { return !camera->targetTexture; });
    if (cameras.empty() || !OpenHidden()) return;
    Texture::StartFrame();
    for (Camera* camera : cameras) DrawCamera(*camera);
}

void RenderSystem::DrawCamera(Camera& camera) {
    Lighting lighting;
    lighting.ambient = _ambient;
    for (const Light* light : _lights) {
        if (lighting.lights.size() == Lighting::MAX_LIGHTS) break;
        lighting.lights.push_back(light->AsPointLight());
    }
    const Texture* target = camera.targetTexture.get();
    _list.Begin(camera.View(), lighting, target, _device->PixelsPerPoint());
    if (camera.clear == CameraClear::SolidColor) _list.Clear(camera.backgroundColor);
    // A renderer may add or remove others while it draws (a text making its glyphs never does, but
    // game code in a draw hook could): walk a copy.
    const std::vector<Renderer*> renderers = _renderers;
    const CameraView& view = _list.View();
    for (Renderer* renderer : renderers) {
        if (!(camera.cullingMask & Layers::MaskOf(renderer->object().Layer()))) continue;
        // Out of this camera's sight: not drawn, so its picture waits to be decoded until it comes into view.
        if (renderer->DrawsWithinBounds() && !view.CanSee(renderer->WorldBounds())) continue;
        renderer->Draw(_list);
    }
    _list.Draw();
}

void RenderSystem::DrawFrame() {
    if (!_device) return;
    Texture::StartFrame();
    _device->BeginFrame();
    for (Camera* camera : Cameras()) DrawCamera(*camera);
    drawOverlay.Raise();
}

Image RenderSystem::Capture() {
    if (!OpenHidden()) return {};
    DrawFrame();
    return _device->ReadWindow();
}

} // namespace engine
