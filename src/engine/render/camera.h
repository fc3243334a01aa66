#pragma once
/// A point of view: what part of the world is drawn, onto the screen or into a texture.
///
/// Cameras draw in order of `depth` (low first); each draws the renderers on the layers in its culling
/// mask. A camera with a target texture draws into it instead of onto the screen, and its screen points
/// are the texture's pixels. Conversions and rays work with no window at all.

#include "engine/render/camera_view.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class CameraClear { SolidColor, Nothing };

class Camera : public Component {
public:
    void Describe(Fields& fields) override;

    ProjectionKind projection = ProjectionKind::Perspective;
    double fieldOfView = 60;     // degrees, top to bottom
    double orthographicSize = 5; // half the height seen, in world units
    double nearClip = 0.3;       // world units in front of the camera
    double farClip = 1000;
    /// Cameras with a lower depth draw first.
    float depth = 0;
    /// Layers drawn, one bit each; every layer by default.
    uint32_t cullingMask = ~0u;
    CameraClear clear = CameraClear::SolidColor;
    Color backgroundColor = Color::Hex(0x314d79);
    /// The part of the target drawn on, from (0, 0) bottom left to (1, 1) top right.
    Rect viewport{0, 0, 1, 1};
    /// Draws here instead of on the screen (see `Texture::CreateTarget`).
    std::shared_ptr<Texture> targetTexture;

    /// The first enabled camera tagged "MainCamera", or null.
    static Camera* Main();
    /// Every enabled camera, in drawing order.
    static std::vector<Camera*> All();

    /// This camera's pose and projection now, straight from its transform.
    CameraView View() const;
    /// Screen points of the target: 1280 x 720 for the screen, the pixels of a target texture.
    Vec2 TargetSize() const;

    Vec3 WorldToScreenPoint(const Vec3& world) const { return View().WorldToScreenPoint(world); }
    Vec3 ScreenToWorldPoint(const Vec3& screen) const { return View().ScreenToWorldPoint(screen); }
    Vec3 WorldToViewportPoint(const Vec3& world) const { return View().WorldToViewportPoint(world); }
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const { return View().ViewportToWorldPoint(viewport); }
    Vec3 ScreenToViewportPoint(const Vec3& screen) const { return View().ScreenToViewportPoint(screen); }
    Vec3 ViewportToScreenPoint(const Vec3& viewport) const { return View().ViewportToScreenPoint(viewport); }
    /// From the near plane through a screen point (bottom left origin).
    Ray ScreenPointToRay(const Vec2& screen) const { return View().ScreenPointToRay(screen); }
    Ray ViewportPointToRay(const Vec2& viewport) const { return View().ViewportPointToRay(viewport); }

    /// When this camera was enabled, which breaks ties of depth.
    uint64_t EnableOrder() const { return _enableOrder; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// Layer names, as data files give them; they set `cullingMask` when the camera wakes.
    std::vector<std::string> _cullingLayers;
    bool _listed = false;
    uint64_t _enableOrder = 0;
};

} // namespace engine
