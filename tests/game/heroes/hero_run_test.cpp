// The running hero in real physics with its shipped template: set off, it runs the way it faces up to its
// top speed until the stop, turns back a little over a second after a wall stops it, and on a conveyor
// band it settles, drives the belt and lets go when something comes close.
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "game/app/sfx.h"
#include "game/heroes/hero_run.h"
#include "game/invention/game_event_manager.h"
#include "game/parts/drives/belt_connector.h"
#include "game/parts/drives/conveyor_belt.h"
#include "hero_fixture.h"

#include <cmath>

namespace game {
namespace {

using engine::Vec3;

/// Where a hero stands on the ground, and on a conveyor placed at y -1.5.
constexpr double GROUND_Y = -2.9;
// The origins differ in height: a hero stands 0.96 above a conveyor's own position (-0.54 against
// -1.5), so the two values must be changed together.
constexpr double CONVEYOR_Y = -1.5, ON_CONVEYOR_Y = -0.54;

class RunHero : public HeroFixture {
protected:
    // Works for any component on the object that carries the rigidbody, so a hero, a part or a
    // belt connection can be passed. It dereferences without a check, so a template without a body
    // crashes the test instead of failing it.
    static engine::Rigidbody& Body(const engine::Component& c) { return *c.GetComponent<engine::Rigidbody>(); }
    // The wheel is the body beside the belt's master connection, not one on the conveyor part
    // itself. Its spin about z is what these tests read as the speed of the belt.
    static engine::Rigidbody& WheelOf(InventionPart& conveyor) {
        return Body(*conveyor.GetComponent<ConveyorBelt>()->MasterBeltConnection());
    }
    /// A plank stood on its end with its foot on the ground, as a wall.
    InventionPart& Wall(double x) { return Place("Parts/PlatformHorizontalLong", {x, -2.0, 0}, 90); }
    // Goes through the same event as in play, which names the part and not the hero component. The
    // hero answers within the call: the tests read a running timer before another frame has
    // passed.
    void SetOff(HeroRun& hero) { GameEventManager::ThrowActivateHeroPowerEvent(&PartOf(hero)); }
};

TEST_F(RunHero, SetOffItRunsTheWayItFacesNeverFasterThanItsTopSpeedUntilTheStop) {
    for (const bool flipped : {false, true}) {
        SCOPED_TRACE(flipped ? "flipped" : "unflipped");
        // Sign of the facing. Positions and speeds are multiplied by it so that one set of checks
        // serves both passes: the flipped hero starts at x 8, and its velocity of -9 counts as 9
        // ahead.
        const double ahead = flipped ? -1 : 1;
        HeroRun& hero = PlaceHero<HeroRun>("Parts/HeroRun", {-8 * ahead, GROUND_Y, 0}, flipped);
        const Vec3 placed = hero.transform().Position();
        InventionController::StartInvention();
        engine.RunSeconds(0.5);
        EXPECT_NEAR(Body(hero).Velocity().x, 0, 1e-9) << "nothing happens until it is set off";
        SetOff(hero);
        ASSERT_GT(hero.RunTimer(), 0);
        EXPECT_TRUE(Playing(SFX::runHero_power));
        double fastest = 0;
        // 150 frames are 2.5 s, so the 12 units demanded below mean an average of at least 4.8 a
        // second, the speeding up included.
        for (int frame = 0; frame < 150; ++frame) {
            engine.RunFrame();
            const double vx = Body(hero).Velocity().x * ahead;
            EXPECT_GE(vx, -1e-9) << "frame " << frame;
            fastest = std::max(fastest, vx);
            if (frame == 60) SetOff(hero); // a second time means nothing
        }
        EXPECT_LE(fastest, HeroRun::MAX_RUN_SPEED + 0.3) << "the cap, less what one step's push adds to it";
        EXPECT_GT(fastest, 10);
        EXPECT_GT((hero.transform().Position().x - placed.x) * ahead, 12);
        EXPECT_EQ(SoundManager::Instance()->PlayingCount(), 1u)
            << "the second setting off did not start the loop again";
        InventionController::StopInvention();
        // Read straight after the stop with no frame between, so the timer, the sound and the
        // position must all be reset inside the stop itself.
        EXPECT_EQ(hero.RunTimer(), 0);
        EXPECT_FALSE(Playing(SFX::runHero_power));
        EXPECT_EQ(hero.transform().Position(), placed);
        engine::SceneObject::Destroy(&hero.object());
        engine.RunFrame();
    }
}

TEST_F(RunHero, InTheAirItIsNotPushedAndFrozenItStopsRunning) {
    // Placed 4.9 above its standing height, so it is still falling when first measured. It is set
    // off only once, in the air: that one activation must outlast the fall for it to run on
    // landing.
    HeroRun& hero = PlaceHero<HeroRun>("Parts/HeroRun", {0, 2, 0});
    InventionController::StartInvention();
    SetOff(hero);
    engine.RunSeconds(0.5);
    EXPECT_NEAR(Body(hero).Velocity().x, 0, 1e-9) << "no ground under its shoes yet";
    engine.RunSeconds(1.5);
    EXPECT_GT(Body(hero).Velocity().x, 5) << "landed, it runs";
    PartOf(hero).Freeze();
    EXPECT_EQ(hero.RunTimer(), 0);
    EXPECT_FALSE(Playing(SFX::runHero_power));
}

TEST_F(RunHero, AWallStopsItAndAbout1point1SecondsLaterItTurnsBack) {
    Wall(3);
    HeroRun& hero = PlaceHero<HeroRun>("Parts/HeroRun", {0, GROUND_Y, 0});
    InventionController::StartInvention();
    SetOff(hero);
    int stopped = -1, turned = -1;
    bool running = false;
    for (int frame = 0; frame < 240 && turned < 0; ++frame) {
        engine.RunFrame();
        const double vx = Body(hero).Velocity().x;
        // Remembers that it once got up to speed. Without this the slow first frames, also below
        // 1, would be taken for the wall's stop.
        running = running || vx > 5;
        if (stopped < 0 && running && vx < 1) stopped = frame;
        // The turn shows only as a mirrored x scale; the part's own flip flag is checked further
        // down and must stay untouched.
        if (hero.transform().LocalScale().x < 0) turned = frame;
    }
    ASSERT_GE(stopped, 0) << "the wall stopped it";
    // Both frames start at -1 for "did not happen", so they are asserted before their difference
    // is used. Eight frames and 60 more give 68 / 60 = 1.13 s; the tolerance lets through 64 to 72
    // frames.
    ASSERT_GE(turned, 0) << "and it turned";
    // Eight frames to see that it stands still, then a second's wait.
    EXPECT_NEAR((turned - stopped) / 60.0, 1.13, 0.07);
    EXPECT_FALSE(PartOf(hero).isFlipped) << "a toy turning round, not a part the player turned";
    engine.RunSeconds(1);
    EXPECT_LT(Body(hero).Velocity().x, -5) << "and runs back";
    InventionController::StopInvention();
    EXPECT_GT(hero.transform().LocalScale().x, 0) << "the stop faces it as it was put";
}

TEST_F(RunHero, ASolidBodyOfAnotherPartThatCanMoveSetsItOffFrozenOrNot) {
    // The last two each lack one thing the plain ball has: the held ball is a part but cannot
    // move, the box has a collider but neither a part nor a rigidbody.
    enum class Toucher { Ball, BallHeldInEveryAxis, BoxOfNoPart };
    struct Case {
        const char* what;
        Toucher toucher;
        bool frozenHero;
        bool setsOff;
    };
    const Case cases[] = {
        {"a ball", Toucher::Ball, false, true},
        {"a ball on a frozen hero", Toucher::Ball, true, true},
        {"a ball held in every axis", Toucher::BallHeldInEveryAxis, false, false},
        {"a box of no part", Toucher::BoxOfNoPart, false, false},
    };
    // Just down on the top of the head, so that the touch begins with the run.
    const Vec3 onTheHead{0.05, GROUND_Y + 1.86, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeroRun& hero = PlaceHero<HeroRun>("Parts/HeroRun", {0, GROUND_Y, 0});
        engine::SceneObject* toucher = nullptr;
        if (c.toucher == Toucher::BoxOfNoPart) {
            toucher = &engine::SceneObject::Create("Box");
            toucher->transform().SetPosition(onTheHead);
            toucher->AddComponent<engine::BoxCollider>();
        } else {
            toucher = &Place("Parts/BathingBall", onTheHead).object();
            if (c.toucher == Toucher::BallHeldInEveryAxis)
                Body(*toucher->GetComponent<InventionPart>()).constraints = engine::FREEZE_ALL;
        }
        engine.RunFrame();
        InventionController::StartInvention();
        // Frozen before the first frame of the run, so the touch finds it already frozen. A freeze
        // ends a run under way, as the test above shows, but does not keep a later touch from
        // starting one.
        if (c.frozenHero) PartOf(hero).Freeze();
        engine.RunSeconds(0.5);
        EXPECT_EQ(hero.RunTimer() > 0, c.setsOff);
        InventionController::StopInvention();
        engine::SceneObject::Destroy(&hero.object());
        engine::SceneObject::Destroy(toucher);
        engine.RunFrame();
    }
}

TEST_F(RunHero, OnABandItWaitsThenDrivesTheBeltInTheFirstRunAndLetsGoWhenSomethingComesClose) {
    for (const bool flipped : {false, true}) {
        SCOPED_TRACE(flipped ? "flipped" : "unflipped");
        InventionPart& conveyor = Place("Parts/ConveyorBelt", {0, CONVEYOR_Y, 0});
        HeroRun& hero = PlaceHero<HeroRun>("Parts/HeroRun", {0.4, ON_CONVEYOR_Y, 0}, flipped);
        InventionController::StartInvention();
        engine.RunSeconds(0.2); // settled on the band
        const Vec3 standing = hero.transform().Position();
        SetOff(hero);
        int driving = -1;
        for (int frame = 0; frame < 60; ++frame) {
            engine.RunFrame();
            // The driven wheel turns at 5, so 4 marks the hero's drive with some margin; the
            // absolute value covers the flipped pass, where it turns at -5.
            if (driving < 0 && std::abs(WheelOf(conveyor).AngularVelocity().z) > 4) driving = frame;
        }
        ASSERT_GE(driving, 0) << "it drives the belt in the very first run";
        EXPECT_NEAR(driving / 60.0, HeroRun::ATTENTION_SPAN, 0.05);
        // 0.1 * 50 = 5. A positive turn carries the top of the band towards negative x, against a
        // hero facing right, which is why he stays on the spot; the flipped hero needs the
        // opposite sign.
        EXPECT_NEAR(WheelOf(conveyor).AngularVelocity().z, (flipped ? -1 : 1) * 0.1 * 50, 1e-6);
        EXPECT_NEAR(hero.transform().Position().x, standing.x, 0.02) << "running on the spot";
        EXPECT_GT(hero.transform().LocalScale().x * (flipped ? -1 : 1), 0) << "on a band it never turns";

        // The ball comes down at the same side in both passes, 0.9 to the right of the hero: ahead
        // of the unflipped one and behind the flipped one. Either way it must make him let go.
        InventionPart& ball = Place("Parts/BathingBall", {1.3, 0, 0}); // dropped onto the band beside it
        bool letGo = false;
        for (int frame = 0; frame < 90 && !letGo; ++frame) {
            engine.RunFrame();
            letGo = std::abs(WheelOf(conveyor).AngularVelocity().z) < 1.5;
        }
        EXPECT_TRUE(letGo) << "the ball coming down beside it made it let go: the wheel is slowed to a turn of 1";
        // Read in the frame in which the wheel was seen to slow, so the wait must be back at
        // nearly its full length, at most three frames used up.
        EXPECT_NEAR(hero.AttentionSpan(), HeroRun::ATTENTION_SPAN, 0.05) << "and it waits again";
        InventionController::StopInvention();
        // The casts give the list one element type; the pointers are of different classes and the
        // loop could not deduce a common one.
        for (engine::Component* part : {static_cast<engine::Component*>(&conveyor),
                                        static_cast<engine::Component*>(&hero), static_cast<engine::Component*>(&ball)})
            engine::SceneObject::Destroy(&part->object());
        engine.RunFrame();
    }
}

TEST_F(RunHero, NotSetOffItRidesABandLikeACrateButWithoutTheTopBandsSlowing) {
    InventionPart& conveyor = Place("Parts/ConveyorBelt", {0, CONVEYOR_Y, 0});
    HeroRun& hero = PlaceHero<HeroRun>("Parts/HeroRun", {0.4, ON_CONVEYOR_Y, 0});
    InventionController::StartInvention();
    for (int frame = 0; frame < 20; ++frame) {
        // Set again before every frame, so that nothing riding or rubbing on the band can slow the
        // wheel and the expected speed rests on exactly 4.
        WheelOf(conveyor).SetAngularVelocity({0, 0, 4});
        engine.RunFrame();
    }
    // 0.25 * 4 = 1 towards negative x. With the top band's slowing it would be 0.9, and the
    // tolerance of 0.02 is narrow enough to tell the two apart.
    EXPECT_NEAR(Body(hero).Velocity().x, 0.25 * 4 * -1, 0.02) << "a crate would go at 0.9 of that";
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST_F(RunHero, TheRunningHeroesInventionRunsTheSameTwiceFromItsVeryFirstRun) {
    // A ball knocks the hero on the floor, which runs to the wall, turns and runs back under the conveyor,
    // on which the other hero, knocked by a second ball, drives the band that takes the crate away.
    std::vector<InventionPart*> parts = Open("running_heroes.txt");
    ASSERT_EQ(parts.size(), 8u);
    // Parts are picked by their order in the invention's text: 0 is the hero on the floor, 4 the
    // conveyor, 5 the hero on it, 6 the crate. Reordering the text breaks these lines.
    HeroRun& floor = *parts[0]->GetComponent<HeroRun>();
    HeroRun& band = *parts[5]->GetComponent<HeroRun>();
    InventionPart& conveyor = *parts[4];
    InventionPart& crate = *parts[6];
    // Let the heroes' delayed eye setup pass before the first start, so that it does not fall into
    // the first run alone and make the two differ.
    engine.RunSeconds(Hero::EYE_SETUP_DELAY);
    std::vector<Vec3> firstEnd;
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "first run" : "second run");
        InventionController::StartInvention();
        double fastest = 0;
        int hit = -1, stopped = -1, turned = -1, knocked = -1, waitFrom = -1, driving = -1;
        for (int frame = 0; frame < 6 * 60; ++frame) {
            // The wait counts down, so a value higher after the frame than before it means a
            // restart. Later restarts overwrite earlier ones until the belt is driven, which
            // leaves the start of the wait that was finally sat out.
            const float wait = band.AttentionSpan();
            engine.RunFrame();
            if (driving < 0 && band.AttentionSpan() > wait) waitFrom = frame; // the wait (re)started
            const double vx = Body(floor).Velocity().x;
            fastest = std::max(fastest, std::abs(vx));
            if (hit < 0 && floor.RunTimer() > 0) hit = frame;
            // The top speed so far guards against the standstill before the ball hits; the scale
            // still being positive guards against the run back, whose velocity is negative and so
            // below 1 as well.
            if (stopped < 0 && fastest > 5 && vx < 1 && floor.transform().LocalScale().x > 0) stopped = frame;
            if (turned < 0 && floor.transform().LocalScale().x < 0) turned = frame;
            if (knocked < 0 && band.RunTimer() > 0) knocked = frame;
            if (driving < 0 && std::abs(WheelOf(conveyor).AngularVelocity().z) > 4) driving = frame;
        }
        ASSERT_GE(hit, 0) << "the ball set the floor hero off";
        EXPECT_LE(fastest, HeroRun::MAX_RUN_SPEED + 0.3);
        EXPECT_GT(fastest, 9);
        ASSERT_GE(stopped, 0);
        ASSERT_GE(turned, 0);
        EXPECT_NEAR((turned - stopped) / 60.0, 1.13, 0.07) << "it turned about 1.1 s after the wall stopped it";
        ASSERT_GE(knocked, 0);
        ASSERT_GE(driving, 0) << "the hero on the band drives it";
        EXPECT_LT((driving - knocked) / 60.0, 1) << "soon after it was knocked";
        EXPECT_NEAR((driving - waitFrom) / 60.0, HeroRun::ATTENTION_SPAN, 0.05)
            << "once the ball that bounced off its head had come past, it waited and drove";
        EXPECT_LT(crate.transform().Position().x, -5) << "the band took the crate off its end";
        // Taken before the stop, which puts the parts back where they were placed. The comparison
        // has no tolerance: the second run must end in exactly the same positions, which any state
        // left over from the first could upset.
        std::vector<Vec3> end;
        for (InventionPart* part : parts) end.push_back(part->transform().Position());
        if (pass == 0)
            firstEnd = end;
        else
            EXPECT_EQ(end, firstEnd) << "a second run is the first again";
        InventionController::StopInvention();
        engine.RunFrames(2);
    }
}

} // namespace
} // namespace game
