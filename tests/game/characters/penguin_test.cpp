// The penguin, a level character in real physics: dropped from high up it flails once it has been in the
// air for 0.7 s, flinches when it lands, and tipped past 30 degrees it lies down, sliding with a squeak;
// set upright it stands again.
#include "../invention/invention_fixture.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/characters/general_character.h"

#include <string>

namespace game {
namespace {

class PenguinTest : public InventionFixture {
protected:
    void SetUp() override {
        InventionFixture::SetUp();
        engine::SceneObject::Create("SoundManager").AddComponent<SoundManager>();
        soundSubscription = SoundManager::soundPlayed.Subscribe([this](const std::string& name) {
            if (name == SFX::penguin_slide) ++slides;
        });
        penguin = &Place("Parts/Penguin", {0, 2, 0});
        character = penguin->GetComponentInChildren<GeneralCharacter>();
        animator = penguin->transform().Find("Normal/Art")->object().GetComponent<engine::Animator>();
        ASSERT_TRUE(character && animator);
        engine.RunFrames(2);
    }
    void TearDown() override {
        SoundManager::soundPlayed.Unsubscribe(soundSubscription);
        InventionFixture::TearDown();
    }
    bool Shows(const char* state) const { return animator->GetCurrentState().IsName(state); }

    InventionPart* penguin = nullptr;
    GeneralCharacter* character = nullptr;
    engine::Animator* animator = nullptr;
    engine::SubscriptionId soundSubscription = 0;
    int slides = 0;
};

TEST_F(PenguinTest, ItFlailsAfterBeingInTheAirAFlinchesWhenItLandsAndLiesDownWhenTipped) {
    InventionController::StartInvention();
    // Falling 5.5 units takes about 1.06 s: it flails from 0.7 s on, before it lands.
    int flailFrame = -1, landFrame = -1;
    for (int frame = 0; frame < 150 && landFrame < 0; ++frame) {
        engine.RunFrame();
        if (flailFrame < 0 && animator->GetBool("InAir")) flailFrame = frame;
        if (flailFrame >= 0 && Shows("Hit")) landFrame = frame;
    }
    ASSERT_GE(flailFrame, 0);
    EXPECT_NEAR(flailFrame / 60.0, 0.7, 0.05);
    ASSERT_GT(landFrame, flailFrame) << "it flinches as it lands";
    EXPECT_FALSE(animator->GetBool("InAir"));
    engine.RunFrames(60);
    EXPECT_TRUE(Shows("IdleLoop"));
    EXPECT_FALSE(character->IsLyingDown());

    // Tipped to 45 degrees, it lies down (once, with one squeak of sliding); set upright it stands again.
    penguin->transform().SetEuler({0, 0, 45});
    engine.RunFrame();
    EXPECT_TRUE(character->IsLyingDown());
    EXPECT_TRUE(animator->GetBool("Lying"));
    engine.RunFrames(3);
    EXPECT_EQ(slides, 1);
    penguin->transform().SetEuler({0, 0, 0});
    engine.RunFrame();
    EXPECT_FALSE(animator->GetBool("Lying"));
    EXPECT_FALSE(character->IsLyingDown());
}

} // namespace
} // namespace game
