// A level character with the shipped old lady: she cheers with her laugh when the goal is reached (and,
// when told so, only for her own part), flinches once at a hard knock, and is still again after a stop.
#include "../invention/invention_fixture.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/characters/general_character.h"
#include "game/invention/game_event_manager.h"

namespace game {
namespace {

class GeneralCharacterTest : public InventionFixture {
protected:
    void SetUp() override {
        InventionFixture::SetUp();
        engine::SceneObject& sound = engine::SceneObject::Create("SoundManager");
        sound.AddComponent<SoundManager>();
        lady = &Place("Parts/ConsequenceLadyBasket", {0, -2.21, 0});
        character = lady->GetComponent<GeneralCharacter>();
        ASSERT_NE(character, nullptr);
        animator = lady->transform().Find("Art")->object().GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
    }
    bool Shows(const char* state) const { return animator->GetCurrentState().IsName(state); }
    bool Plays(const char* key) const { return SoundManager::Instance()->IsPlayingThisSound(key); }

    InventionPart* lady = nullptr;
    GeneralCharacter* character = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(GeneralCharacterTest, SheLaughsWhenTheGoalIsReachedAndIsStillAgainAfterTheStop) {
    engine.RunFrames(2);
    EXPECT_TRUE(Shows("Frozen"));
    InventionController::StartInvention();
    engine.RunFrames(2);
    EXPECT_TRUE(Shows("IdleLoop"));

    GameEventManager::ThrowGoalAchivedEvent(nullptr);
    engine.RunFrames(2);
    EXPECT_TRUE(animator->GetBool("Happy"));
    EXPECT_TRUE(Shows("Happy"));
    EXPECT_TRUE(Plays(SFX::oldLady_happy));
    EXPECT_TRUE(lady->transform().Find("Art/LadyBasket/HappyFace")->object().IsActiveSelf());

    InventionController::StopInvention();
    engine.RunFrames(2);
    EXPECT_FALSE(animator->GetBool("Happy"));
    EXPECT_TRUE(Shows("Frozen"));
    EXPECT_FALSE(Plays(SFX::oldLady_happy));
    EXPECT_FALSE(lady->transform().Find("Art/LadyBasket/HappyFace")->object().IsActiveSelf());
}

TEST_F(GeneralCharacterTest, OnlyForHerOwnPartWhenSoTold) {
    character->onlyBeHappyIfIAmTheCause = true;
    InventionPart& ball = Place("Parts/BathingBall", {6, -3, 0});
    engine.RunFrames(2);
    InventionController::StartInvention();
    GameEventManager::ThrowGoalAchivedEvent(&ball);
    EXPECT_FALSE(animator->GetBool("Happy"));
    GameEventManager::ThrowGoalAchivedEvent(lady);
    EXPECT_TRUE(animator->GetBool("Happy"));
}

TEST_F(GeneralCharacterTest, AHardKnockMakesHerFlinchOnceAndABallRestingOnHerDoesNotAgain) {
    // A ball dropped from high above lands on her shoulder, fast, and stays against her.
    Place("Parts/BathingBall", {0.7, 4, 0});
    engine.RunFrames(2);
    InventionController::StartInvention();
    int hits = 0;
    bool wasHit = false;
    for (int frame = 0; frame < 240; ++frame) {
        engine.RunFrame();
        const bool hit = Shows("Hit");
        if (hit && !wasHit) ++hits;
        wasHit = hit;
    }
    EXPECT_EQ(hits, 1);
}

} // namespace
} // namespace game
