// The cannon on the real solver with the shipped part: lit, it fires an iron ball 2 s later at 20 units/s,
// lights again only 4 s after it was lit, shoves what blocks its mouth, spends its fuse after the run's
// 15th ball, and hisses only while its own fuse burns. The stop leaves no ball and no sound.
#include "../../invention/invention_fixture.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/invention/game_event_manager.h"
#include "game/parts/launchers/cannon.h"

namespace game {
namespace {

using engine::Vec3;

// Cannons are lit by a thrown fire event or a candle, and the shot is followed through the balls
// in the level, the run's ball counter and the sounds. A firing lasts 4 s from the lighting, with
// the shot at 2 s, and further fire is ignored meanwhile; waits such as 1.9, 2.1 and 4.1 s fall
// just before or after these moments. Balls() shows what is in the level now, the counter what the
// run has fired so far.
class CannonRun : public InventionFixture {
protected:
    void SetUp() override {
        InventionFixture::SetUp();
        // The sound manager exists, and has had a frame, before a cannon that needs it for its
        // hiss is placed.
        sounds = &engine::SceneObject::Create("Sounds").AddComponent<SoundManager>();
        engine.RunFrame();
    }

    Cannon& PlaceCannon(const Vec3& at, bool flipped = false) {
        InventionPart& part = Place("Parts/Cannon", at);
        // Flipped before the frame runs, so the cannon already faces left when its first frame
        // comes.
        if (flipped) part.SetFlip(-1);
        engine.RunFrame();
        // The Cannon sits on an object below the placed part, so a test that needs the part has to
        // go up to the parent.
        Cannon* cannon = part.GetComponentInChildren<Cannon>();
        // EXPECT and not ASSERT, because gtest's ASSERT can be used only in functions that return
        // void.
        EXPECT_NE(cannon, nullptr);
        return *cannon;
    }
    /// What catches fire: a piece of the cannon, as a flame or a blast names it.
    static void Light(Cannon& cannon) {
        // The cannon has to recognise a piece deep inside it as its own. The message goes out at
        // once, with no flame laid and no frame run.
        GameEventManager::ThrowIgniteFireEvent(&cannon.transform().Find("Normal/Carriage")->object().transform(),
                                               IgnitionType::fire);
    }
    static std::vector<InventionPart*> Balls() {
        std::vector<InventionPart*> balls;
        // A search by exact name among the direct children, so a metal ball laid by a test would
        // be counted as well. The pointers are good until the stop takes the balls away.
        for (engine::Transform* child : InventionController::inventionPartsParent()->Children())
            if (child->object().Name() == "MetalBall") balls.push_back(child->object().GetComponent<InventionPart>());
        return balls;
    }

