// A hero's face with the shipped template: the eyes follow a part the player holds and, in a run, a
// moving part that comes near; the mouth smiles at a hero, gapes at a dangerous part, and holds its
// surprise while the hero is frozen.
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "game/heroes/eye_handler.h"
#include "game/heroes/hero_fire.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_part_capabilities.h"
#include "hero_fixture.h"

#include <cmath>

namespace game {
namespace {

using engine::Vec3;
using Mouth = EyeHandler::MouthState;

// Drives a hero's face through look events and a running invention, then reads the result twice:
// from the handler's own state and from the scene objects that are drawn. Face places the hero and
// keeps pointers to it and its EyeHandler. Each test then puts other parts around it, throws
// events or starts a run, and steps frames so that pupils and mouth sprites catch up. Target
// changes are checked straight after an event in places, while pupil positions and mouth frames
// are read after at least one frame.
constexpr const char* PUPIL = "Normal/Body/HeadPivot/Head/Face/Eyes/F0/_Neutral/EyeNormalLeft/Center/Pupil";

class Face : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        hero = &PlaceHero<HeroFire>("Parts/HeroFire", {0, -2.9, 0});
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use eyes
        // without checking it.
        ASSERT_NE(hero->Eyes(), nullptr);
        eyes = hero->Eyes();
    }
    // The position is relative to the Center object above the pupil, so it is the pupil's offset
    // within the eye, and its sign flips in meaning when the hero is mirrored.
    Vec3 Pupil() const { return hero->transform().Find(PUPIL)->LocalPosition(); }
    // Asks the sprite renderer rather than the handler, so a mouth state that did not reach the
    // screen is caught. Just the named frame is looked at; the others may be in any state.
    bool MouthShows(const char* frame) const {
        const engine::Transform* f =
            hero->transform().Find(std::string("Normal/Body/HeadPivot/Head/Face/Mouth/") + frame);
        return f->object().GetComponent<engine::SpriteRenderer>()->IsEnabled();
    }
    HeroFire* hero = nullptr;
    EyeHandler* eyes = nullptr;
};

TEST_F(Face, TheEyesFollowAHeldPartWithinFiveAndDriftOnceItIsLetGo) {
    InventionPart& ball = Place("Parts/BathingBall", {3, -2, 0});
    GameEventManager::ThrowLookAtEvent(&ball, -1); // what the tray raises when a finger picks a part up
    engine.RunFrames(2);
    EXPECT_EQ(eyes->Target(), &ball);
    EXPECT_NEAR(glm::length(engine::Vec2(Pupil())), eyes->eyeRadius, 1e-6) << "as far toward it as they go";
    EXPECT_GT(Pupil().x, 0.05) << "to the right, where the ball is";
    ball.transform().SetPosition({-3, -2.9, 0});
    engine.RunFrames(2);
    EXPECT_LT(Pupil().x, -0.05) << "following it";
    engine.RunSeconds(5);
    EXPECT_EQ(eyes->Target(), &ball) << "no time limit while held";

    ball.transform().SetPosition({-8, -2.9, 0});
    // This frame lets the eyes react to the ball's jump to 8 away, so that the step measured next
    // is one frame of drift alone.
    engine.RunFrame();
    const Vec3 before = Pupil();
    engine.RunFrame();
    EXPECT_LE(glm::length(Pupil() - before), EyeHandler::DRIFT_SPEED / 60 + 1e-9) << "too far: they drift";

    GameEventManager::ThrowStopLookingAtEvent(&ball);
    // No frame runs in between: letting go has to happen inside the event itself.
    EXPECT_EQ(eyes->Target(), nullptr);
}

TEST_F(Face, ItNeverLooksAtItsOwnPartNorTakesATargetWhileFrozen) {
    GameEventManager::ThrowLookAtEvent(&PartOf(*hero), -1);
    EXPECT_EQ(eyes->Target(), nullptr);
    InventionController::StartInvention();
    PartOf(*hero).Freeze();
    EXPECT_TRUE(eyes->IsFrozen());
    const Vec3 held = Pupil();
    InventionPart& ball = Place("Parts/BathingBall", {2, -2, 0});
    GameEventManager::ThrowLookAtEvent(&ball, -1);
    engine.RunSeconds(1);
    EXPECT_EQ(eyes->Target(), nullptr);
    EXPECT_EQ(Pupil(), held) << "the frozen face stands still";
    EXPECT_TRUE(MouthShows("F2")) << "agape";
    InventionController::StopInvention(); // thaws
    EXPECT_FALSE(eyes->IsFrozen());
    // The state is back to neutral at once on the thaw, but the sprite is checked a frame later.
    EXPECT_EQ(eyes->Mouth(), Mouth::Neutral);
    engine.RunFrame();
    EXPECT_TRUE(MouthShows("F0"));
}

