// Poses in the tree: world values, re-parenting and change tracking.
#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Compares each axis on its own, so a failure shows which one is off.
void ExpectNear(const Vec3& a, const Vec3& b, double tolerance = 1e-9) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class Transforms : public testing::Test {
protected:
    testing_support::TempAssets assets;
    Engine engine{assets.Options()};
};

TEST_F(Transforms, WorldPoseComposesDownTheTree) {
    SceneObject& parent = SceneObject::Create("P");
    parent.transform().SetLocalPose({10, 0, 0}, math::FromEuler({0, 0, 90}), {2, 2, 2});
    SceneObject& child = SceneObject::Create("C", &parent.transform());
    child.transform().SetLocalPosition({1, 0, 0});
    // The child's (1, 0, 0) is scaled to (2, 0, 0), turned 90 degrees about z to (0, 2, 0), then
    // moved by the parent to (10, 2, 0). Any other order gives another point.
    ExpectNear(child.transform().Position(), {10, 2, 0});
    EXPECT_NEAR(child.transform().Euler().z, 90, 1e-9);
    ExpectNear(child.transform().InverseTransformPoint({10, 2, 0}), {0, 0, 0});
}

TEST_F(Transforms, ReparentingKeepsTheWorldPoseAndAppendsLast) {
    // A turned child under a non-uniformly scaled parent would be sheared, which no pose can hold; the
    // cases are those the game makes: mirrors, stretched planks, turned parents.
    struct Case {
        Vec3 parentScale;
        double parentTurn;
        double childTurn;
    };
    // Where the scale differs in size between axes, as in 2, 0.5, 1 and -2, 3, 1, the child is not
    // turned. Turned children appear only under scales of equal size, though the sign may differ.
    const Case cases[] = {{{1, 1, 1}, 0, 15}, {{2, 0.5, 1}, 0, 0},        {{-1, 1, 1}, 0, 15}, {{1, 1, 1}, 37, 15},
                          {{-2, 3, 1}, 0, 0}, {{-1.5, 1.5, 1.5}, 20, 70}, {{1, -1, 1}, 0, 30}};
    for (const Case& c : cases) {
        SceneObject& a = SceneObject::Create("A");
        SceneObject& b = SceneObject::Create("B");
        b.transform().SetLocalPose({3, -1, 0.5}, math::FromEuler({0, 0, c.parentTurn}), c.parentScale);
        // Takes index 0 under b, so a newcomer put last must get index 1.
        SceneObject::Create("Existing", &b.transform());
        a.transform().SetLocalPose({1, 2, 0}, math::FromEuler({0, 0, c.childTurn}), {1, 1, 1});
        const Vec3 before = a.transform().Position();
        // A point away from the origin also shows errors in turn, scale or mirroring, which the
        // position alone would miss.
        const Vec3 probe = a.transform().TransformPoint({0.5, 0.25, 0});
        a.transform().SetParent(&b.transform());
        ExpectNear(a.transform().Position(), before);
        ExpectNear(a.transform().TransformPoint({0.5, 0.25, 0}), probe, 1e-9);
        EXPECT_EQ(a.transform().SiblingIndex(), 1);
        // Going back to the root must keep the world pose too, so the local pose has to take up
        // what the parent had added.
        a.transform().SetParent(nullptr);
        ExpectNear(a.transform().TransformPoint({0.5, 0.25, 0}), probe, 1e-9);
        SceneObject::DestroyImmediate(&a);
        SceneObject::DestroyImmediate(&b);
    }
}

TEST_F(Transforms, VersionChangesWhenAnythingAboveMoves) {
    SceneObject& top = SceneObject::Create("Top");
    // Leaf is two levels below Top, so a change has to reach it through Mid, which is not touched
    // itself.
    SceneObject& leaf = SceneObject::Create("Leaf", &SceneObject::Create("Mid", &top.transform()).transform());
    const uint64_t v1 = leaf.transform().Version();
    EXPECT_EQ(leaf.transform().Version(), v1) << "no change, no new version";
    top.transform().SetLocalPosition({1, 0, 0});
    const uint64_t v2 = leaf.transform().Version();
    EXPECT_NE(v2, v1);
    // Moved twice with no reading in between: the change must not be lost or cancel out. Only a
    // different version is asked for, not how far it rises.
    top.transform().SetLocalPosition({2, 0, 0});
    top.transform().SetLocalPosition({3, 0, 0});
    EXPECT_NE(leaf.transform().Version(), v2);
    ExpectNear(leaf.transform().Position(), {3, 0, 0});
}

TEST_F(Transforms, ZeroScaleParentsDoNotPoisonPoints) {
    SceneObject& parent = SceneObject::Create("P");
    parent.transform().SetLocalScale({0, 0, 1});
    SceneObject& child = SceneObject::Create("C", &parent.transform());
    child.transform().SetLocalPosition({1, 1, 0});
    const Vec3 p = child.transform().Position();
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
    // Undoing a scale of 0 would mean 5 / 0, which is infinite, so the inverse has to treat a flat
    // axis specially. The test asks only for a finite x, not for a certain value.
    const Vec3 back = parent.transform().InverseTransformPoint({5, 5, 0});
    EXPECT_FALSE(std::isnan(back.x) || std::isinf(back.x));
}

TEST_F(Transforms, LookAtPointsForwardAtTheTarget) {
    SceneObject& eye = SceneObject::Create("Eye");
    eye.transform().SetPosition({1, 1, 1});
    eye.transform().LookAt({1, 1, 5});
    ExpectNear(eye.transform().Forward(), {0, 0, 1});
    // Seen from (1, 1, 1) this target lies at (3, 0, 0), so forward becomes (1, 0, 0) at unit
    // length. The first target was straight along z; this one needs a quarter turn.
    eye.transform().LookAt({4, 1, 1});
    ExpectNear(eye.transform().Forward(), {1, 0, 0});
}

} // namespace
