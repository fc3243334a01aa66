// Generated quads and the fade plane of the logo scene.
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/app/fade_plane_controller.h"
#include "game/app/fade_screen.h"
#include "game/app/logo_logic.h"
#include "game/app/plane_maker.h"
#include "game/app/scripted_geometry.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// A bare engine with one orthographic camera that the planes are measured against. Its half height
// of 384 and the 1280 by 720 screen give a half width of 1280 / 720 * 384, about 682.67, and its z
// of -200 is what the depths below are counted from.
class FadePlanesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = std::make_unique<engine::Engine>(assets.Options());
        auto& cameraObject = engine::SceneObject::Create("Camera");
        cameraObject.SetTag("MainCamera");
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.projection = engine::ProjectionKind::Orthographic;
        camera.orthographicSize = 384;
        cameraObject.transform().SetPosition({0, 0, -200});
    }
    // Follows both pointers unchecked, so the object must have a mesh renderer with a material
    // set.
    static engine::Material& MaterialOf(engine::SceneObject& plane) {
        return *plane.GetComponent<engine::MeshRenderer>()->sharedMaterial;
    }

    testing_support::TempAssets assets;
    std::unique_ptr<engine::Engine> engine;
};

TEST_F(FadePlanesTest, ASizedPlaneIsTwiceItsHalfExtentWithItsOwnMaterial) {
    auto& plane =
        PlaneMaker::CreatePlane("Panel", engine::Color(0.2f, 0.3f, 0.4f, 0.5f), {1, 2, 3}, {0, 0, 90}, {2, 1}, false);
    EXPECT_EQ(plane.Name(), "Panel");
    auto* renderer = plane.GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Local bounds leave the object's turn out: half extents of 2 and 1 give 4 by 2, whereas world
    // bounds would have the sides swapped by the 90 degrees about z.
    const engine::Bounds local = renderer->LocalBounds();
    EXPECT_DOUBLE_EQ(local.Size().x, 4);
    EXPECT_DOUBLE_EQ(local.Size().y, 2);
    // Two triangles that share the diagonal from 0 to 2. The exact order matters, since the
    // winding decides which side is the front.
    EXPECT_EQ(renderer->mesh->triangles, (std::vector<uint32_t>{0, 3, 2, 0, 2, 1}));
    EXPECT_EQ(MaterialOf(plane).shader, "Shaders/Unlit/UnlitAlphaWithFade");
    EXPECT_FLOAT_EQ(MaterialOf(plane).color.a, 0.5f);
    EXPECT_NEAR(plane.transform().Position().y, 2, 1e-12);
    EXPECT_NEAR(engine::math::ToEuler(plane.transform().Rotation()).z, 90, 1e-9);

    EXPECT_EQ(plane.GetComponent<engine::BoxCollider>(), nullptr);
    auto& shield = PlaneMaker::CreatePlane("Shield", engine::Color::Black(), {0, 0, 0}, {0, 0, 0}, {2, 1}, true);
    EXPECT_EQ(shield.GetComponent<engine::BoxCollider>()->size, engine::Vec3(4, 2, 0.1));

    auto& geometry = *plane.GetComponent<ScriptedGeometry>();
    ASSERT_EQ(geometry.Meshes().size(), 1u);
    EXPECT_EQ(geometry.Meshes()[0].first, "Scripted_Plane_Mesh");
    std::weak_ptr<engine::Material> material = renderer->sharedMaterial;
    // The renderer's own share is dropped first, so that the weak pointer then watches only what
    // others still hold. It can expire only if that share goes along with the destroyed object.
    renderer->sharedMaterial.reset();
    engine::SceneObject::Destroy(&plane);
    engine->RunFrame();
    EXPECT_TRUE(material.expired()) << "the material goes with its object";
}

