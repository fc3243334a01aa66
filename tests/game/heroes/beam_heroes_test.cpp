// The laser and freeze heroes in real physics with their shipped templates: the drawn strip, when the
// beams come and go, where they end, what stops them and what passes, mirrors, and what each does to
// what it reaches: a star taken, a balloon popped, a rope cut, a fuse lit, a catapult let go, a falling box held,
// the freeze hero frozen by its own beam.
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/app/game_controller.h"
#include "game/app/sfx.h"
#include "game/heroes/beam_renderer.h"
#include "game/heroes/frost_look.h"
#include "game/heroes/hero_freeze.h"
#include "game/heroes/hero_lazer.h"
#include "game/invention/game_event_manager.h"
#include "game/parts/balloons/balloon.h"
#include "game/parts/fire/bomb.h"
#include "game/parts/fire/candle.h"
#include "game/parts/goals/star_controll.h"
#include "game/parts/launchers/catapult.h"
#include "game/parts/ropes/rope.h"
#include "hero_fixture.h"

namespace game {
namespace {

using engine::Vec3;

constexpr double GROUND_Y = -2.9; // a hero standing on the fixture's ground
// Frame counts times this give seconds, so every measured time is a multiple of it and tolerances
// are stated in frames.
constexpr double FRAME = 1 / 60.0;
constexpr const char* BARREL = "Normal/Body/BodyArt/Barrel"; // a hero's tin body

// Gives the beam tests a way to read a part's look from its sprite material, and to count lit
// sparkles. Tests that use a saved level pick parts by their position in it, so reordering the
// parts in such a level changes which one a test talks to.
class BeamHeroes : public HeroFixture {
protected:
    // An index past the end throws instead of reading a wrong part, but the component itself is
    // not checked: the part at that index has to carry a T.
    template <typename T>
    static T& HeroIn(const std::vector<InventionPart*>& parts, size_t index) {
        return *parts.at(index)->GetComponent<T>();
    }
    // Without a drawing the search starts at the part itself, otherwise at the child on that path.
    // There must be at least one sprite below it, as the first is taken unasked.
    static const engine::SpriteRenderer& Art(const InventionPart& part, const char* drawing) {
        const engine::SceneObject& art = drawing ? part.transform().Find(drawing)->object() : part.object();
        return *art.GetComponentsInChildren<engine::SpriteRenderer>(true).front();
    }
    /// How strongly the part's first sprite is drawn frozen: the frost's power under the frozen shader with
    /// the frost overlay, 0 while it is drawn as painted.
    static float Frost(const InventionPart& part, const char* drawing = nullptr) {
        const engine::Material* material = Art(part, drawing).sharedMaterial.get();
        // A missing material or another shader both read as no frost, so callers can compare with
        // 0 without first asking which shader is in use.
        if (!material || material->shader != GameController::FrozenShader()) return 0;
        EXPECT_NE(material->overlayTexture, nullptr) << "the crystals lie over it";
        return material->GetFloat(FrostLook::POWER_PROPERTY);
    }
    /// Painted as it was made: its own shader and colour, and no frost left behind.
    static void ExpectPainted(const InventionPart& part, const char* drawing = nullptr) {
        const engine::SpriteRenderer& art = Art(part, drawing);
        EXPECT_EQ(art.color, engine::Color::White());
        // A sprite without a material has no shader, overlay or frost value to check, so its
        // colour is enough.
        if (!art.sharedMaterial) return;
        EXPECT_EQ(art.sharedMaterial->shader, "Sprite");
        EXPECT_EQ(art.sharedMaterial->overlayTexture, nullptr);
        // The value must be gone, not merely zero, so that a later freeze starts from a material
        // without leftovers.
        EXPECT_FALSE(art.sharedMaterial->HasFloat(FrostLook::POWER_PROPERTY));
    }
    static bool Glittering() { return engine::SceneObject::Find("FrostGlitter(Clone)") != nullptr; }
    // Counts only slots that hold a sparkle with its emission on. A pool may keep dark sparkles,
    // so this can be lower than its size.
    static size_t SparklesOn(const BeamParticlePool& pool) {
        size_t on = 0;
        for (size_t i = 0; i < pool.Size(); ++i)
            if (pool.At(i) && pool.At(i)->IsEmissionEnabled()) ++on;
        return on;
    }
};

TEST_F(BeamHeroes, TheStripFollowsThePathWithoutItsDoubledEnds) {
    engine::SceneObject& holder = engine::SceneObject::Create("Beam");
    holder.transform().SetPosition({2, 1, 0}); // the strip is drawn in world places whatever its holder
    BeamRenderer& beam = holder.AddComponent<BeamRenderer>();
    beam.beamZ = -0.5f;
    engine.RunFrame();
    // The reference is held through all the draws below, so the beam has to refill this one mesh
    // rather than swap in a new one.
    const engine::Mesh& mesh = *beam.Mesh()->mesh;
    ASSERT_NE(beam.Material(), nullptr) << "the laser's own material";

    // Five points with both ends doubled: without the first and last, (0,0), (4,0) and (4,2)
    // remain, which make two segments, four vertices and six indices each. Their z of 3 must give
    // way to beamZ.
    beam.Draw({{0, 0, 3}, {0, 0, 3}, {4, 0, 3}, {4, 2, 3}, {4, 2, 3}});
    engine.RunFrame();
    ASSERT_EQ(mesh.vertices.size(), 8u) << "two quads: to the bounce and up from it";
    ASSERT_EQ(mesh.triangles.size(), 12u);
    // Vertices are stored relative to the holder at (2, 1), so they are turned back into world
    // places before comparing; world (0, -0.15) is stored as (-2, -1.15).
    const auto world = [&](size_t i) { return holder.transform().TransformPoint(mesh.vertices[i]); };
    EXPECT_NEAR(glm::distance(world(0), Vec3(0, -0.15, -0.5)), 0, 1e-6) << "half the width each side, at beamZ";
    EXPECT_NEAR(glm::distance(world(3), Vec3(4, 0.15, -0.5)), 0, 1e-6);
    // Vertices 3 and 7 both lie on the left of their segment's direction. Going right, left is up,
    // which gives y 0.15; going up, left is towards smaller x, which gives 4 - 0.15 = 3.85.
    EXPECT_NEAR(glm::distance(world(7), Vec3(3.85, 2, -0.5)), 0, 1e-6) << "the upward quad is offset across x";

    // The strip drawn before must vanish too: a path too short to draw empties the mesh instead of
    // leaving the old beam standing.
    beam.Draw({{0, 0, 0}, {1, 0, 0}});
    engine.RunFrame();
    EXPECT_TRUE(mesh.vertices.empty()) << "under three points there is nothing to draw";
    beam.Draw({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}});
    // Four points would make one quad, but the clear comes before any frame runs and must win over
    // the draw.
    beam.ClearDraw();
    EXPECT_TRUE(mesh.vertices.empty());
}

// One case of the test below: the template's name under Parts/ and whether the hero is placed
// facing left.
struct Aim {
    const char* hero;
    bool flipped;
};
// GoogleTest finds this by the argument's namespace, so it must stay beside Aim; without it a
// failing case would be shown as raw bytes.
void PrintTo(const Aim& a, std::ostream* out) { *out << a.hero << (a.flipped ? " flipped" : ""); }

// Runs the same shot for both heroes and both facings. The two hero classes name their path
// getters differently, so the getter is handed in as a member pointer.
class BeamAim : public BeamHeroes, public ::testing::WithParamInterface<Aim> {
protected:
    /// The beam's path and lit sparkles in the middle of its shot, with nothing in front of the hero: in
    /// two runs, the first of which ends with the hero frozen.
    template <typename T>
    void Shoot(const std::vector<Vec3>& (T::*path)() const) {
        T& hero = PlaceHero<T>(std::string("Parts/") + GetParam().hero, {0, GROUND_Y, 0}, GetParam().flipped);
        // Both runs end with a freeze and a stop; the second proves that a hero frozen in mid-shot
        // shines again as if nothing had happened.
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run);
            InventionController::StartInvention();
            GameEventManager::ThrowActivateHeroPowerEvent(&PartOf(hero));
            engine.RunSeconds(2);
            ASSERT_TRUE(hero.IsBeaming());
            const std::vector<Vec3>& p = (hero.*path)();
            ASSERT_EQ(p.size(), 4u) << "start and free end, each twice";
            // Points 0 and 3 are the outer ends of the doubled path. Flipped, the difference is
            // -35, so length and direction are checked in one go.
            EXPECT_NEAR(p[3].x - p[0].x, GetParam().flipped ? -35 : 35, 1e-9) << "35 units the way it faces";
            EXPECT_EQ(p[3].y, p[0].y);
            EXPECT_EQ(SparklesOn(hero.Sparkles()), 0u) << "no sparkle at a free end";
            // The renderer has dropped the doubled ends: four points in, two left, which is one
            // straight strip.
            EXPECT_EQ(hero.Beam()->Path().size(), 2u);
            EXPECT_FALSE(hero.Beam()->Mesh()->mesh->vertices.empty()) << "and it is drawn";
            PartOf(hero).Freeze();
            InventionController::StopInvention();
            engine.RunFrame();
        }
    }
};

