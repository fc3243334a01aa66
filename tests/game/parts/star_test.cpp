// Stars in real physics with the shipped template: a part that runs through one collects it, a stop
// shows it again as it was, and the run's registry counts stars but never gifts.
#include "../invention/invention_fixture.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "game/invention/game_event_manager.h"
#include "game/parts/goals/invention_star.h"
#include "game/parts/goals/star_controll.h"

namespace game {
namespace {

using engine::Vec3;

class StarTest : public InventionFixture {
protected:
    void SetUp() override {
        InventionFixture::SetUp();
        StarControll::ResetInventionStars();
    }
    InventionStar& PlaceStar(const Vec3& at) { return *Place("Parts/Star", at).GetComponent<InventionStar>(); }
    static bool Shows(const InventionStar& star) {
        return star.transform().Find("Art/Star/Body")->object().GetComponent<engine::Renderer>()->IsEnabled() &&
               star.transform().Find("_Collider")->object().GetComponent<engine::Collider>()->IsEnabled();
    }
    static bool LightIsOn(const InventionStar& star) {
        return star.transform().Find("__Light")->object().GetComponent<engine::Light>()->IsEnabled();
    }
};

TEST_F(StarTest, ABallFallingThroughCollectsTheStarOnceAndAStopShowsItAgain) {
    InventionStar& star = PlaceStar({0, 0, 0});
    InventionStar& other = PlaceStar({4, 0, 0});
    Place("Parts/BathingBall", {0, 2, 0});
    engine.RunFrame();
    EXPECT_EQ(star.transform().Find("_Collider")->object().Tag(), "Star");
    const engine::Quat placed = star.transform().Find("Art")->Rotation();

    InventionController::StartInvention();
    engine.RunSeconds(2);
    EXPECT_EQ(StarControll::GetCompletedStars(), 1);
    ASSERT_NE(StarControll::InventionStars(), nullptr);
    EXPECT_EQ(StarControll::InventionStars()->front().Get(), &star);
    EXPECT_FALSE(Shows(star));
    EXPECT_FALSE(LightIsOn(star));
    // The outline is the editor's and is left alone.
    EXPECT_TRUE(Shows(other));

    InventionController::StopInvention();
    EXPECT_TRUE(Shows(star));
    EXPECT_TRUE(LightIsOn(star));
    EXPECT_EQ(star.transform().Find("Art")->Rotation(), placed);
    // Between a stop and the next start the registry still holds the last run's stars, for the result.
    EXPECT_EQ(StarControll::GetCompletedStars(), 1);

    InventionController::StartInvention();
    EXPECT_EQ(StarControll::GetCompletedStars(), 0);
    engine.RunSeconds(2);
    EXPECT_EQ(StarControll::GetCompletedStars(), 1);
}

TEST_F(StarTest, ABallRestingInItWhileEditingCollectsItOnlyOnceTheRunStarts) {
    InventionStar& star = PlaceStar({0, 0, 0});
    Place("Parts/BathingBall", {0, 0, 0});
    engine.RunSeconds(1);
    EXPECT_EQ(StarControll::GetCompletedStars(), 0);
    EXPECT_TRUE(Shows(star));

    InventionController::StartInvention();
    engine.RunSeconds(0.2);
    EXPECT_EQ(StarControll::GetCompletedStars(), 1);
}

TEST_F(StarTest, ABeamCollectsOnlyTheStarOfThePartItHit) {
    InventionStar& star = PlaceStar({0, 0, 0});
    InventionPart& ball = Place("Parts/BathingBall", {5, 0, 0});
    engine.RunFrame();
    InventionPart* starPart = InventionController::GetInventionPart(star.object().GetHandle());
    ASSERT_NE(starPart, nullptr);

    GameEventManager::ThrowHitByLazerEvent(starPart, nullptr); // no run: nothing
    EXPECT_EQ(StarControll::GetCompletedStars(), 0);
    InventionController::StartInvention();
    GameEventManager::ThrowHitByFreezeBeamEvent(&ball, nullptr);
    EXPECT_EQ(StarControll::GetCompletedStars(), 0);
    GameEventManager::ThrowHitByLazerEvent(starPart, nullptr);
    GameEventManager::ThrowHitByFreezeBeamEvent(starPart, nullptr);
    EXPECT_EQ(StarControll::GetCompletedStars(), 1);
    EXPECT_FALSE(Shows(star));
}

TEST_F(StarTest, GiftsAreGoneBeforeTheFirstFrameAndNeverCounted) {
    InventionStar& star = PlaceStar({0, 0, 0});
    engine::SceneObject& gift = engine::SceneObject::Create("GiftBox", partsRoot ? &partsRoot->transform() : nullptr);
    InventionStar& giftStar = gift.AddComponent<InventionStar>();
    EXPECT_FALSE(giftStar.IsStar());
    EXPECT_TRUE(star.IsStar());

    // Added by hand before it starts: counted as no star, and the last gift is what DeleteGift removes.
    StarControll::AddStar(giftStar);
    StarControll::AddStar(star);
    StarControll::AddStar(star);
    EXPECT_EQ(StarControll::GetCompletedStars(), 1);
    EXPECT_EQ(StarControll::InventionStars()->size(), 2u);
    const engine::Ref<engine::SceneObject> giftRef = &gift;
    StarControll::DeleteGift();
    EXPECT_EQ(StarControll::InventionStars()->size(), 1u);
    StarControll::DeleteGift(); // no gift left: nothing
    EXPECT_EQ(StarControll::GetCompletedStars(), 1);
    engine.RunFrame();
    EXPECT_FALSE(giftRef);

    // A gift that starts removes itself at once.
    engine::SceneObject& second = engine::SceneObject::Create("AnotherGift");
    second.AddComponent<InventionStar>();
    const engine::Ref<engine::SceneObject> secondRef = &second;
    engine.RunFrame();
    EXPECT_FALSE(secondRef);
}

TEST_F(StarTest, ADestroyedStarEmptiesTheRegistry) {
    InventionStar& star = PlaceStar({0, 0, 0});
    engine.RunFrame();
    StarControll::AddStar(star);
    EXPECT_EQ(StarControll::GetCompletedStars(), 1);
    engine::SceneObject::Destroy(&star.object());
    engine.RunFrame();
    EXPECT_EQ(StarControll::GetCompletedStars(), 0);
}

} // namespace
} // namespace game
