// Rays and sweeps: exact shapes with no margin, live poses, filters, and what a sweep starts in.
#include "engine/physics/physics_test_world.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

namespace {

ColliderId StaticCollider(PhysicsWorld& world, const Vec3& at, const ColliderSettings& settings) {
    return world.CreateCollider(world.CreateBody({.type = BodyType::Static, .position = at}), settings);
}

const Ray FORWARD{{0, 0, -10}, {0, 0, 1}};

} // namespace

TEST(PhysicsQueries, RaysHitZeroDeepAndTinyBoxesExactly) {
    struct Case {
        const char* what;
        Vec3 size, scale, rayOffset;
        bool hit;
    };
    // A box 1 across scaled to 0.000075 is 0.0000375 from its centre to its edge.
    const Case cases[] = {
        {"zero deep", {1, 1, 0}, {1, 1, 1}, {0.49, 0.49, 0}, true},
        {"zero deep, just outside", {1, 1, 0}, {1, 1, 1}, {0.5001, 0, 0}, false},
        {"tiny", {1, 1, 1}, {0.000075, 0.000075, 1}, {0.000037, 0, 0}, true},
        {"tiny, just outside", {1, 1, 1}, {0.000075, 0.000075, 1}, {0.000038, 0, 0}, false},
        {"scaled to nothing", {1, 1, 1}, {0, 0, 0}, {0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        PhysicsWorld world;
        StaticCollider(world, {0, 0, 2}, {.shape = Shape::Box(c.size), .scale = c.scale});
        const Ray ray{FORWARD.origin + c.rayOffset, FORWARD.direction};
        const auto hit = world.Raycast(ray, 100);
        ASSERT_EQ(hit.has_value(), c.hit) << c.what;
        if (!hit) continue;
        EXPECT_NEAR(hit->distance, 12 - c.size.z * c.scale.z / 2, 1e-12) << c.what;
        EXPECT_EQ(hit->normal, Vec3(0, 0, -1)) << c.what;
    }
}

TEST(PhysicsQueries, NearestFirstWithFiltersAndLiveMoves) {
    PhysicsWorld world;
    const ColliderId near = StaticCollider(world, {0, 0, 1}, {.shape = Shape::Box({1, 1, 0}), .layer = 2});
    const ColliderId trigger = StaticCollider(world, {0, 0, 0}, {.shape = Shape::Sphere(0.5), .isTrigger = true});
    const ColliderId far = StaticCollider(world, {0, 0, 5}, {.shape = Shape::Capsule(0.5, 2, 0)});

    std::vector<ColliderId> order;
    for (const QueryHit& h : world.RaycastAll(FORWARD, 100)) order.push_back(h.collider);
    EXPECT_EQ(order, (std::vector<ColliderId>{trigger, near, far}));
    EXPECT_EQ(world.Raycast(FORWARD, 100, {.includeTriggers = false})->collider, near);
    EXPECT_EQ(world.Raycast(FORWARD, 100, {.layerMask = ~(1u << 2), .includeTriggers = false})->collider, far);
    EXPECT_FALSE(world.Raycast(FORWARD, 9.4)); // the sphere begins 9.5 along the ray
    EXPECT_TRUE(world.Raycast(FORWARD, 9.5));

    // Moved a moment ago, hit where it is now; disabled, never hit.
    world.SetPose(world.BodyOf(far), {0, 0, -5}, Quat(1, 0, 0, 0));
    EXPECT_EQ(world.Raycast(FORWARD, 100)->collider, far);
    world.SetEnabled(far, false);
    EXPECT_EQ(world.Raycast(FORWARD, 100)->collider, trigger);
}

TEST(PhysicsQueries, ARayPassesThroughWhatItStartsIn) {
    PhysicsWorld world;
    const ColliderId mirror = StaticCollider(world, {0, 0, 0}, {.shape = Shape::Box({2, 2, 0.2})});
    const ColliderId wall = StaticCollider(world, {0, 0, 5}, {.shape = Shape::Box({2, 2, 1})});
    const Ray fromInside{{0, 0, 0}, {0, 0, 1}};
    EXPECT_EQ(world.Raycast(fromInside, 100)->collider, wall);
    const auto inside = world.Raycast(fromInside, 100, {.hitStartInside = true});
    EXPECT_EQ(inside->collider, mirror);
    EXPECT_EQ(inside->distance, 0);
}

TEST(PhysicsQueries, SphereCastsMeetEdgesExactlyAndReportWhatTheyStartIn) {
    PhysicsWorld world;
    const ColliderId box = StaticCollider(world, {0, 0, 0}, {.shape = Shape::Box({2, 2, 2})});
    // Passing 0.3 beside an edge of the box, a ball of 0.5 meets the edge where its centre is 0.5 from it.
    const Ray ray{{-5, 1.3, 0}, {1, 0, 0}};
    const auto hit = world.SphereCast(ray, 0.5, 100);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 5 - 1 - std::sqrt(0.5 * 0.5 - 0.3 * 0.3), 1e-12);
    EXPECT_NEAR(hit->point.x, -1, 1e-12);
    EXPECT_NEAR(hit->point.y, 1, 1e-12);
    EXPECT_FALSE(world.SphereCast({{-5, 1.51, 0}, {1, 0, 0}}, 0.5, 100));

    const auto start = world.SphereCastAll({{0, 1.2, 0}, {1, 0, 0}}, 0.5, 100);
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0].collider, box);
    EXPECT_EQ(start[0].distance, 0);
}

TEST(PhysicsQueries, ABodySweepFindsEveryOverlapOfItsMirroredCompound) {
    PhysicsWorld world;
    // Outlines of two parts, one on each side of the moving body.
    const ColliderId left = StaticCollider(world, {-2, 0, 0}, {.shape = Shape::Box({1, 1, 1})});
    const ColliderId right = StaticCollider(world, {2, 0, 0}, {.shape = Shape::Box({1, 1, 1})});
    // The moving body's outline reaches out to +2 in its own frame; mirrored, it reaches to -2.
    const BodyId held = world.CreateBody({.type = BodyType::Kinematic, .position = {0, 0, -5}});
    world.CreateCollider(held, {.shape = Shape::Box({1, 1, 1}, {2, 0, 0}), .scale = {-1, 1, 1}});
    world.CreateCollider(held, {.shape = Shape::Sphere(5), .isTrigger = true}); // triggers do not sweep

    const auto hits = world.SweepAll(held, {0, 0, 1}, 50);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider, left);
    EXPECT_NEAR(hits[0].distance, 4, 1e-6);

    // Started already overlapping: distance 0. The layer table does not matter, the filter does.
    world.SetPose(held, {0, 0, 0}, Quat(1, 0, 0, 0));
    world.SetLayerCollision(0, 0, false);
    const auto overlapping = world.SweepAll(held, {0, 0, 1}, 50);
    ASSERT_EQ(overlapping.size(), 1u);
    EXPECT_EQ(overlapping[0].distance, 0);
    EXPECT_TRUE(world.SweepAll(held, {0, 0, 1}, 50, {.layerMask = 0}).empty());
    (void)right;
}