// The parameter is a string but Shoot needs the type when it is compiled, so the name picks the
// branch here. Every name that does not begin with HeroLazer is treated as a freeze hero.
TEST_P(BeamAim, WithNothingAheadTheBeamGoes35UnitsTheWayTheHeroFaces) {
    if (std::string_view(GetParam().hero).starts_with("HeroLazer"))
        Shoot<HeroLazer>(&HeroLazer::LazerPath);
    else
        Shoot<HeroFreeze>(&HeroFreeze::BeamPath);
}

INSTANTIATE_TEST_SUITE_P(BothBeams, BeamAim,
                         ::testing::Values(Aim{"HeroLazer", false}, Aim{"HeroLazer", true}, Aim{"HeroFreeze", false},
                                           Aim{"HeroFreeze", true}),
                         [](const ::testing::TestParamInfo<Aim>& info) {
                             // Test names may hold no spaces and must be unique, so this gives
                             // HeroLazerFlipped where PrintTo writes the two words apart.
                             return std::string(info.param.hero) + (info.param.flipped ? "Flipped" : "");
                         });

TEST_F(BeamHeroes, AKnockOnItsHeadFiresTheLaserAMirrorBouncesItToAStarAndABalloonPops) {
    // The laser hero on the left with a ball above its head; two mirrors turned a quarter turn apart send
    // the beam up past a star and on to the right, to a balloon tied to an anchor below it.
    const std::vector<InventionPart*> parts = Open("laser_mirror_star_balloon.txt");
    // Fatal, because the indices 1 and 3 below mean nothing if the level holds other parts.
    ASSERT_EQ(parts.size(), 8u);
    HeroLazer& hero = HeroIn<HeroLazer>(parts, 3);
    Balloon& balloon = *parts[1]->GetComponent<Balloon>();
    engine.RunSeconds(0.2);
    // Every expectation holds for both runs, so the stop has to bring back the star, the balloon
    // and the ball above the head.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        InventionController::StartInvention();
        double hitAt = -1, beamAt = -1, endAt = -1, poppedAt = -1;
        for (int frame = 1; frame <= 60 * 5; ++frame) {
            engine.RunFrame();
            const double t = frame * FRAME;
            if (hitAt < 0 && hero.IsTriggering()) hitAt = t;
            if (beamAt < 0 && hero.IsBeaming()) {
                beamAt = t;
                EXPECT_TRUE(Playing(SFX::lazerHero_power));
            }
            if (beamAt > 0 && endAt < 0 && !hero.IsBeaming()) endAt = t;
            if (poppedAt < 0 && balloon.IsBroken()) poppedAt = t;
            // Two seconds in, the beam is on and the balloon already gone, so the path has settled
            // into its final shape.
            if (frame == 60 * 2) {
                const std::vector<Vec3>& path = hero.LazerPath();
                ASSERT_EQ(path.size(), 6u) << "start twice, two bounces, on past the popped balloon twice";
                // Points 0 and 1 are the start, 2 and 3 the mirrors, 4 and 5 the free end. Hence
                // the upright stretch runs from 2 to 3 and the level one from 3 to 4.
                EXPECT_NEAR(path[2].x, path[3].x, 1e-6) << "straight up between the mirrors";
                EXPECT_NEAR(path[3].y, path[4].y, 1e-6) << "then straight on to the right";
                EXPECT_EQ(SparklesOn(hero.Sparkles()), 2u) << "one at each bounce";
            }
        }
        ASSERT_GT(hitAt, 0) << "the ball sets it off";
        // 0.64 seconds is 38.4 frames, which no whole frame can meet exactly, so two frames of
        // slack are given.
        EXPECT_NEAR(beamAt - hitAt, 0.64, 2 * FRAME) << "its waits end on whole frames";
        // 3.5 seconds is exactly 210 frames. The tiny extra keeps a difference of one whole frame
        // from failing through rounding of the products.
        EXPECT_NEAR(endAt - beamAt, 3.5, FRAME + 1e-9);
        // One in the second run as well, so the count must begin afresh at each start.
        EXPECT_EQ(StarControll::GetCompletedStars(), 1) << "the beam took the star on its way";
        ASSERT_GT(poppedAt, 0);
        EXPECT_LT(poppedAt - beamAt, 0.3) << "a moment of laser pops it";
        // Stricter than having no sparkle lit: the pool itself is empty once the beam has gone.
        EXPECT_EQ(hero.Sparkles().Size(), 0u) << "the sparkles go with the beam";
        InventionController::StopInvention();
        engine.RunFrame();
        EXPECT_FALSE(balloon.IsBroken()) << "the stop brings it back";
    }
}

