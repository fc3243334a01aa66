// Small shared operations: rounding, draws without repeat, screen anchors, child lookup.
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_types.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/app/collision_extension.h"
#include "game/app/math.h"
#include "game/app/place_component.h"
#include "game/app/random_pool.h"
#include "game/app/rect_collider.h"
#include "game/app/rigidbody_constraint_exentions.h"
#include "game/app/super_widescreen_support.h"
#include "game/app/vantro_util.h"
#include "game/app/what_is_colliding.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

// A half goes to the even neighbour: 2.5 becomes 2 but 3.5 becomes 4. The value 0.125 is exact in
// binary, so at two decimals it is a true tie between 0.12 and 0.13, and 12 is even.
TEST(Utilities, RoundsHalvesToEven) {
    struct Case {
        float value;
        int decimals;
        float rounded;
    };
    for (const Case& c : {Case{2.5f, 0, 2}, Case{3.5f, 0, 4}, Case{-2.5f, 0, -2}, Case{1.2345f, 2, 1.23f},
                          Case{0.125f, 2, 0.12f}, Case{7.0f, 3, 7.0f}})
        EXPECT_FLOAT_EQ(MATH::RoundToDecimals(c.value, c.decimals), c.rounded) << c.value << " to " << c.decimals;
    // The vector form rounds each component by itself: 0.5 to 0, 1.5 to 2, and 2.25, which is no
    // tie, to 2.
    EXPECT_EQ(MATH::RoundToDecimals(engine::Vec3(0.5, 1.5, 2.25), 0), engine::Vec3(0, 2, 2));
}

TEST(Utilities, APoolGivesEachNumberOnceThenIsEmpty) {
    // The draws are random, so the whole check is repeated to meet different orders.
    for (int round = 0; round < 20; ++round) {
        // The first argument is how many numbers, the second where they start: 5, 6 and 7. So 8 is
        // the first one past the end.
        RandomPool pool(3, 5);
        EXPECT_TRUE(pool.ContainsNumber(5));
        EXPECT_FALSE(pool.ContainsNumber(8));
        std::set<int> drawn;
        for (int i = 0; i < 3; ++i) {
            ASSERT_FALSE(pool.IsEmpty());
            const int n = pool.GetRandomNumber();
            EXPECT_FALSE(pool.ContainsNumber(n));
            drawn.insert(n);
        }
        EXPECT_TRUE(pool.IsEmpty());
        // A set drops duplicates, so finding all three numbers after three draws proves that none
        // came twice.
        EXPECT_EQ(drawn, (std::set<int>{5, 6, 7}));
    }
}

TEST(Utilities, VeryWideScreensKeepOneWidescreenObject) {
    using Outcome = SuperWidescreenSupport::Outcome;
    // This flag is static and outlives the test, so it is set before the first decision and
    // cleared again at the end for whatever runs next.
    SuperWidescreenSupport::created = false;
    // The limit itself counts as very wide: 1.79 loses the object, 1.8 keeps it.
    EXPECT_EQ(SuperWidescreenSupport::Decide(1.79f), Outcome::RemoveObject);
    EXPECT_EQ(SuperWidescreenSupport::Decide(1.8f), Outcome::Keep);
    SuperWidescreenSupport::created = true;
    EXPECT_EQ(SuperWidescreenSupport::Decide(2.2f), Outcome::RemoveComponent) << "a second one removes only itself";
    SuperWidescreenSupport::created = false;
}

