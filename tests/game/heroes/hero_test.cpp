// The hero base with the shipped fire hero as its power: the four ways a power goes on, what keeps it off
// (the first 0.1 s, a frozen part, a reached goal for touches), what switches it off, and the ground test.
#include "engine/animation/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "game/heroes/eye_handler.h"
#include "game/heroes/hero_fire.h"
#include "game/invention/game_event_manager.h"
#include "hero_fixture.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

// Drives fire heroes through thrown game events and simulated time, then reads back whether the
// power is on. Most cases place heroes through the shared fixture, start a run, throw a laser,
// hub, horn, freeze or status event and check IsTriggering with no frame in between, so the events
// have to be handled within the throw. Effects that need time, such as the face, the flame, a
// falling ball or the thaw, get engine time first. Horn reach and the ground test are also asked
// directly, without a run.
class HeroBase : public HeroFixture {};

TEST_F(HeroBase, DuringItsFirstTenthOfASecondNothingReachesThePower) {
    InventionPart& part = Place("Parts/HeroFire", {0, -2.9, 0});
    HeroFire& hero = *part.GetComponent<HeroFire>();
    // Only one frame passes before the three events, so the hero is still within its first 0.1 s
    // when they arrive.
    engine.RunFrame();
    InventionController::StartInvention();
    GameEventManager::ThrowHitByLazerEvent(&part, nullptr);
    GameEventManager::ThrowActivateHeroPowerEvent(&part);
    GameEventManager::ThrowHornBlownEvent({-3, -2.9}, false);
    EXPECT_FALSE(hero.IsTriggering());
    EXPECT_EQ(hero.Eyes(), nullptr);
    // One frame has already gone by, so another 0.1 s carries the hero past the limit whatever the
    // frame length is.
    engine.RunSeconds(0.1);
    ASSERT_NE(hero.Eyes(), nullptr) << "the face comes 0.1 s after the start";
    EXPECT_TRUE(hero.Eyes()->IsInitialized());
    // The same throw as before the wait. The horn stands 3 to the left and blows right, so reach
    // was never the reason for the refusal and time is all that differs.
    GameEventManager::ThrowHornBlownEvent({-3, -2.9}, false);
    EXPECT_TRUE(hero.IsTriggering());
}

TEST_F(HeroBase, ALaserHitOrAHubCallForItsOwnPartSetsItOffOthersDoNot) {
    HeroFire& hero = PlaceHero<HeroFire>("Parts/HeroFire", {0, -2.9, 0});
    HeroFire& other = PlaceHero<HeroFire>("Parts/HeroFire", {-6, -2.9, 0});
    InventionController::StartInvention();
    // The event names the part that was hit. With two heroes in the scene, a handler that did not
    // compare the part with its own would set off both.
    GameEventManager::ThrowHitByLazerEvent(&PartOf(other), nullptr);
    EXPECT_FALSE(hero.IsTriggering());
    EXPECT_TRUE(other.IsTriggering());
    GameEventManager::ThrowActivateHeroPowerEvent(&PartOf(hero));
    EXPECT_TRUE(hero.IsTriggering());
}