TEST_F(BeamHeroes, TheLaserCutsTheRopeTheIcyBeamPassesAndTheIcyBeamHoldsAFallingBoxFor8Seconds) {
    // A freeze hero on a plank, a laser hero on the ground, both with a ball above their heads; a bag
    // hangs on a rope across both beams, and a box falls from high up through the icy beam.
    const std::vector<InventionPart*> parts = Open("freeze_laser_rope.txt");
    ASSERT_EQ(parts.size(), 9u);
    Rope& rope = *parts[2]->GetComponent<Rope>();
    HeroFreeze& freeze = HeroIn<HeroFreeze>(parts, 4);
    HeroLazer& laser = HeroIn<HeroLazer>(parts, 6);
    InventionPart& box = *parts[8];
    // Read before the start, while the rope still hangs where it was placed.
    const double ropeX = parts[0]->transform().Position().x;
    engine.RunSeconds(0.2);
    InventionController::StartInvention();
    double frozenAt = -1, thawedAt = -1, cutAt = -1;
    float fading = -1; // the frost in the last frame before the thaw
    bool laserSeen = false;
    Vec3 heldAt{0};
    // Eleven seconds cover it all: the box must be caught before 2, is held for 8, and still has
    // about a second to reach the ground.
    for (int frame = 1; frame <= 60 * 11; ++frame) {
        engine.RunFrame();
        const double t = frame * FRAME;
        // These checks belong to the first frame with a laser path, while the rope is still whole;
        // a few frames later it is burnt through and the laser no longer ends there.
        if (!laserSeen && !laser.LazerPath().empty()) {
            laserSeen = true;
            ASSERT_FALSE(freeze.BeamPath().empty()) << "the icy beam shines already";
            EXPECT_TRUE(rope.isRopeEnabled);
            EXPECT_NEAR(laser.LazerPath().back().x, ropeX, 0.1) << "the laser stops at the rope";
            EXPECT_GT(freeze.BeamPath().back().x, ropeX + 1) << "the icy beam goes on past it";
        }
        if (cutAt < 0 && !rope.isRopeEnabled) cutAt = t;
        if (frozenAt < 0 && box.IsFrozen()) {
            frozenAt = t;
            heldAt = box.transform().Position();
            EXPECT_FLOAT_EQ(Frost(box), FrostLook::OVERLAY_POWER) << "it looks frozen";
            EXPECT_EQ(Art(box, nullptr).color, engine::Color::White()) << "its own colours stay under the frost";
            EXPECT_TRUE(Glittering()) << "ice glitter goes up over it";
        }
        // Also entered in the very frame of the catch, since frozenAt has just been set, so the
        // hold is followed from its first frame to its last.
        if (frozenAt > 0 && thawedAt < 0) {
            if (!box.IsFrozen()) {
                thawedAt = t;
            } else {
                // Compared exactly, without tolerance: a frozen box may not sink by even a
                // rounding error.
                EXPECT_EQ(box.transform().Position(), heldAt) << "held in the air at " << t;
                // The frost is full only while more than the thaw time is left; below that it may
                // fade, and this check no longer applies.
                if (box.RemainingFrozenTime() >= InventionPart::THAW_TIME) {
                    EXPECT_FLOAT_EQ(Frost(box), FrostLook::OVERLAY_POWER) << "full frost until the thaw begins";
                }
                // Overwritten in each frozen frame, so after the loop it holds the frost of the
                // last one.
                fading = Frost(box);
            }
        }
    }
    ASSERT_TRUE(laserSeen);
    ASSERT_GT(cutAt, 0) << "burnt through";
    ASSERT_GT(frozenAt, 0) << "the icy beam caught the box";
    EXPECT_LT(frozenAt, 2);
    EXPECT_GT(heldAt.y, 0) << "high in the air";
    EXPECT_NEAR(thawedAt - frozenAt, 8, 2 * FRAME);
    EXPECT_GT(fading, 0);
    // Together with the line above this shows a gradual fade: some frost is left in the last
    // frozen frame, but less than half.
    EXPECT_LT(fading, FrostLook::OVERLAY_POWER / 2) << "the frost melts away before the thaw";
    ExpectPainted(box);
    EXPECT_FALSE(Glittering()) << "the glitter was short";
    EXPECT_LT(box.transform().Position().y, -2) << "then it falls to the ground";
    InventionController::StopInvention();
    engine.RunFrame();
    EXPECT_TRUE(rope.isRopeEnabled);
    EXPECT_FALSE(box.IsFrozen());
}