TEST_F(FadePlanesTest, TheFadePlaneCoversTheViewAndFadesAtItsRate) {
    auto& controller = engine::SceneObject::Create("Logo").AddComponent<FadePlaneController>();
    auto& plane = controller.CreateFadePlane(engine::Color(0, 0, 0, 0), -199);
    EXPECT_EQ(plane.Name(), "FadePlane");
    EXPECT_EQ(plane.transform().Position(), engine::Vec3(0, 0, -199));
    const engine::Bounds bounds = plane.GetComponent<engine::MeshRenderer>()->WorldBounds();
    // The plane reaches half a unit past the view on each side: about 683.17 across and 384.5 up
    // and down.
    EXPECT_NEAR(bounds.max.x, 1280.0 / 720 * 384 + 0.5, 1e-9);
    EXPECT_NEAR(bounds.min.y, -384.5, 1e-9);

    controller.Fade(plane, 1, 0.5f);
    // At 60 frames a second 29 frames are 0.483 s, just short of the half second, and two more
    // make 0.517 s. The alpha must then be exactly 1, so the fade has to land on its target and
    // not near it.
    engine->RunFrames(29);
    EXPECT_LT(MaterialOf(plane).color.a, 1) << "not before half a second";
    engine->RunFrames(2);
    EXPECT_EQ(MaterialOf(plane).color.a, 1);

    // Two fades at once each run to their own end; fading to the alpha it has ends at once.
    controller.Fade(plane, 1, 0.5f);
    controller.Fade(plane, 0, 0.25f);
    // 20 frames are 0.333 s, enough for the fade of 0.25 s to reach 0. The fade to 1 must not pull
    // the alpha back up, as the plane stood at 1 already when it began.
    engine->RunFrames(20);
    EXPECT_EQ(MaterialOf(plane).color.a, 0);
}

TEST_F(FadePlanesTest, ALogoBackdropFillsTheView) {
    auto& backdrop = LogoLogic::CreateBackground(engine::Color(0.9f, 0.8f, 0.5f), 40);
    EXPECT_EQ(backdrop.Name(), "Background");
    const engine::Bounds bounds = backdrop.GetComponent<engine::MeshRenderer>()->WorldBounds();
    // No margin here, unlike the fade plane: the edge lies at 384 itself, and the second argument
    // is the plane's z.
    EXPECT_NEAR(bounds.max.y, 384, 1e-9);
    EXPECT_NEAR(bounds.min.x, -1280.0 / 720 * 384, 1e-9);
    EXPECT_EQ(bounds.min.z, 40);
    EXPECT_EQ(MaterialOf(backdrop).shader, "Shaders/Unlit/Texture");
}

TEST_F(FadePlanesTest, TheSharedFadePlaneDimsMovesAndHidesItself) {
    FadeScreen::SetToTransparentAndDeactivate(); // nothing to do before the first fade
    FadeScreen::Fade(0, 0.65f, 0.5f, 100);
    engine::SceneObject* plane = FadeScreen::Plane();
    ASSERT_NE(plane, nullptr);
    // The last argument of `Fade` is the distance in front of the camera: -200 + 100 gives -100,
    // and the 2 passed to `UpdatePosition` below gives -198.
    EXPECT_EQ(plane->transform().Position(), engine::Vec3(0, 0, -100));
    engine->RunSeconds(0.6);
    EXPECT_TRUE(FadeScreen::FadePlaneIsActive());
    EXPECT_FLOAT_EQ(MaterialOf(*plane).color.a, 0.65f);

    FadeScreen::UpdatePosition(2);
    EXPECT_EQ(plane->transform().Position(), engine::Vec3(0, 0, -198));
    FadeScreen::ReturnToPreviousPosition();
    EXPECT_EQ(plane->transform().Position(), engine::Vec3(0, 0, -100));

    FadeScreen::Fade(0.65f, 0, 0.5f, 1);
    EXPECT_EQ(FadeScreen::Plane(), plane) << "the one plane is reused";
    engine->RunSeconds(0.6);
    // A fade that ends at 0 switches the plane off by itself, while the one that ended at 0.65
    // above left it active.
    EXPECT_FALSE(FadeScreen::FadePlaneIsActive());
    EXPECT_FLOAT_EQ(MaterialOf(*plane).color.a, 0);

    FadeScreen::Fade(engine::Color(1, 0, 0), 0.3f, 0.5f, 0.1f, 5);
    // The fade lasts 0.1 s and is over by now, so the plane would stay visible if the next call
    // did not clear it.
    engine->RunSeconds(0.2);
    FadeScreen::SetToTransparentAndDeactivate();
    EXPECT_FALSE(FadeScreen::FadePlaneIsActive());
    EXPECT_FLOAT_EQ(MaterialOf(*plane).color.r, 1) << "only the alpha is cleared";
    EXPECT_FLOAT_EQ(MaterialOf(*plane).color.a, 0);
}

} // namespace
} // namespace game
