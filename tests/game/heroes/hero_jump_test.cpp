// The jumping hero in real physics with its shipped template: it hops by itself every 0.6 s, turns to
// the way it moves, spins a part held in place that it jumps off, and comes back as it was at the stop.
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/heroes/hero_jump.h"
#include "game/invention/game_event_manager.h"
#include "hero_fixture.h"

namespace game {
namespace {

using engine::Vec3;

class JumpHero : public HeroFixture {
protected:
    engine::Rigidbody& Body(HeroJump& hero) { return *hero.GetComponent<engine::Rigidbody>(); }
    /// The frames (from the run's start) in which the hero took off, over `seconds`.
    std::vector<int> TakeOffs(HeroJump& hero, double seconds) {
        std::vector<int> frames;
        double lastVy = 0;
        for (int frame = 1; frame <= int(seconds * 60); ++frame) {
            engine.RunFrame();
            const double vy = Body(hero).Velocity().y;
            // Counts the upward crossing of 5, not each fast frame. A hop starts at about 5.53 and
            // gravity takes 0.16 a frame, so the speed stays above 5 for a few frames that belong
            // to one take-off.
            if (vy > 5 && lastVy < 5) frames.push_back(frame);
            lastVy = vy;
        }
        return frames;
    }
};

TEST_F(JumpHero, OnTheGroundItHopsEvery0point6SecondsWithNoOneSettingItOff) {
    HeroJump& hero = PlaceHero<HeroJump>("Parts/HeroJump", {0, -2.9, 0});
    InventionController::StartInvention();
    const std::vector<int> hops = TakeOffs(hero, 4);
    // A guard for the indexing below. With about 68 frames to a hop, a first one at frame 5 is
    // followed by 73, 141 and 209, all within the 240 frames.
    ASSERT_GE(hops.size(), 3u);
    EXPECT_LE(hops[0], 5) << "the first touch of a run jumps at once";
    for (size_t i = 1; i < hops.size(); ++i) {
        // A hop lasts 2 * 5.5337 / 9.81 = 1.13 s in the air, longer than the pause.
        EXPECT_NEAR((hops[i] - hops[i - 1]) / 60.0, 1.13, 0.1);
    }
    EXPECT_NEAR(hero.transform().Position().x, 0, 1e-6) << "straight up";
}

TEST_F(JumpHero, ItTurnsToTheWayItMovesAndTheStopTurnsItBack) {
    HeroJump& hero = PlaceHero<HeroJump>("Parts/HeroJump", {0, -2.0, 0});
    InventionController::StartInvention();
    engine.RunFrame();
    Body(hero).SetVelocity({-6, 0, 0}); // thrown left: the landing's friction takes some of that
    engine.RunSeconds(0.7);
    EXPECT_LT(hero.transform().LocalScale().x, 0) << "it faces left, the way it goes";
    // Turning mirrors the scale and leaves the part's flip flag alone, so the two must be checked
    // apart.
    EXPECT_FALSE(PartOf(hero).isFlipped) << "as a toy turning, not a part the player turned";
    InventionController::StopInvention();
    EXPECT_GT(hero.transform().LocalScale().x, 0);
    EXPECT_EQ(hero.JumpTimer(), 0);
}

// The counterpart of the throw at 6: at 0.6 the hero neither turns nor keeps the speed when it
// hops.
TEST_F(JumpHero, SlowSidewaysSpeedIsDroppedAtTheJump) {
    HeroJump& hero = PlaceHero<HeroJump>("Parts/HeroJump", {0, -2.0, 0});
    InventionController::StartInvention();
    engine.RunFrame();
    Body(hero).SetVelocity({-0.6, 0, 0});
    engine.RunSeconds(0.7);
    EXPECT_GT(hero.transform().LocalScale().x, 0);
    EXPECT_NEAR(Body(hero).Velocity().x, 0, 1e-9);
}

TEST_F(JumpHero, JumpingOffAPartHeldInPlaceSpinsItAwayFromTheHeroUnlessABeltDrivesIt) {
    struct Case {
        const char* part;
        bool spun;
    };
    for (const Case c : {Case{"Parts/BuildingBlock", true}, Case{"Parts/BeltWheel", false}}) {
        InventionPart& held = Place(c.part, {-0.4, -3.0, 0});
        engine::Rigidbody& wheel = *held.GetComponent<engine::Rigidbody>();
        HeroJump& hero = PlaceHero<HeroJump>("Parts/HeroJump", {0.1, -1.6, 0});
        InventionController::StartInvention();
        wheel.isKinematic = false;
        // Leaves rotation about z as the one free movement, so the part can spin under the hero
        // but not be pushed away.
        wheel.constraints = engine::FREEZE_POSITION | engine::FREEZE_ROTATION_X | engine::FREEZE_ROTATION_Y;
        double spin = 0;
        bool hopped = false;
        for (int frame = 0; frame < 60; ++frame) {
            engine.RunFrame();
            // Keeps the strongest spin with its sign: readings of -2, -8 and 3 leave -8. Negative
            // is clockwise.
            if (std::abs(wheel.AngularVelocity().z) > std::abs(spin)) spin = wheel.AngularVelocity().z;
            hopped = hopped || hero.transform().Position().y > -1.9;
        }
        EXPECT_TRUE(hopped) << c.part << ": it hopped up off it";
        if (c.spun) {
            EXPECT_LT(spin, -5) << c.part << ": the hero stood right of its middle: it turns clockwise";
        } else {
            EXPECT_GT(spin, -3) << c.part << ": only rubbed round by the feet, a belt wheel is left to its belt";
        }
        InventionController::StopInvention();
        // Both parts go before the next case, which puts its own pair at the same spots.
        engine::SceneObject::Destroy(&held.object());
        engine::SceneObject::Destroy(&hero.object());
        engine.RunFrame();
    }
}

TEST_F(JumpHero, ActivationsStartNothingAndAFreezeResetsItsFacing) {
    HeroJump& hero = PlaceHero<HeroJump>("Parts/HeroJump", {0, -2.0, 0}, true);
    InventionController::StartInvention();
    GameEventManager::ThrowHitByLazerEvent(&PartOf(hero), nullptr);
    GameEventManager::ThrowActivateHeroPowerEvent(&PartOf(hero));
    // The hero is still in the air here, which matters: on the ground it would hop by itself and
    // an ignored activation could not be told from one that worked.
    engine.RunFrame();
    EXPECT_LT(Body(hero).Velocity().y, 0) << "still falling: set off by nothing";
    Body(hero).SetVelocity({6, 0, 0});
    engine.RunSeconds(0.7);
    // Fatal, because the freeze check proves nothing unless the hero has first turned away from
    // its flipped start.
    ASSERT_GT(hero.transform().LocalScale().x, 0) << "it turned to the right as it hopped";
    PartOf(hero).Freeze();
    EXPECT_LT(hero.transform().LocalScale().x, 0) << "back to the facing it started with";
    EXPECT_EQ(hero.JumpTimer(), 0);
}

} // namespace
} // namespace game