TEST_F(BeamHeroes, SentBackByAMirrorTheIcyBeamFreezesItsOwnHeroTwoFramesLaterAndEndsIt) {
    const std::vector<InventionPart*> parts = Open("freeze_mirror_self.txt");
    ASSERT_EQ(parts.size(), 3u);
    HeroFreeze& hero = HeroIn<HeroFreeze>(parts, 0);
    InventionPart& own = *parts[0];
    engine.RunSeconds(0.2);
    InventionController::StartInvention();
    int backFrame = -1, frozenFrame = -1;
    // Ends at the first frozen frame, so the checks after the loop see the hero in that same
    // frame, before anything else can end its power.
    for (int frame = 1; frame <= 60 * 3 && frozenFrame < 0; ++frame) {
        engine.RunFrame();
        if (backFrame < 0 && !hero.BeamPath().empty()) {
            backFrame = frame;
            // Only one mirror, so five points: index 2 is the bounce, and 3 and 4 are the place
            // where the beam meets its own hero.
            ASSERT_EQ(hero.BeamPath().size(), 5u) << "start twice, the mirror, back at the hero twice";
            EXPECT_LT(hero.BeamPath().back().x, parts[2]->transform().Position().x) << "back from the mirror";
            EXPECT_FALSE(own.IsFrozen());
        }
        if (own.IsFrozen()) frozenFrame = frame;
    }
    ASSERT_GT(backFrame, 0);
    // In the frame the beam first returns the hero is still free; the freeze shows two frames
    // after it.
    EXPECT_EQ(frozenFrame - backFrame, 2) << "long enough to see the beam come back";
    EXPECT_FALSE(hero.IsBeaming()) << "a frozen hero's power ends";
    EXPECT_FALSE(hero.IsTriggering());
    EXPECT_FALSE(Playing(SFX::freezeHero_power));
    engine.RunSeconds(1);
    // A second later the hold still lasts, so the end of its power did not thaw it.
    EXPECT_TRUE(own.IsFrozen()) << "it keeps still";
    EXPECT_FLOAT_EQ(Frost(own, BARREL), FrostLook::OVERLAY_POWER) << "and looks frozen";
    InventionController::StopInvention();
    engine.RunFrame();
    EXPECT_FALSE(own.IsFrozen());
    EXPECT_EQ(Frost(own, BARREL), 0) << "the stop thaws its look too";
    ExpectPainted(own, BARREL);

    // A second run freezes it again, and looks it again; a stop in the same frame still thaws the look.
    engine.RunSeconds(0.2);
    InventionController::StartInvention();
    for (int frame = 1; frame <= 60 * 3 && !own.IsFrozen(); ++frame) engine.RunFrame();
    ASSERT_TRUE(own.IsFrozen());
    EXPECT_FLOAT_EQ(Frost(own, BARREL), FrostLook::OVERLAY_POWER) << "frosted once more";
    ASSERT_TRUE(Glittering());
    // The frost must be gone before another frame runs, as the next two checks show; the glitter
    // is given one frame to disappear.
    InventionController::StopInvention();
    EXPECT_EQ(Frost(own, BARREL), 0);
    ExpectPainted(own, BARREL);
    engine.RunFrame();
    EXPECT_FALSE(Glittering()) << "the glitter goes with the frost";
}

