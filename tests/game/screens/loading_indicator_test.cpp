// The loading notice: a dim in front of the camera with its words centred on it, in menus and in levels.
#include "game/screens/loading_indicator.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "game/screens/localizations.h"
#include "screens_fixture.h"

#include <gtest/gtest.h>

using namespace game;
using engine::Vec3;

namespace {

// Shows the loading notice in front of an orthographic and then a perspective camera and measures
// where the dim and its words land, in the world and on the screen. Each round makes its own
// camera and destroys it at the end with the notice, so the next round's camera is the main one.
class LoadingIndicatorTest : public testing_support::ScreensTest {};

TEST_F(LoadingIndicatorTest, ADimWithItsWordsInFrontOfEitherCamera) {
    for (const bool orthographic : {true, false}) {
        engine::Camera& camera = AddMainCamera(orthographic);
        const Vec3 eye = camera.transform().Position();
        engine::SceneObject* plane = LoadingIndicator::Show(Localizations::GetLoadingMessage());
        ASSERT_NE(plane, nullptr);
        EXPECT_EQ(plane->Name(), "LoadingIndicatorFadePlane");
        EXPECT_EQ(plane->transform().Position(), eye + Vec3(0, 0, 1));
        auto* dim = plane->GetComponent<engine::MeshRenderer>();
        EXPECT_FLOAT_EQ(dim->sharedMaterial->color.a, 0.65f);
        // The dim covers the whole view.
        const Vec3 corner = camera.ViewportToWorldPoint({1, 1, 1});
        EXPECT_GT(dim->WorldBounds().max.x, corner.x);
        EXPECT_GT(dim->WorldBounds().max.y, corner.y);

        auto* words = plane->GetComponentInChildren<engine::TextMesh>();
        ASSERT_NE(words, nullptr);
        EXPECT_EQ(words->text, Localizations::GetLoadingMessage());
        EXPECT_EQ(words->anchor, engine::TextAnchor::MiddleCenter);
        // Half a unit from the eye puts the words between the camera and the dim at one unit, so
        // they are not behind it.
        EXPECT_NEAR(words->transform().Position().z, eye.z + 0.5, 1e-9);
        // About as tall on screen under either camera: some twentieth of its height.
        const engine::Bounds b = words->WorldBounds();
        // The limits are 18 and 72 pixels on a screen 720 high; a twentieth of it would be 36.
        const double rows = camera.WorldToScreenPoint(b.max).y - camera.WorldToScreenPoint(b.min).y;
        EXPECT_GT(rows, 720 / 40.0);
        EXPECT_LT(rows, 720 / 10.0);
        EXPECT_NEAR(camera.WorldToScreenPoint(b.Center()).x, 640, 1);

        engine::SceneObject::DestroyImmediate(plane);
        engine::SceneObject::DestroyImmediate(&camera.object());
    }
    EXPECT_TRUE(complaints.empty()) << complaints.front();
}

TEST_F(LoadingIndicatorTest, NothingWithoutACamera) { EXPECT_EQ(LoadingIndicator::Show("Loading..."), nullptr); }

} // namespace
