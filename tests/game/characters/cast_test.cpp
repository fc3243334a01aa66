// The cast of level characters, each from its shipped template: it stands still, blinking, until a run
// starts, flinches with its own cry when it lands hard, cheers with its own sound when the goal is
// reached, and is still again after the stop.
#include "../invention/invention_fixture.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/characters/general_character.h"
#include "game/heroes/eye_handler.h"
#include "game/invention/game_event_manager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game {
namespace {

struct Member {
    const char* part;
    const char* hitSound;
    const char* happySound;   // null: it cheers without a sound
    bool heldInPlace = false; // it never falls: a ball dropped on it gives the knock
};

const Member CAST[] = {
    {"Parts/ObjectCharacterChef", SFX::chef_hit, SFX::chef_happy},
    {"Parts/ObjectCharacterThief", SFX::thief_hit, SFX::thief_happy},
    {"Parts/ObjectCharacterSleeper", SFX::sleeper_hit, SFX::sleeper_happy},
    {"Parts/ObjectCharacterReadingLady", "readingLady_hit", SFX::readingLady_happy},
    {"Parts/ObjectCharacterBaby", SFX::baby_hit, SFX::baby_happy},
    {"Parts/ObjectCharacterCat", SFX::cat_hit, SFX::cat_happy},
    {"Parts/ObjectCharacterFineDinerMan", SFX::fineDinerMan_hit, SFX::fineDinerMan_happy},
    {"Parts/ObjectCharacterCrocodile", SFX::crocodile_hit, SFX::crocodile_happy},
    {"Parts/ObjectCharacterCrocodileBaby", "crocodileBaby_hit", SFX::crocodileBaby_happy},
    {"Parts/ObjectCharacterPirate", SFX::pirate_hit, SFX::pirate_happy},
    {"Parts/ObjectCharacterBird", SFX::bird_hit, SFX::bird_happy},
    {"Parts/ObjectCharacterSkier", SFX::skier_hit, SFX::skier_happy},
    {"Parts/ObjectCharacterDragon", SFX::dragon_hit, SFX::dragon_happy},
    {"Parts/ObjectCharacterKnight", SFX::knight_hit, SFX::knight_happy},
    {"Parts/ObjectCharacterKnightHorse", SFX::knightHorse_hit, SFX::knightHorse_happy},
    {"Parts/ObjectCharacterKing", "king_hit", SFX::king_happy},
    {"Parts/ObjectCharacterDoor", "door_hit", SFX::door_happy},
    {"Parts/ObjectCharacterOldMan", SFX::oldMan_hit, SFX::oldMan_happy},
    {"Parts/ObjectCharacterHen", "hen_hit", SFX::hen_happy},
    {"Parts/Penguin", SFX::penguin_hit, SFX::penguin_happy},
    {"Parts/ConsequenceMonster", SFX::monster_hit, SFX::monster_happy, true},
    {"Parts/Snowman", "snowman_hit", SFX::snowman_happy, true},
    {"Parts/SnowmanHead", SFX::snowmanhead_hit, nullptr},
    {"Parts/ConsequenceLadyBasket", SFX::oldLady_hit, SFX::oldLady_happy, true},
    {"Parts/ConsequenceCrocodileNest", SFX::crocodile_hit, SFX::crocodile_happy, true},
    {"Parts/ConsequenceBirdEgg", SFX::bird_hit, SFX::bird_happy},
    {"Parts/ConsequenceBabyBall", SFX::baby_hit, SFX::baby_happy, true},
    {"Parts/ConsequenceChefPan", SFX::chef_hit, SFX::chef_happy, true},
    {"Parts/ConsequenceFineDinerManPlate", SFX::fineDinerMan_hit, SFX::fineDinerMan_happy, true},
    {"Parts/ConsequenceChefPot", SFX::chef_hit, SFX::chef_happy, true},
    {"Parts/ConsequenceChefBowl", SFX::chef_hit, SFX::chef_happy, true},
    {"Parts/ConsequenceOldManBarrow", SFX::oldMan_hit, SFX::oldMan_happy, true},
    {"Parts/ConsequenceHenNest", "hen_hit", SFX::hen_happy, true},
    {"Parts/ConsequenceCatBowl", SFX::cat_hit, SFX::cat_happy, true},
    {"Parts/ConsequenceDragonBowl", SFX::dragon_hit, SFX::dragon_happy},
    {"Parts/ConsequenceOldManToolbox", SFX::oldMan_hit, SFX::oldMan_happy, true},
    {"Parts/ConsequenceKingOrb", "king_hit", SFX::king_happy},
    {"Parts/ConsequenceKnightHorseApple", SFX::knightHorse_hit, SFX::knightHorse_happy},
    {"Parts/ConsequencePenguinFish", SFX::penguin_hit, SFX::penguin_happy, true},
    {"Parts/ConsequenceSkierSki", SFX::skier_hit, SFX::skier_happy, true},
};

class CastTest : public InventionFixture, public ::testing::WithParamInterface<Member> {
protected:
    void SetUp() override {
        InventionFixture::SetUp();
        engine::SceneObject::Create("SoundManager").AddComponent<SoundManager>();
        SoundManager::soundPlayed.Subscribe(partsRoot, [this](const std::string& name) { heard.push_back(name); });
    }
    bool Heard(const char* key) const { return std::find(heard.begin(), heard.end(), key) != heard.end(); }