TEST_F(BeamHeroes, AFreezeHeroFrozenByAnotherLosesItsShotAndAStopEndsEveryBeamAndSound) {
    HeroFreeze& left = PlaceHero<HeroFreeze>("Parts/HeroFreeze", {-3, GROUND_Y, 0});
    HeroFreeze& right = PlaceHero<HeroFreeze>("Parts/HeroFreeze", {3, GROUND_Y, 0}, true);
    // It is used only in the second half; at this height it stays out of the icy beams passing
    // along the ground.
    HeroLazer& laser = PlaceHero<HeroLazer>("Parts/HeroLazer", {0, 4, 0}); // up on nothing, shining into the sky
    InventionController::StartInvention();
    GameEventManager::ThrowActivateHeroPowerEvent(&PartOf(left));
    engine.RunSeconds(0.3);
    // Set off 0.3 seconds after the left one, so the left beam arrives while the right hero is
    // still aiming.
    GameEventManager::ThrowActivateHeroPowerEvent(&PartOf(right));
    engine.RunSeconds(0.5);
    ASSERT_TRUE(left.IsBeaming());
    EXPECT_TRUE(PartOf(right).IsFrozen()) << "caught by the icy beam while it took aim";
    EXPECT_FALSE(right.IsTriggering()) << "so its shot is off";
    // Checked with no frame in between: the event itself must be turned down, not accepted and
    // cancelled later.
    GameEventManager::ThrowActivateHeroPowerEvent(&PartOf(right));
    EXPECT_FALSE(right.IsTriggering()) << "and a frozen hero cannot be set off";

    PartOf(left).Freeze(); // as another freeze hero's beam would
    EXPECT_FALSE(left.IsBeaming()) << "frozen, a shining hero's beam goes at once";
    // The drawn strip must go with the power at once, or a dead beam would stay on screen for a
    // frame.
    EXPECT_TRUE(left.Beam()->Mesh()->mesh->vertices.empty());

    GameEventManager::ThrowActivateHeroPowerEvent(&PartOf(laser));
    engine.RunSeconds(0.3);
    EXPECT_TRUE(laser.IsTriggering());
    InventionController::StopInvention(); // while it takes aim
    EXPECT_FALSE(laser.IsTriggering());
    // The beam would have come 0.64 seconds after the hero was set off, about 0.34 after the stop,
    // so a second is long enough to catch a wait that was left running.
    engine.RunSeconds(1);
    EXPECT_FALSE(laser.IsBeaming()) << "no beam comes";
    EXPECT_FALSE(Playing(SFX::lazerHero_voice));
    EXPECT_FALSE(Playing(SFX::freezeHero_power));
}