    SoundManager* sounds = nullptr;
};

TEST_F(CannonRun, LitItFiresABallTwoSecondsLaterAtTwentyUnitsASecondAlongItsBarrel) {
    for (const bool flipped : {false, true}) {
        SCOPED_TRACE(flipped ? "flipped" : "normal");
        Cannon& cannon = PlaceCannon({0, -2.94, 0}, flipped);
        InventionController::StartInvention();
        Light(cannon);
        EXPECT_TRUE(cannon.IsTriggering());
        EXPECT_TRUE(sounds->IsPlayingThisSound(SFX::fuse));
        // 1.9 s and then 0.2 s more place the shot at 2 s between two checks.
        engine.RunSeconds(1.9);
        EXPECT_TRUE(Balls().empty()) << "the fuse still burns";
        engine.RunSeconds(0.2);
        // ASSERT, since front() on an empty vector is undefined.
        ASSERT_EQ(Balls().size(), 1u);
        InventionPart& ball = *Balls().front();
        EXPECT_EQ(ball.type, InventionPartType::spawned);
        EXPECT_EQ(InventionController::currentAmountOfCannonBalls, 1);
        const Vec3 v = ball.GetComponent<engine::Rigidbody>()->Velocity();
        // 6000 N on 2.4 kg gives 20 units/s in a step of 0.008 s (6000 * 0.008 / 2.4), so the
        // speed depends on the length of the physics step.
        EXPECT_NEAR(glm::length(v), 20, 0.6) << "6000 N for one step on 2.4 kg, less what gravity took since";
        EXPECT_GT(v.y, 5) << "the barrel points up";
        // The barrel points to +x unflipped and to -x flipped; the factor makes the speed out of
        // the mouth positive for both.
        EXPECT_GT(v.x * (flipped ? -1 : 1), 15) << "and out of its mouth";
        // The smoke faces out of the mouth: turned round for the cannon that points right.
        engine::Transform* burst = cannon.GetMouthTransform()->Find("CannonBurst(Clone)");
        ASSERT_NE(burst, nullptr);
        EXPECT_NEAR(burst->LocalEuler().z, flipped ? 0 : 180, 1e-6);

        InventionController::StopInvention();
        engine.RunFrame();
        EXPECT_TRUE(Balls().empty()) << "the stop takes the balls away";
        EXPECT_FALSE(cannon.IsTriggering());
        EXPECT_FALSE(sounds->IsPlayingThisSound(SFX::fuse));
        // The second pass lays its cannon on the same spot, so the first has to go, and a frame
        // passes before the next is laid.
        for (engine::Transform* child : InventionController::inventionPartsParent()->Children())
            engine::SceneObject::Destroy(&child->object());
        engine.RunFrame();
    }
}

TEST_F(CannonRun, OneCandleBetweenTwoCannonsLightsBothAndTheStopLeavesNoBallAndNoHiss) {
    // Back to back, the candle between their carriages: each fires away from it.
    Cannon& left = PlaceCannon({-0.9, -2.94, 0}, true);
    Cannon& right = PlaceCannon({0.9, -2.94, 0});
    Place("Parts/CandleLit", {0, -3.13, 0});
    engine.RunFrame();
    InventionController::StartInvention();
    engine.RunSeconds(2.1);
    EXPECT_EQ(Balls().size(), 2u) << "both fire 2 s after the start";
    engine.RunSeconds(4);
    // Lit at 0 s and again at 4 s, the two cannons fire at 2 s and at 6 s: 2 * 2 = 4 balls by now,
    // 6.1 s into the run.
    EXPECT_EQ(InventionController::currentAmountOfCannonBalls, 4) << "and again 4 s later, while the candle burns";
    // The shot at 6 s does not end the firing, which goes on until 8 s.
    EXPECT_TRUE(left.IsTriggering() && right.IsTriggering());
    InventionController::StopInvention();
    engine.RunFrame();
    EXPECT_TRUE(Balls().empty());
    EXPECT_FALSE(sounds->IsPlayingThisSound(SFX::fuse));
}

TEST_F(CannonRun, FireKeptOnItGivesOneShotEveryFourSeconds) {
    Cannon& cannon = PlaceCannon({0, -2.94, 0});
    InventionController::StartInvention();
    std::vector<double> shots;
    for (int frame = 1; frame <= 60 * 11; ++frame) {
        // Fire comes on each frame, but it takes hold at 0, 4 and 8 s, which gives shots at 2, 6
        // and 10 s. The next would come at 14 s, after the 11 s of the loop.
        Light(cannon);
        // A shot shows as a rise of the counter over one frame, so it is read just before the
        // frame and again after it.
        const size_t before = size_t(InventionController::currentAmountOfCannonBalls);
        engine.RunFrame();
        if (size_t(InventionController::currentAmountOfCannonBalls) > before) shots.push_back(frame / 60.0);
    }
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_NEAR(shots[0], 2, 0.05);
    EXPECT_NEAR(shots[1], 6, 0.05);
    EXPECT_NEAR(shots[2], 10, 0.05);
}

TEST_F(CannonRun, TwoCannonsLitApartEachFadeOnlyTheirOwnFuse) {
    Cannon& first = PlaceCannon({-3, -2.94, 0});
    Cannon& second = PlaceCannon({3, -2.94, 0});
    InventionController::StartInvention();
    Light(first);
    engine.RunSeconds(1);
    Light(second);
    // Now 2.5 s in: the first cannon fired at 2 s and the second is due at 3 s. The check asks
    // whether a fuse is heard at all, so fading the first hiss must not silence the second.
    engine.RunSeconds(1.5); // the first has fired and faded its hiss; the second still burns
    ASSERT_TRUE(sounds->IsPlayingThisSound(SFX::fuse)) << "the second cannon's fuse hisses on";
    // This brings the time to 3.5 s, half a second after the second shot, by when its hiss must
    // have faded too.
    engine.RunSeconds(1);
    EXPECT_FALSE(sounds->IsPlayingThisSound(SFX::fuse)) << "and fades after its own shot: no hiss is left";
    EXPECT_EQ(InventionController::currentAmountOfCannonBalls, 2);

    // Lit together, both fade: nothing leaks into the pool.
    InventionController::StopInvention();
    engine.RunFrame();
    // Counted with no run going, as a base: sounds other than the fuses may be playing, so the
    // count has to come back to this number and not to 0.
    const size_t idle = sounds->PlayingCount();
    InventionController::StartInvention();
    // The first cannon was lit 3.5 s before the stop, less than its 4 s, and yet it takes fire
    // again at once: the stop clears the wait.
    Light(first);
    Light(second);
    engine.RunSeconds(2.6);
    EXPECT_FALSE(sounds->IsPlayingThisSound(SFX::fuse));
    EXPECT_EQ(sounds->PlayingCount(), idle);
}

TEST_F(CannonRun, AThingInTheMouthIsShovedWithHalfAShotAndNoBallIsMade) {
    Cannon& cannon = PlaceCannon({0, -2.94, 0});
    // Laid 0.6 from the mouth along the barrel, where a ball would come out.
    InventionPart& box =
        Place("Parts/MetalBox", cannon.GetMouthTransform()->Position() + cannon.GetPointingDirection() * 0.6);
    engine.RunFrame();
    InventionController::StartInvention();
    Light(cannon);
    engine.RunSeconds(2.1);
    EXPECT_TRUE(Balls().empty());
    // A shove makes no ball, so it uses up none of the run's count.
    EXPECT_EQ(InventionController::currentAmountOfCannonBalls, 0);
    EXPECT_GT(box.GetComponent<engine::Rigidbody>()->Velocity().x, 1) << "the box is pushed away";
}

TEST_F(CannonRun, TheRunsFifteenthBallIsFollowedByOneLastShotOfEachCannonThenSilence) {
    Cannon& cannon = PlaceCannon({0, -2.94, 0});
    InventionController::StartInvention();
    // Set after the start, because a new run counts from 0 again. At 14, the next ball is the
    // fifteenth.
    InventionController::currentAmountOfCannonBalls = 14;
    struct Shot {
        int ballsAfter;
        bool lastShot;
        bool fuseSpent;
    };
    // The first lighting takes the count from 14 to 15 and leaves the fuse whole. At 15 the cannon
    // has one shot more, which makes 16, sets lastShot and burns the fuse up. The third lighting
    // changes nothing.
    for (const Shot expected : {Shot{15, false, false}, Shot{16, true, true}, Shot{16, true, true}}) {
        SCOPED_TRACE(expected.ballsAfter);
        Light(cannon);
        // Past the 4 s of a firing, so that the next lighting in the loop is not ignored for
        // coming too early.
        engine.RunSeconds(4.1);
        EXPECT_EQ(InventionController::currentAmountOfCannonBalls, expected.ballsAfter);
        EXPECT_EQ(cannon.lastShot, expected.lastShot);
        EXPECT_EQ(cannon.Fuse()->transform().Find("BurntFuse")->object().IsActiveSelf(), expected.fuseSpent);
    }
    InventionController::StopInvention();
    engine.RunFrame();
    // Both marks are gone after the stop; if lastShot stayed set, the cannon would be silent in
    // the next run.
    EXPECT_FALSE(cannon.lastShot);
    EXPECT_FALSE(cannon.Fuse()->transform().Find("BurntFuse")->object().IsActiveSelf()) << "a fresh fuse";
}

TEST_F(CannonRun, OnlyARunsIgnitionOrALaserOnItsFlammableBarrelFiresIt) {
    Cannon& cannon = PlaceCannon({0, -2.94, 0});
    // Laser events name the part, which is on the parent of the object that carries the Cannon.
    InventionPart& part = *cannon.object().Parent()->GetComponent<InventionPart>();
    engine::Collider* barrel =
        cannon.transform().Find("Normal/CenterpiecePivot")->object().GetComponent<engine::Collider>();
    engine::Collider* carriage = cannon.transform().Find("Normal/Carriage")->object().GetComponent<engine::Collider>();
    // Lit outside a run, the fuse burns down and nothing comes out.
    Light(cannon);
    // The wait also lets this firing run out; otherwise the cannon would still be triggering when
    // the laser hits the carriage, and that check would fail.
    engine.RunSeconds(4.1);
    EXPECT_TRUE(Balls().empty());

    InventionController::StartInvention();
    GameEventManager::ThrowHitByLazerEvent(&part, carriage);
    EXPECT_FALSE(cannon.IsTriggering()) << "the wooden carriage does not burn";
    GameEventManager::ThrowHitByLazerEvent(&part, barrel);
    EXPECT_TRUE(cannon.IsTriggering());
    // Being lit costs one hit point, which comes back once the firing is over.
    EXPECT_EQ(cannon.HitPoints(), cannon.maxHitPoints - 1);
    engine.RunSeconds(4.1);
    EXPECT_EQ(Balls().size(), 1u);
    EXPECT_EQ(cannon.HitPoints(), cannon.maxHitPoints) << "restored after the firing";

    // The last firing has ended by now, so IsTriggering would turn true if the fire took hold;
    // with the cannon out of play it stays false.
    part.RemoveObject(false);
    Light(cannon);
    EXPECT_FALSE(cannon.IsTriggering()) << "a cannon out of play ignores fire";
}

} // namespace
} // namespace game