    std::vector<std::string> heard;
};

TEST_P(CastTest, BlinksWhileItWaitsFlinchesWhenItLandsAndCheersAtTheGoal) {
    const Member& member = GetParam();
    // Dropped from a little above the ground, so that it lands hard soon after the start (or, if it is
    // held in place, something lands hard on it).
    InventionPart& part = Place(member.part, {0, 0, 0});
    engine::Transform& root = part.transform();
    engine::Transform* feet = root.Find("__SnapPoint");
    ASSERT_NE(feet, nullptr);
    root.SetPosition({0, -3.5 - feet->LocalPosition().y + 0.6, 0});
    if (member.heldInPlace) Place("Parts/BathingBall", root.Position() + engine::Vec3(0, 2.5, 0));
    auto* character = part.object().GetComponentInChildren<GeneralCharacter>();
    ASSERT_NE(character, nullptr);
    engine::Animator* animator = character->animatorOfCharacter.Get();
    ASSERT_NE(animator, nullptr);
    auto shows = [animator](const char* state) { return animator->GetCurrentState().IsName(state); };

    engine.RunFrames(10);
    EXPECT_TRUE(shows("Frozen"));
    engine::Transform* eyes = character->transform().Find("EyeHandler");
    ASSERT_NE(eyes, nullptr) << "no face";
    EXPECT_TRUE(eyes->object().GetComponent<EyeHandler>()->IsInitialized());
    EXPECT_NE(character->faceTransform->transform().Find("Eyes/F0/_Neutral/EyeNormalLeft/Center/Pupil"), nullptr);
    // Its face is alive while it waits for the run: it blinks every 2 to 4 s (unless it is hidden, as the
    // face of the head that a headless snowman has yet to get).
    engine::Transform* shut = character->faceTransform->transform().Find("Eyes/F1"); // the eyes' blink frame
    ASSERT_NE(shut, nullptr);
    const auto* lid = shut->object().GetComponentInChildren<engine::Renderer>(true);
    ASSERT_NE(lid, nullptr);
    bool blinked = false;
    for (int frame = 0; frame < 300 && !blinked; ++frame) {
        engine.RunFrame();
        blinked = lid->IsEnabled();
    }
    EXPECT_EQ(blinked, character->faceTransform->IsActiveInHierarchy());

    InventionController::StartInvention();
    bool flinched = false;
    for (int frame = 0; frame < 60 && !flinched; ++frame) {
        engine.RunFrame();
        flinched = shows("Hit");
    }
    EXPECT_TRUE(flinched);
    EXPECT_TRUE(Heard(member.hitSound)) << member.hitSound;
    engine.RunFrames(60);
    EXPECT_TRUE(shows("IdleLoop"));

    heard.clear();
    GameEventManager::ThrowGoalAchivedEvent(nullptr);
    engine.RunFrames(100); // the slowest cheer comes 1.337 s late
    EXPECT_TRUE(shows("Happy"));
    if (member.happySound) {
        EXPECT_TRUE(Heard(member.happySound)) << member.happySound;
    } else {
        EXPECT_TRUE(heard.empty());
    }

    InventionController::StopInvention();
    engine.RunFrames(2);
    EXPECT_TRUE(shows("Frozen"));
    if (member.happySound) { EXPECT_FALSE(SoundManager::Instance()->IsPlayingThisSound(member.happySound)); }
}

class CastOnTheGround : public CastTest {};

TEST_F(CastOnTheGround, StandingOnTheGroundAtTheStartIsNoKnock) {
    // The ones that stand still on their feet; the long ones (crocodile, dragon, horse, hen, penguin) still
    // rock on their outlines after the start and meet the ground anew.
    for (const char* name : {"Parts/ObjectCharacterChef", "Parts/ObjectCharacterCat", "Parts/ObjectCharacterThief",
                             "Parts/ObjectCharacterBaby"}) {
        SCOPED_TRACE(name);
        const Member& member = *std::find_if(std::begin(CAST), std::end(CAST),
                                             [&](const Member& m) { return std::string_view(m.part) == name; });
        InventionPart& part = Place(member.part, {0, 0, 0});
        engine::Transform& root = part.transform();
        const engine::Transform* feet = root.Find("__SnapPoint");
        ASSERT_NE(feet, nullptr);
        root.SetPosition({0, -3.5 - feet->LocalPosition().y + 0.01, 0}); // its feet on the ground
        auto* character = part.object().GetComponentInChildren<GeneralCharacter>();
        ASSERT_NE(character, nullptr);
        engine.RunFrames(10);
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run);
            heard.clear();
            InventionController::StartInvention();
            engine.RunSeconds(1);
            EXPECT_FALSE(Heard(member.hitSound)) << "it cried at the start without being knocked";
            InventionController::StopInvention();
            engine.RunFrames(2);
        }
        engine::SceneObject::Destroy(&part.object());
        engine.RunFrames(2);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCharacter, CastTest, ::testing::ValuesIn(CAST), [](const auto& info) {
    std::string name = info.param.part;
    return name.substr(name.rfind('/') + 1);
});

} // namespace
} // namespace game