// Only the left hero is set off by hand. It shines from about 0.64 to 4.14 seconds; the right one
// answers some 0.64 seconds after being hit, so its beam falls on the left hero while that one
// still shines.
TEST_F(BeamHeroes, TwoLaserHeroesFacingEachOtherSetEachOtherOffWithoutCuttingTheirShotsShort) {
    HeroLazer& left = PlaceHero<HeroLazer>("Parts/HeroLazer", {-3, GROUND_Y, 0});
    HeroLazer& right = PlaceHero<HeroLazer>("Parts/HeroLazer", {3, GROUND_Y, 0}, true);
    InventionController::StartInvention();
    GameEventManager::ThrowActivateHeroPowerEvent(&PartOf(left));
    double leftOn = -1, leftOff = -1, rightOn = -1;
    for (int frame = 1; frame <= 60 * 5; ++frame) {
        engine.RunFrame();
        const double t = frame * FRAME;
        if (leftOn < 0 && left.IsBeaming()) leftOn = t;
        if (leftOn > 0 && leftOff < 0 && !left.IsBeaming()) leftOff = t;
        if (rightOn < 0 && right.IsBeaming()) rightOn = t;
    }
    // Fails as well if either beam never came, because its time would still be -1.
    ASSERT_GT(rightOn, leftOn) << "the laser on its head set the other one off";
    // A fresh trigger from the returning beam would move the end of the shot; it may neither
    // shorten nor lengthen it.
    EXPECT_NEAR(leftOff - leftOn, 3.5, FRAME + 1e-9) << "the beam coming back, while it still shone, changed nothing";
}