TEST(Utilities, ScreenAnchorsKeepEdgesInsideA169AreaOnVeryWideScreens) {
    // At a height of 1080 a 16:9 area is 1920 wide. The screen has 2400 - 1920 = 480 pixels to
    // spare, 240 on each side, so the edges move in to 240 and 2160.
    EXPECT_NEAR(*PlaceComponent::AnchorX(AlignmentX::RIGHT, 2400, 1080), 2160, 0.01);
    EXPECT_NEAR(*PlaceComponent::AnchorX(AlignmentX::LEFT, 2400, 1080), 240, 0.01);
    EXPECT_EQ(*PlaceComponent::AnchorX(AlignmentX::RIGHT, 1920, 1080), 1920);
    EXPECT_EQ(*PlaceComponent::AnchorX(AlignmentX::LEFT, 1920, 1080), 0);
    EXPECT_EQ(*PlaceComponent::AnchorX(AlignmentX::CENTER, 1281, 720), 640) << "the half pixel is dropped";
    EXPECT_EQ(*PlaceComponent::AnchorY(AlignmentY::MIDDLE, 721), 360);
    // An alignment outside the known ones gives an empty optional, so a caller has to check before
    // reading it.
    EXPECT_FALSE(PlaceComponent::AnchorX(AlignmentX(7), 1280, 720));

    testing_support::TempAssets assets;
    engine::Engine engine(assets.Options());
    // The camera has to be in place before the button gets its component, because the placing
    // happens during AddComponent and turns screen points into world positions.
    auto& cameraObject = engine::SceneObject::Create("Camera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.projection = engine::ProjectionKind::Orthographic;
    camera.orthographicSize = 384;
    cameraObject.transform().SetPosition({0, 0, -200});
    auto& button = engine::SceneObject::Create("Button");
    button.transform().SetPosition({1, 2, 3});
    auto& place = button.AddComponent<PlaceComponent>(); // places itself as it wakes
    // The position from before the placing is remembered, although the transform has already moved
    // by now.
    EXPECT_EQ(place.GetOriginalPosition(), engine::Vec3(1, 2, 3));
    // Left and upper are the defaults. With 384 units to 360 pixels, the left edge, 640 pixels
    // from the middle, lies at x = -682.67, and the top at y = 384. The depth stays as it was.
    EXPECT_NEAR(button.transform().Position().x, -640 * 384 / 360.0, 1e-9);
    EXPECT_NEAR(button.transform().Position().y, 384, 1e-9);
    EXPECT_EQ(button.transform().Position().z, 3);
    place.alignmentX = AlignmentX::RIGHT;
    place.alignmentY = AlignmentY::LOWER;
    // The offset is in world units and is added after the conversion: 682.67 - 10 = 672.67. Place
    // works from the fields as they stand when it is called, so they are set first.
    place.offsetX = -10;
    place.Place();
    EXPECT_NEAR(button.transform().Position().x, 640 * 384 / 360.0 - 10, 1e-9);
    EXPECT_NEAR(button.transform().Position().y, -384, 1e-9);
}

TEST(Utilities, ChildrenByExactNameAndATransformReset) {
    testing_support::TempAssets assets;
    engine::Engine engine(assets.Options());
    auto& parent = engine::SceneObject::Create("Parent");
    auto& knot = engine::SceneObject::Create("Knot", &parent.transform());
    // A grandchild of the parent, there to show that the search stops at the first level. Case
    // matters too, as the lower-case name below finds nothing.
    engine::SceneObject::Create("Fuse", &knot.transform());
    EXPECT_EQ(VantroUtil::GetChildByName(parent, "Knot"), &knot);
    EXPECT_EQ(VantroUtil::GetChildByName(parent, "Fuse"), nullptr) << "no recursion";
    EXPECT_EQ(VantroUtil::GetChildByName(parent, "knot"), nullptr);

    knot.transform().SetLocalPosition({1, 2, 3});
    knot.transform().SetLocalScale({2, 2, 2});
    knot.transform().SetLocalRotation(engine::math::FromEuler({0, 0, 30}));
    VantroUtil::ResetTransform(knot.transform());
    EXPECT_EQ(knot.transform().LocalPosition(), engine::Vec3(0));
    EXPECT_EQ(knot.transform().LocalScale(), engine::Vec3(1));
    // The world rotation may be checked here because the parent is not rotated, so it equals the
    // local one.
    EXPECT_NEAR(engine::math::ToEuler(knot.transform().Rotation()).z, 0, 1e-9);
}

TEST(Utilities, ContactSidesConstraintBitsAndObjectPaths) {
    testing_support::TempAssets assets;
    engine::Engine engine(assets.Options());
    auto& cart = engine::SceneObject::Create("Cart");
    auto& wheel = engine::SceneObject::Create("Wheel", &cart.transform());
    auto& wheelCollider = wheel.AddComponent<engine::BoxCollider>();
    auto& wall = engine::SceneObject::Create("Wall");
    auto& wallCollider = wall.AddComponent<engine::BoxCollider>();

    engine::Contact contact;
    // The point names the wheel's collider as its own side. A contact counts as swapped for a
    // transform when that side is neither on it nor below it, as with the wall.
    contact.points.push_back({.thisCollider = &wheelCollider, .otherCollider = &wallCollider});
    EXPECT_FALSE(CollisionExtension::IsSwapped(contact, cart.transform())) << "the wheel is below the cart";
    EXPECT_FALSE(CollisionExtension::IsSwapped(contact, wheel.transform()));
    EXPECT_TRUE(CollisionExtension::IsSwapped(contact, wall.transform()));
    contact.points[0] = {.thisCollider = &wallCollider, .otherCollider = &wheelCollider};
    EXPECT_TRUE(CollisionExtension::IsSwapped(contact, cart.transform()));

    EXPECT_TRUE(RigidbodyConstraintExentions::HasConstraint(engine::FREEZE_ALL, engine::FREEZE_ROTATION_Z));
    // The two masks share no bit. In the line above, a single bit is found inside the full mask.
    EXPECT_FALSE(RigidbodyConstraintExentions::HasConstraint(engine::FREEZE_POSITION, engine::FREEZE_ROTATION));

    EXPECT_EQ(WhatIsColliding::WhatIsIt(wheel.transform()), "Cart/Wheel/");
    engine::Transform* deep = &wheel.transform();
    // Each new object hangs below the one before, giving a chain of 14 names with Cart and Wheel.
    // The ten nearest the end are kept, so Cart, Wheel, N0 and N1 drop out.
    for (int i = 0; i < 12; ++i) deep = &engine::SceneObject::Create("N" + std::to_string(i), deep).transform();
    EXPECT_EQ(WhatIsColliding::WhatIsIt(*deep), "N2/N3/N4/N5/N6/N7/N8/N9/N10/N11/") << "ten names at most";
}

TEST(Utilities, ARectangleTakesOverABoxAndTheNearestTriggerWins) {
    testing_support::TempAssets assets;
    engine::Engine engine(assets.Options());
    auto& icon = engine::SceneObject::Create("Icon");
    icon.transform().SetPosition({10, 20, 0});
    icon.transform().SetLocalScale({2, 0.5, 1});
    auto& box = icon.AddComponent<engine::BoxCollider>();
    // The object's scale of (2, 0.5) is applied to both values: the centre (1, 2) becomes (2, 1)
    // and the size (4, 8) becomes (8, 4).
    box.center = {1, 2, 0};
    box.size = {4, 8, 1};
    // Switched off before the rectangle takes over, to show that the state is carried across with
    // the measures.
    box.SetEnabled(false);
    auto& rect = icon.AddComponent<RectCollider>();
    engine.RunFrame();
    EXPECT_EQ(icon.GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_EQ(rect.Center(), engine::Vec2(2, 1));
    EXPECT_EQ(rect.ScaledSize(), engine::Vec2(8, 4));
    EXPECT_FALSE(rect.Enabled()) << "the box was off";
    // Around the icon at (10, 20), half of 8 by 4 reaches from x = 6 to 14 and from y = 18 to 22.
    // Both corners tested lie exactly on the edge, and the z of 5 plays no part.
    EXPECT_TRUE(rect.ContainsPosition({14, 22, 5})) << "edges count; the centre offset does not";
    EXPECT_TRUE(rect.ContainsPosition({6, 18, 0}));
    EXPECT_FALSE(rect.ContainsPosition({14.01, 20, 0}));
    rect.SetEnabled(true);
    EXPECT_TRUE(rect.Enabled());
    icon.SetActive(false);
    // The rectangle was just switched on, so it is the hidden object that turns the answer to
    // false.
    EXPECT_FALSE(rect.Enabled());

    auto trigger = [](const char* name, engine::Vec3 at, bool isTrigger) -> engine::Collider& {
        auto& object = engine::SceneObject::Create(name);
        object.transform().SetPosition(at);
        auto& collider = object.AddComponent<engine::BoxCollider>();
        collider.isTrigger = isTrigger;
        return collider;
    };
    engine::Collider& solid = trigger("Solid", {0, 0, 0}, false);
    engine::Collider& farTrigger = trigger("Far", {50, 0, 0}, true);
    engine::Collider& nearTrigger = trigger("Near", {3, 0, 0}, true);
    using Hits = std::vector<engine::RaycastHit>;
    // A collider that is no trigger is passed over, so a list with nothing else in it gives null.
    EXPECT_EQ(VantroUtil::GetTransformClosestToHitPoint(Hits{{.collider = &solid}}), nullptr);
    EXPECT_EQ(VantroUtil::GetTransformClosestToHitPoint(Hits{
                  {.collider = &solid}, {.collider = &farTrigger}, {.collider = &nearTrigger, .point = {3, 1, 9}}}),
              &nearTrigger.transform());
    // The hit point is 9050 units from the trigger's own position, so the search may not begin
    // with a limit on the distance.
    EXPECT_EQ(VantroUtil::GetTransformClosestToHitPoint(Hits{{.collider = &farTrigger, .point = {-9000, 0, 0}}}),
              &farTrigger.transform())
        << "the first hit counts at any distance";
}

} // namespace
} // namespace game
