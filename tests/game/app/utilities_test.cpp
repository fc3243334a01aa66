// Small shared operations: rounding, draws without repeat, screen anchors, child lookup.
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/app/math.h"
#include "game/app/place_component.h"
#include "game/app/random_pool.h"
#include "game/app/vantro_util.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

TEST(Utilities, RoundsHalvesToEven) {
    struct Case {
        float value;
        int decimals;
        float rounded;
    };
    for (const Case& c : {Case{2.5f, 0, 2}, Case{3.5f, 0, 4}, Case{-2.5f, 0, -2}, Case{1.2345f, 2, 1.23f},
                          Case{0.125f, 2, 0.12f}, Case{7.0f, 3, 7.0f}})
        EXPECT_FLOAT_EQ(MATH::RoundToDecimals(c.value, c.decimals), c.rounded) << c.value << " to " << c.decimals;
    EXPECT_EQ(MATH::RoundToDecimals(engine::Vec3(0.5, 1.5, 2.25), 0), engine::Vec3(0, 2, 2));
}

TEST(Utilities, APoolGivesEachNumberOnceThenIsEmpty) {
    for (int round = 0; round < 20; ++round) {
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
        EXPECT_EQ(drawn, (std::set<int>{5, 6, 7}));
    }
}

TEST(Utilities, ScreenAnchorsKeepEdgesInsideA169AreaOnVeryWideScreens) {
    EXPECT_NEAR(*PlaceComponent::AnchorX(AlignmentX::RIGHT, 2400, 1080), 2160, 0.01);
    EXPECT_NEAR(*PlaceComponent::AnchorX(AlignmentX::LEFT, 2400, 1080), 240, 0.01);
    EXPECT_EQ(*PlaceComponent::AnchorX(AlignmentX::RIGHT, 1920, 1080), 1920);
    EXPECT_EQ(*PlaceComponent::AnchorX(AlignmentX::LEFT, 1920, 1080), 0);
    EXPECT_EQ(*PlaceComponent::AnchorX(AlignmentX::CENTER, 1281, 720), 640) << "the half pixel is dropped";
    EXPECT_EQ(*PlaceComponent::AnchorY(AlignmentY::MIDDLE, 721), 360);
    EXPECT_FALSE(PlaceComponent::AnchorX(AlignmentX(7), 1280, 720));

    testing_support::TempAssets assets;
    engine::Engine engine(assets.Options());
    auto& cameraObject = engine::SceneObject::Create("Camera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.projection = engine::ProjectionKind::Orthographic;
    camera.orthographicSize = 384;
    cameraObject.transform().SetPosition({0, 0, -200});
    auto& button = engine::SceneObject::Create("Button");
    button.transform().SetPosition({1, 2, 3});
    auto& place = button.AddComponent<PlaceComponent>(); // places itself as it wakes
    EXPECT_EQ(place.GetOriginalPosition(), engine::Vec3(1, 2, 3));
    EXPECT_NEAR(button.transform().Position().x, -640 * 384 / 360.0, 1e-9);
    EXPECT_NEAR(button.transform().Position().y, 384, 1e-9);
    EXPECT_EQ(button.transform().Position().z, 3);
    place.alignmentX = AlignmentX::RIGHT;
    place.alignmentY = AlignmentY::LOWER;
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
    EXPECT_NEAR(engine::math::ToEuler(knot.transform().Rotation()).z, 0, 1e-9);
}

} // namespace
} // namespace game