// The heroes stand back to back, so neither beam reaches the other. Both make the same sound, and
// asking whether that sound plays could not tell whose it is; hence each hero is asked for its own
// hum.
TEST_F(BeamHeroes, AHeroThatStopsShiningSilencesOnlyItsOwnHum) {
    HeroLazer& first = PlaceHero<HeroLazer>("Parts/HeroLazer", {-3, GROUND_Y, 0}, true);
    HeroLazer& second = PlaceHero<HeroLazer>("Parts/HeroLazer", {3, GROUND_Y, 0});
    InventionController::StartInvention();
    GameEventManager::ThrowActivateHeroPowerEvent(&PartOf(first));
    engine.RunSeconds(0.3);
    GameEventManager::ThrowActivateHeroPowerEvent(&PartOf(second));
    // By now the first has been going for 1.3 seconds and the second for 1, so both are past their
    // aim and well inside their shots.
    engine.RunSeconds(1);
    ASSERT_TRUE(first.IsBeaming());
    ASSERT_TRUE(second.IsBeaming());
    ASSERT_TRUE(first.IsHumming());
    PartOf(second).Freeze();
    EXPECT_FALSE(second.IsBeaming());
    EXPECT_FALSE(second.IsHumming());
    EXPECT_TRUE(first.IsHumming()) << "the other one still shines, and hums";
}

