/*
 * Checks how a camera view converts between world, screen and viewport points, casts rays, builds
 * its projection and decides whether a box is in sight. Nearly every test runs on both a
 * perspective and an orthographic view, taken fresh from the shared helpers, with no engine or
 * graphics device. The expected numbers rest on a default screen of 1280 by 720 points, whose
 * centre is (640, 360). A screen point's z holds its depth in front of the camera, which is what
 * allows it to be turned back into a world point.
 */
#include "engine/render/camera_view.h"
#include "engine/render/camera_views.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using test::LevelCameraView;
using test::MenuCameraView;

void ExpectNear(const Vec3& a, const Vec3& b, double tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

} // namespace

TEST(CameraView, ScreenOriginIsBottomLeftForBothKinds) {
    for (const CameraView& view : {LevelCameraView(), MenuCameraView()}) {
        // Forward is +z, so this point lies straight ahead, and its depth is measured from the
        // camera itself, not from the near plane.
        const Vec3 centre = view.WorldToScreenPoint(view.position + Vec3(0, 0, 985));
        EXPECT_NEAR(centre.x, 640, 1e-9);
        EXPECT_NEAR(centre.y, 360, 1e-9);
        EXPECT_NEAR(centre.z, 985, 1e-9);
        const Vec3 upRight = view.WorldToScreenPoint(view.position + Vec3(1, 1, 985));
        EXPECT_GT(upRight.x, 640);
        EXPECT_GT(upRight.y, 360);
    }
    // The menu camera sees 768 units top to bottom over 720 points.
    const Vec3 top = MenuCameraView().WorldToScreenPoint({0, 384, 0});
    // 384 units up is 384 * 720 / 768 = 360 points above the centre, the very top of the screen.
    EXPECT_NEAR(top.y, 720, 1e-9);
}

TEST(CameraView, ConversionsRoundTripAtTheLevelCameraDistance) {
    // At the ground's depth the level camera sees about 15.3 units to each side, so x = 15 and -15
    // lie near its edges. The last point is off the ground, to show that the depth is carried
    // through too.
    const Vec3 points[] = {{0, -3.5, 0}, {15, 4, 0}, {-15, 0.0001, 0.0001}, {3, 2, 500}};
    // Taken by value because the rotation is changed below.
    for (CameraView view : {LevelCameraView(), MenuCameraView()}) {
        view.rotation = math::FromEuler({0, 0, 5}); // a tilted camera too
        for (const Vec3& p : points) {
            ExpectNear(view.ScreenToWorldPoint(view.WorldToScreenPoint(p)), p, 1e-9);
            ExpectNear(view.ViewportToWorldPoint(view.WorldToViewportPoint(p)), p, 1e-9);
        }
    }
}

TEST(CameraView, ScreenRaysStartOnTheNearPlaneAndPassThroughThePoint) {
    for (const CameraView& view : {LevelCameraView(), MenuCameraView()}) {
        const Vec3 target{2, 1, 0};
        const Vec3 screen = view.WorldToScreenPoint(target);
        const Ray ray = view.ScreenPointToRay(Vec2(screen));
        EXPECT_NEAR(view.Depth(ray.origin), view.nearClip, 1e-9);
        EXPECT_NEAR(glm::length(ray.direction), 1, 1e-12);
        // The direction has length 1, so this is the distance to the point on the ray nearest the
        // target. The ray passes through the target only if that point is the target itself.
        const double along = glm::dot(target - ray.origin, ray.direction);
        ExpectNear(ray.At(along), target, 1e-7);
    }
}

TEST(CameraView, ViewportRectShiftsScreenPoints) {
    CameraView view = MenuCameraView();
    // The rectangle is x, y, width and height from the bottom left, so its centre is (640 + 320, 0
    // + 180). A screen y of 360 is its top edge, viewport 1.
    view.pixelRect = {640, 0, 640, 360}; // the lower right quarter
    const Vec3 centre = view.WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 960, 1e-9);
    EXPECT_NEAR(centre.y, 180, 1e-9);
    EXPECT_NEAR(view.ScreenToViewportPoint({640, 360, 0}).y, 1, 1e-12);
}

TEST(CameraView, ProjectionMapsTheClipPlanes) {
    for (const CameraView& view : {LevelCameraView(), MenuCameraView()}) {
        // The matrix takes depth as positive z and maps near to -1 and far to 1. In the
        // perspective view, 1% beyond the far plane is only about 3e-7 above 1, so this comparison
        // leaves no room for a tolerance.
        const Mat4 p = view.Projection();
        auto ndcZ = [&](double depth) {
            const Vec4 clip = p * Vec4(0, 0, depth, 1);
            return clip.z / clip.w;
        };
        EXPECT_NEAR(ndcZ(view.nearClip), -1, 1e-9);
        EXPECT_NEAR(ndcZ(view.farClip), 1, 1e-9);
        EXPECT_GT(std::abs(ndcZ(view.farClip * 1.01)), 1); // beyond far is clipped
    }
}

TEST(CameraView, SeesABoxUnlessItLiesWhollyBeyondOneClipPlane) {
    // The menu camera sees x within +-682.7 and depths 0.05 to 1000 (z -199.95 to 800); the level camera
    // about +-15.3 across and +-8.6 high at the ground's depth.
    struct Case {
        const char* what;
        CameraView view;
        Bounds box;
        bool seen;
    };
    const CameraView menu = MenuCameraView(), level = LevelCameraView();
    // The menu's half width is 384 * 1280 / 720 = 682.7, so a box from 680 crosses the edge and
    // one from 684 is out. In the level case that spans the camera, some corners have negative
    // depth. Dividing by that depth would flip them to the other side, so they can't simply be
    // projected and compared with the screen.
    const Case cases[] = {
        {"menu: in the middle", menu, {{-10, -10, 0}, {10, 10, 0}}, true},
        {"menu: across the right edge", menu, {{680, 0, 0}, {700, 10, 0}}, true},
        {"menu: just past the right edge", menu, {{684, 0, 0}, {700, 10, 0}}, false},
        {"menu: past the top", menu, {{0, 385, 0}, {10, 400, 0}}, false},
        {"menu: larger than the view on every side", menu, {{-5000, -5000, 0}, {5000, 5000, 0}}, true},
        {"menu: behind the camera", menu, {{0, 0, -260}, {10, 10, -201}}, false},
        {"menu: beyond the far plane", menu, {{0, 0, 801}, {10, 10, 900}}, false},
        {"level: on the ground", level, {{-1, -3.5, 0}, {1, -2, 0}}, true},
        {"level: just past the left edge", level, {{-20, 0, 0}, {-15.5, 1, 0}}, false},
        {"level: behind the camera", level, {{-1, 0, -995}, {1, 1, -986}}, false},
        {"level: from behind the camera to in front", level, {{-100, -100, -990}, {100, 100, 0}}, true},
        {"empty", menu, {}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.view.CanSee(c.box), c.seen) << c.what;
}
