// Dimming planes: stacked by fades from nothing, taken from the top by the others, gone once faded out.
#include "game/screens/fade_master.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/screens/fade_master_fade_plane.h"
#include "screens_fixture.h"

#include <gtest/gtest.h>

using namespace game;
using engine::SceneObject;

namespace {

// Fades are run on FadeMaster's stack of planes, and the opacity of a plane is read from its
// material. A fade that starts at 0 puts a new plane on the stack, while one that starts higher
// takes the topmost plane that isn't fading. A plane that reaches 0 leaves the stack, and one that
// ends above 0 stays for later fades. Fades advance with the game's frames, so the tests run a
// little longer than a fade lasts before they look at its end.
class FadeMasterTest : public testing_support::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        AddMainCamera();
        popup = &SceneObject::Create("Popup");
        popup->transform().SetPosition({0, 0, -190});
    }
    static float Alpha(const FadeMasterFadePlane* plane) {
        return plane->GetComponent<engine::MeshRenderer>()->sharedMaterial->color.a;
    }
    // The arguments are the opacity at the start and at the end, the seconds between, what the
    // plane is placed behind, the completion and the sorting order.
    FadeMasterFadePlane* DimIn() { return FadeMaster::Fade(0, 0.65f, 0.5f, popup->transform(), nullptr, 0); }
    FadeMasterFadePlane* DimOut(std::function<void()> done = nullptr) {
        return FadeMaster::Fade(0.65f, 0, 0.5f, popup->transform(), std::move(done), 0);
    }

    SceneObject* popup = nullptr;
};

TEST_F(FadeMasterTest, NothingIsAPlaneBeforeTheFirstFade) {
    // Asking must work before any plane exists, and for a null object as well.
    EXPECT_FALSE(FadeMaster::IsFadePlane(popup));
    EXPECT_FALSE(FadeMaster::IsFadePlane(nullptr));
    EXPECT_FALSE(FadeMaster::FadePlaneIsActive());
    EXPECT_TRUE(FadeMaster::FadePlanes().empty());
}

TEST_F(FadeMasterTest, StackedPlanesCloseFromTheTopAndLeaveTheFirstDimmed) {
    FadeMasterFadePlane* first = DimIn();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->object().Name(), "FadePlane");
    EXPECT_NEAR(first->transform().Position().z, -189.9, 1e-6); // just behind the popup
    EXPECT_TRUE(first->isFading);
    EXPECT_TRUE(FadeMaster::IsFadePlane(&first->object()));
    EXPECT_TRUE(FadeMaster::FadePlaneIsActive());
    // It covers the whole view with room to spare.
    const engine::Bounds covered = first->GetComponent<engine::MeshRenderer>()->WorldBounds();
    EXPECT_LT(covered.min.x, -683 * 2);
    EXPECT_GT(covered.max.y, 384 * 2);

    Game().RunSeconds(0.6);
    EXPECT_FALSE(first->isFading);
    EXPECT_FLOAT_EQ(Alpha(first), 0.65f);

    FadeMasterFadePlane* second = DimIn(); // from nothing: always a new plane, on top
    EXPECT_NE(second, first);
    Game().RunSeconds(0.6);
    ASSERT_EQ(FadeMaster::FadePlanes().size(), 2u);

    EXPECT_EQ(DimOut(), second);
    // At 0.3 of 0.5 seconds the fade is under way. Only the bounds are checked, so the test
    // doesn't depend on the curve of the fade.
    Game().RunSeconds(0.3);
    EXPECT_LT(Alpha(second), 0.65f);
    EXPECT_GT(Alpha(second), 0);
    // Now 0.6 seconds have passed and the second plane has left the stack, so from here on only
    // the first is looked at.
    Game().RunSeconds(0.3);
    ASSERT_EQ(FadeMaster::FadePlanes().size(), 1u);
    EXPECT_EQ(FadeMaster::FadePlanes().front().Get(), first);
    EXPECT_FLOAT_EQ(Alpha(first), 0.65f);
}

TEST_F(FadeMasterTest, AFadeOutWhileTheTopStillFadesInTakesTheIdleOneBelowOrNone) {
    FadeMasterFadePlane* first = DimIn();
    int done = 0;
    // The only plane is still fading in: nothing to take, so the completion comes at once.
    EXPECT_EQ(DimOut([&] { ++done; }), nullptr);
    EXPECT_EQ(done, 1);
    Game().RunSeconds(0.6);
    EXPECT_FLOAT_EQ(Alpha(first), 0.65f); // the dim stays

    FadeMasterFadePlane* second = DimIn();
    // The choice goes by which plane is idle, not by who made it: the second has just begun to
    // fade in, so the first is taken although it lies below.
    EXPECT_EQ(DimOut([&] { ++done; }), first); // the idle one below, not the caller's
    Game().RunSeconds(0.6);
    // The count was 1 from the immediate completion above, so 2 means that this one ran exactly
    // once.
    EXPECT_EQ(done, 2);
    EXPECT_EQ(FadeMaster::FadePlanes().size(), 1u);
    EXPECT_EQ(FadeMaster::FadePlanes().front().Get(), second);
}

TEST_F(FadeMasterTest, APlaneFadedOutByItsHolderLeavesTheStackAndAReusedOneTakesTheNewOrder) {
    // This overload takes a distance in place of a transform: 5.99 puts the plane at z -194.01,
    // which is -200 + 5.99.
    FadeMasterFadePlane* plane = FadeMaster::Fade(0, 0.65f, 0.5f, 5.99f, nullptr, 5005);
    EXPECT_NEAR(plane->transform().Position().z, -194.01, 1e-5);
    EXPECT_EQ(plane->GetComponent<engine::MeshRenderer>()->sortingOrder, 5005);
    Game().RunSeconds(0.6);
    // The start isn't 0, so the idle plane is used again, and its sorting order changes from 5005
    // to the 7 of this call.
    EXPECT_EQ(FadeMaster::Fade(0.65f, 0.3f, 0.1f, popup->transform(), nullptr, 7), plane);
    EXPECT_EQ(plane->GetComponent<engine::MeshRenderer>()->sortingOrder, 7);
    Game().RunSeconds(0.2);
    EXPECT_FLOAT_EQ(Alpha(plane), 0.3f);

    bool done = false;
    // The fade is started on the plane itself, not through FadeMaster, and the stack must still
    // let go of the plane when it reaches 0.
    plane->Fade(0.3f, 0, 0.2f, [&] { done = true; });
    Game().RunSeconds(0.3);
    EXPECT_TRUE(done);
    EXPECT_TRUE(FadeMaster::FadePlanes().empty());
    EXPECT_EQ(SceneObject::Find("FadePlane"), nullptr);
}

TEST_F(FadeMasterTest, APlaneGoneWithItsSceneNeverCompletesItsFade) {
    bool done = false;
    FadeMaster::Fade(
        0, 0.65f, 0.5f, popup->transform(), [&] { done = true; }, 0);
    // The scene goes while the fade is still running. The completion must not run afterwards, and
    // the stack must not keep an entry for the plane that went with it.
    Game().world().DestroyScene();
    Game().RunSeconds(0.6);
    EXPECT_FALSE(done);
    EXPECT_TRUE(FadeMaster::FadePlanes().empty());
    EXPECT_FALSE(FadeMaster::FadePlaneIsActive());
}

} // namespace
