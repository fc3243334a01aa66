// Generated quads and the fade plane of the logo scene.
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/app/fade_plane_controller.h"
#include "game/app/plane_maker.h"
#include "game/app/scripted_geometry.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

namespace game {
namespace {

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
    const engine::Bounds local = renderer->LocalBounds();
    EXPECT_DOUBLE_EQ(local.Size().x, 4);
    EXPECT_DOUBLE_EQ(local.Size().y, 2);
    EXPECT_EQ(renderer->mesh->triangles, (std::vector<uint32_t>{0, 3, 2, 0, 2, 1}));
    EXPECT_EQ(MaterialOf(plane).shader, "Unlit/UnlitAlphaWithFade");
    EXPECT_FLOAT_EQ(MaterialOf(plane).color.a, 0.5f);
    EXPECT_NEAR(plane.transform().Position().y, 2, 1e-12);
    EXPECT_NEAR(engine::math::ToEuler(plane.transform().Rotation()).z, 90, 1e-9);

    auto& geometry = *plane.GetComponent<ScriptedGeometry>();
    ASSERT_EQ(geometry.Meshes().size(), 1u);
    EXPECT_EQ(geometry.Meshes()[0].first, "Scripted_Plane_Mesh");
    std::weak_ptr<engine::Material> material = renderer->sharedMaterial;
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
    EXPECT_NEAR(bounds.max.x, 1280.0 / 720 * 384 + 0.5, 1e-9);
    EXPECT_NEAR(bounds.min.y, -384.5, 1e-9);

    controller.Fade(plane, 1, 0.5f);
    engine->RunFrames(29);
    EXPECT_LT(MaterialOf(plane).color.a, 1) << "not before half a second";
    engine->RunFrames(2);
    EXPECT_EQ(MaterialOf(plane).color.a, 1);

    // Two fades at once each run to their own end; fading to the alpha it has ends at once.
    controller.Fade(plane, 1, 0.5f);
    controller.Fade(plane, 0, 0.25f);
    engine->RunFrames(20);
    EXPECT_EQ(MaterialOf(plane).color.a, 0);
}

} // namespace
} // namespace game