TEST_F(Face, TheMouthSmilesAtAHeroGapesAtADangerousPartAndRestsForAPlainOne) {
    InventionPart& other = Place("Parts/HeroJump", {3, -2.9, 0});
    InventionPart& box = Place("Parts/CardboardBox", {-3, -3, 0});
    engine.RunFrame();
    struct Case {
        InventionPart* part;
        bool dangerous;
        Mouth mouth;
        const char* frame;
    };
    const Case cases[] = {
        {&other, false, Mouth::Smile, "F1"}, {&box, false, Mouth::Neutral, "F0"}, {&box, true, Mouth::Surprised, "F2"}};
    for (const Case& c : cases) {
        // The danger flag has to be set before the look event. The box comes up twice, first plain
        // and then dangerous, so the flag alone makes the difference between F0 and F2.
        c.part->GetInventionPartCapabilitys()->isConsideredDangerous = c.dangerous;
        GameEventManager::ThrowLookAtEvent(c.part, -1);
        engine.RunFrames(2);
        EXPECT_EQ(eyes->Mouth(), c.mouth) << c.part->object().Name();
        EXPECT_TRUE(MouthShows(c.frame)) << c.part->object().Name();
        // Letting go here starts the next case without a target left from this one.
        GameEventManager::ThrowStopLookingAtEvent(c.part);
    }
    other.transform().SetPosition({9, -2.9, 0});
    GameEventManager::ThrowLookAtEvent(&other, -1);
    engine.RunFrames(2);
    EXPECT_EQ(eyes->Mouth(), Mouth::Neutral) << "a hero far away gets no smile";
}

TEST_F(Face, AFlippedHeroMirrorsWhereItLooks) {
    InventionPart& ball = Place("Parts/BathingBall", {3, -2, 0});
    GameEventManager::ThrowLookAtEvent(&ball, -1);
    engine.RunFrames(2);
    const double unflipped = Pupil().x;
    PartOf(*hero).SetFlip(-1);
    engine.RunFrames(2);
    // Mirrored with the whole hero, the pupil's local x turns round and still points at the ball.
    EXPECT_NEAR(Pupil().x, -unflipped, 0.02);
    const engine::Transform* pupil = hero->transform().Find(PUPIL);
    const engine::Transform* center = pupil->Parent();
    // Compared in world space, because a negative local x under a mirrored parent lies to the
    // right in the world.
    EXPECT_GT(pupil->Position().x, center->Position().x);
}

TEST_F(Face, InARunItWatchesAMovingPartThatComesNearForTwoToThreeSeconds) {
    InventionPart& ball = Place("Parts/BathingBall", {5, 4, 0}); // out of its sight, 7.6 away
    engine.RunFrame();
    InventionController::StartInvention();
    ball.GetComponent<engine::Rigidbody>()->SetVelocity({-2.5, 0, 0});
    InventionPart* watched = nullptr;
    double since = 0, watchedFor = 0;
    // Runs until a watch has begun and ended, for 360 frames at most. A target first seen in frame
    // 90 and gone in frame 240 gives 4.0 - 1.5 = 2.5 s. If none is seen, watched stays null; if it
    // is not let go, watchedFor stays 0; either way a check below fails.
    for (int frame = 0; frame < 60 * 6 && watchedFor == 0; ++frame) {
        engine.RunFrame();
        if (!watched && eyes->Target()) {
            watched = eyes->Target();
            since = frame / 60.0;
        }
        if (watched && !eyes->Target()) watchedFor = frame / 60.0 - since;
    }
    EXPECT_EQ(watched, &ball);
    // The 0.05 s either side of two and three seconds is three frames of slack for sampling once a
    // frame.
    EXPECT_GE(watchedFor, 1.95);
    EXPECT_LE(watchedFor, 3.05);
}

} // namespace
} // namespace game