TEST_F(HeroBase, AHornReachesOnlyHeroesInFrontOfItAndNearerThanSeven) {
    struct Case {
        Vec2 horn;
        bool flipped;
        bool reaches;
    };
    const Vec2 hero{0, 0};
    // The distance is a straight line, not one per axis: (-5, 5) fails though both axes are under
    // 7, while (-3, 3) is 4.24 away and passes. The limit itself is excluded, and the horn must be
    // strictly to one side.
    const Case cases[] = {
        {{-6.9, 0}, false, true}, // blowing right, the hero ahead
        {{-6.9, 0}, true, false}, // blowing left, away from it
        {{6.9, 0}, true, true},   // from the right, blowing left
        {{-7, 0}, false, false},  // 7 away is too far
        {{-5, 5}, false, false},  // 7.07 away, diagonally
        {{0, -3}, false, false},  // level in x: never
        {{-3, 3}, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hero::HornReaches(c.horn, c.flipped, hero), c.reaches)
            << c.horn.x << "," << c.horn.y << " " << c.flipped;

    HeroFire& near = PlaceHero<HeroFire>("Parts/HeroFire", {0, -2.9, 0});
    HeroFire& behind = PlaceHero<HeroFire>("Parts/HeroFire", {-9, -2.9, 0});
    // The second hero is only 2.1 from this horn but behind it, so direction alone keeps it off.
    // The first is 6.9 ahead, just inside the reach.
    GameEventManager::ThrowHornBlownEvent({-6.9, -2.9}, false); // the run flag is not asked
    EXPECT_TRUE(near.IsTriggering());
    EXPECT_FALSE(behind.IsTriggering());
}

TEST_F(HeroBase, ABallOnItsHeadSetsItOffInARunButNotOnceTheGoalIsReached) {
    HeroFire& hero = PlaceHero<HeroFire>("Parts/HeroFire", {0, -2.9, 0});
    // The ball starts 3.4 above the hero's position and 0.1 off its middle. It has not landed 0.3
    // s into the run, but has by 1.3 s.
    Place("Parts/BathingBall", {0.1, 0.5, 0});
    engine.RunFrame();
    InventionController::StartInvention();
    engine.RunSeconds(0.3);
    EXPECT_FALSE(hero.IsTriggering()) << "standing on the ground sets nothing off";
    engine.RunSeconds(1);
    EXPECT_TRUE(hero.IsTriggering()) << "the ball fell on its head";
    // Stopping has to clear the power; otherwise the second half would begin with it on and the
    // check after the goal would fail.
    InventionController::StopInvention();
    EXPECT_FALSE(hero.IsTriggering());

    InventionController::StartInvention();
    // Thrown before any time passes, so the goal counts as reached before the ball can land. The
    // 1.3 s that follow equal the first run's 0.3 + 1.
    GameEventManager::ThrowGoalAchivedEvent(nullptr);
    engine.RunSeconds(1.3);
    EXPECT_FALSE(hero.IsTriggering()) << "after the goal, touches do nothing";
    GameEventManager::ThrowHitByLazerEvent(&PartOf(hero), nullptr);
    EXPECT_TRUE(hero.IsTriggering()) << "but a laser still does";
}

TEST_F(HeroBase, AFrozenHeroCannotBeSetOffAndAFreezeInARunPutsItsPowerOut) {
    HeroFire& hero = PlaceHero<HeroFire>("Parts/HeroFire", {0, -2.9, 0});
    InventionPart& part = PartOf(hero);
    InventionController::StartInvention();
    GameEventManager::ThrowActivateHeroPowerEvent(&part);
    // Triggering is true at once, burning only after a while. The wait makes sure there is a flame
    // for the freeze to put out.
    engine.RunSeconds(0.7);
    ASSERT_TRUE(hero.IsBurning());
    part.Freeze();
    EXPECT_TRUE(hero.IsFrozenRecord());
    EXPECT_FALSE(hero.IsTriggering()) << "the freeze put the flame out";
    EXPECT_FALSE(hero.IsBurning());
    // The plus turns each captureless lambda into a plain function pointer. Without it the three
    // would have different closure types and the braced list could not be deduced.
    for (auto activate : {+[](InventionPart* p) { GameEventManager::ThrowHitByLazerEvent(p, nullptr); },
                          +[](InventionPart* p) { GameEventManager::ThrowActivateHeroPowerEvent(p); },
                          +[](InventionPart*) {
                              // A horn names no part, but this one is in reach, so only the freeze
                              // can be what refuses it.
                              GameEventManager::ThrowHornBlownEvent({-3, -2.9}, false);
                          }}) {
        activate(&part);
        EXPECT_FALSE(hero.IsTriggering());
    }
    // A second freeze changes nothing; the thaw, 8 s later, brings it back to idling and it fires again.
    GameEventManager::ThrowFreezeEvent(FreezeState::freeze, &part);
    // The 0.2 s beyond the 8 leave room for the thaw to fall on a frame.
    engine.RunSeconds(8.2);
    EXPECT_FALSE(part.IsFrozen());
    EXPECT_FALSE(hero.IsFrozenRecord());
    engine.RunFrames(2);
    EXPECT_TRUE(hero.GetComponent<engine::Animator>()->GetCurrentState().IsName("IdleLoop"));
    GameEventManager::ThrowActivateHeroPowerEvent(&part);
    EXPECT_TRUE(hero.IsTriggering());
}

TEST_F(HeroBase, LeavingPlayInARunPutsThePowerOutOutsideARunNothing) {
    HeroFire& hero = PlaceHero<HeroFire>("Parts/HeroFire", {0, -2.9, 0});
    InventionPart& part = PartOf(hero);
    // A hub call works outside a run too, so the power is on before the status event arrives.
    GameEventManager::ThrowActivateHeroPowerEvent(&part);
    GameEventManager::ThrowActiveStatusEvent(false, &part);
    EXPECT_TRUE(hero.IsTriggering()) << "outside a run";
    InventionController::StartInvention();
    // Thrown again after the start, so the next check does not depend on the power having
    // outlasted the start of the run.
    GameEventManager::ThrowActivateHeroPowerEvent(&part);
    EXPECT_TRUE(hero.IsTriggering());
    // No frame runs before the check, so the power must go out within this call.
    part.RemoveObject(false);
    EXPECT_FALSE(hero.IsTriggering());
}

TEST_F(HeroBase, TheGroundTestHooksUnderTheFootLineAndSeesOnlyOthersSolids) {
    // Placed high up at y 5, so the ledges made below decide the answer.
    HeroFire& hero = PlaceHero<HeroFire>("Parts/HeroFire", {0, 5, 0});
    // Makes a box centred on the given point. It returns the object so that a case can remove its
    // ledge before the next one. At y 4.3 and 0.2 high, a ledge spans 0.6 to 0.8 below the hero's
    // position.
    auto ledge = [](const Vec3& at, const Vec3& size, bool trigger) {
        engine::SceneObject& o = engine::SceneObject::Create("Ledge");
        o.transform().SetPosition(at);
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        return &o;
    };
    EXPECT_FALSE(hero.CheckGrounded()) << "its own colliders do not count";
    engine::SceneObject* right = ledge({0.5, 4.3, 0}, {0.3, 0.2, 1}, false); // under the right edge only
    EXPECT_TRUE(hero.CheckGrounded());
    // Removed at once because no frame runs in this test: a ledge waiting for the frame's end
    // would still count as ground in the checks that follow.
    engine::SceneObject::DestroyImmediate(right);
    engine::SceneObject* left = ledge({-0.3, 4.3, 0}, {0.2, 0.2, 1}, false); // under the left half only
    EXPECT_TRUE(hero.CheckGrounded());
    engine::SceneObject::DestroyImmediate(left);
    ledge({0, 4.3, 0}, {2, 0.2, 1}, true);
    EXPECT_FALSE(hero.CheckGrounded()) << "triggers are no ground";
    // This solid ledge spans x 1.5 to 2.5, clear of the feet, while the trigger still lies right
    // under them. Neither may count.
    ledge({2, 4.3, 0}, {1, 0.2, 1}, false);
    EXPECT_FALSE(hero.CheckGrounded()) << "ground beside the foot line";
}

} // namespace
} // namespace game