TEST_F(BeamHeroes, TheLaserLightsACandleAndTheIcyBeamPutsOneOut) {
    // Each candle stands on a plank at the height of the beams: the laser's from the left, the icy one's
    // from the right.
    Place("Parts/PlatformHorizontalShort", {0, -2.2, 0});
    Place("Parts/PlatformHorizontalShort", {6, -2.2, 0});
    Candle& unlit = *Place("Parts/Candle", {0, -1.68, 0}).GetComponent<Candle>();
    Candle& burning = *Place("Parts/CandleLit", {6, -1.68, 0}).GetComponent<Candle>();
    HeroLazer& laser = PlaceHero<HeroLazer>("Parts/HeroLazer", {-3, GROUND_Y, 0});
    // Flipped, so from x 9 it shines left onto the lit candle at 6, while the laser at -3 shines
    // right onto the unlit one at 0.
    HeroFreeze& freeze = PlaceHero<HeroFreeze>("Parts/HeroFreeze", {9, GROUND_Y, 0}, true);
    InventionController::StartInvention();
    engine.RunSeconds(0.2);
    ASSERT_TRUE(burning.lit);
    GameEventManager::ThrowActivateHeroPowerEvent(&PartOf(laser));
    GameEventManager::ThrowActivateHeroPowerEvent(&PartOf(freeze));
    // Just short of the 0.64 seconds the laser hero needs to aim, so both candles must still be as
    // they were placed.
    engine.RunSeconds(0.6);
    EXPECT_FALSE(unlit.lit) << "not before the beam";
    EXPECT_TRUE(burning.lit);
    // 0.9 seconds after the heroes were set off: little more than a quarter of a second of laser
    // has to be enough.
    engine.RunSeconds(0.3);
    EXPECT_TRUE(unlit.lit);
    EXPECT_FALSE(burning.lit);
}

TEST_F(BeamHeroes, TheLaserEndsOnABombsFuseAndLightsIt) {
    // A bomb on a toy brick holds its fuse, a trigger, across the beam's height.
    Place("Parts/ToyBuildingBlock", {2, -3.25, 0});
    Bomb& bomb = *Place("Parts/Bomb", {2, -2.45, 0}).GetComponent<Bomb>();
    HeroLazer& laser = PlaceHero<HeroLazer>("Parts/HeroLazer", {-3, GROUND_Y, 0});
    InventionController::StartInvention();
    engine.RunSeconds(0.2);
    GameEventManager::ThrowActivateHeroPowerEvent(&PartOf(laser));
    // About 0.16 seconds of beam after the aim, a short touch that must already light the fuse.
    engine.RunSeconds(0.8);
    ASSERT_TRUE(laser.IsBeaming());
    EXPECT_TRUE(bomb.IsLit());
    // With nothing in the way it would run 35 units on, so an end near 2 means that a trigger
    // stops the laser too.
    EXPECT_NEAR(laser.LazerPath().back().x, 2, 0.3) << "the beam stops at the fuse";
}

TEST_F(BeamHeroes, TheLaserTakesTheCatapultsRopeAndItThrowsInEveryRun) {
    // The catapult raised on a plank to the laser's height, a ball in its cup and one above the hero.
    const std::vector<InventionPart*> parts = Open("laser_free_catapult.txt");
    ASSERT_EQ(parts.size(), 5u);
    Catapult& catapult = *parts[1]->GetComponent<Catapult>();
    InventionPart& ball = *parts[2];
    engine.RunSeconds(0.2);
    // The second run needs the catapult drawn again, its rope whole and both balls back in place.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        InventionController::StartInvention();
        engine.RunSeconds(0.5);
        // The ball must first fall on the hero's head and the hero then take aim, so half a second
        // is too early; in the second run this also shows that the last throw was undone.
        EXPECT_FALSE(catapult.fired);
        engine.RunSeconds(2.5);
        EXPECT_TRUE(catapult.fired);
        // This is the ball from the cup, not the one that sets off the hero.
        EXPECT_GT(ball.transform().Position().x, 2) << "thrown to the right";
        InventionController::StopInvention();
        engine.RunFrame();
        EXPECT_TRUE(catapult.rope->IsActiveSelf());
    }
}

} // namespace
} // namespace game
