// What a part does for itself during a run: out of play and back, freezing, the speed limit, velocity samples.
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "game/app/sound_manager.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_part_capabilities.h"
#include "game/parts/props/potion_magic_effect.h"
#include "invention_fixture.h"

namespace game {
namespace {

using engine::Vec3;

// Tests act on one placed ball, mostly during a run, and check what the part then does by itself
// and what StopInvention puts back. A listener subscribed to two static hub events turns each call
// into a word, so the order and number of events can be compared as a list. The usual path is
// StartInvention, an action on the ball, some frames or seconds of engine time, then
// StopInvention, and many checks depend on where they stand in it. The geometry helpers at the end
// need no run.
struct StatusLog : engine::Component {
    std::vector<std::string> heard;
    void OnActive(bool active, InventionPart*) { heard.push_back(active ? "back" : "gone"); }
    void OnFreeze(FreezeState state, InventionPart*) {
        heard.push_back(state == FreezeState::freeze ? "frozen" : "thawed");
    }
};

// log and ball are plain pointers to components of scene objects, set in SetUp and not owned here.
// The listener subscribes before the ball is placed, and the closing frame lets the part start up
// before a test begins.
class RunServices : public InventionFixture {
protected:
    void SetUp() override {
        InventionFixture::SetUp();
        log = &engine::SceneObject::Create("Log").AddComponent<StatusLog>();
        GameEventManager::activeStatusEvent.Subscribe(log, &StatusLog::OnActive);
        GameEventManager::freezeEvent.Subscribe(log, &StatusLog::OnFreeze);
        ball = &Place("Parts/BathingBall", {0, 0, 0});
        engine.RunFrame();
    }
    engine::Rigidbody& Body() { return *ball->GetComponent<engine::Rigidbody>(); }

    StatusLog* log = nullptr;
    InventionPart* ball = nullptr;
};

TEST_F(RunServices, OnlyTheSquaredDistanceFromTheOriginTakesAPartOutOfPlay) {
    struct Case {
        Vec3 at;
        bool out;
    };
    // The squared distances are 4100, 3600 and 4006.89, so the limit lies between the last two.
    // The second point has the largest coordinate sum, 100, yet stays in play, so the sum does not
    // decide.
    for (const Case& c : {Case{{50, 40, 0}, true}, Case{{40, 40, 20}, false}, Case{{-63.3, 0, 0}, true}}) {
        InventionController::StartInvention();
        ball->transform().SetPosition(c.at);
        engine.RunFrame();
        EXPECT_EQ(ball->IsRemovedFromLevel(), c.out) << c.at.x << " " << c.at.y << " " << c.at.z;
        InventionController::StopInvention();
        EXPECT_FALSE(ball->IsRemovedFromLevel());
        EXPECT_EQ(ball->transform().Position(), Vec3(0));
    }
    EXPECT_EQ(log->heard, (std::vector<std::string>{"gone", "back", "gone", "back"}));
}

TEST_F(RunServices, AShiftOutOfPlayIsUndoneExactly) {
    InventionController::StartInvention();
    ball->RemoveObject(false);
    ball->RemoveObject(false); // once is enough
    EXPECT_EQ(ball->transform().Position(), Vec3(7777, 7777.7, 7777.7));
    EXPECT_TRUE(Body().isKinematic);
    // Leaving and returning are shifts, not a saved position: 0 + 7777 + 1 - 7777 leaves 1. A
    // second shift either way would put the part thousands of units off, hence the repeated calls.
    ball->transform().Translate({1, 0, 0}); // whatever happened meanwhile
    ball->ReturnObjectIfRemoved();
    ball->ReturnObjectIfRemoved(); // and nothing the second time
    EXPECT_NEAR(ball->transform().Position().x, 1, 1e-9);
    EXPECT_FALSE(Body().isKinematic);
    EXPECT_EQ(log->heard, (std::vector<std::string>{"gone", "back"}));
}

TEST_F(RunServices, AStopCancelsARemovalThatIsStillGlimmering) {
    InventionController::StartInvention();
    ball->RemoveObject(true);
    engine.RunSeconds(0.2);
    EXPECT_FALSE(ball->IsRemovedFromLevel());
    InventionController::StopInvention();
    InventionController::StartInvention(); // a quick restart
    // A delayed removal takes between 0.2 and 0.4 s, so one left over from the first run would
    // have happened by now.
    engine.RunSeconds(0.5);
    EXPECT_FALSE(ball->IsRemovedFromLevel());
    ball->RemoveObject(true);
    engine.RunSeconds(0.4);
    EXPECT_TRUE(ball->IsRemovedFromLevel());
}

TEST_F(RunServices, ARemovalByMagicGlittersOverEachDrawnPieceUntilTheGlitterGoesByItself) {
    auto glitter = [] {
        std::vector<PotionMagicEffect*> found;
        for (engine::Component* component : engine::World::Current().AllComponents())
            if (auto* effect = dynamic_cast<PotionMagicEffect*>(component); effect && !effect->object().IsDestroyed())
                found.push_back(effect);
        return found;
    };
    InventionController::StartInvention();
    ball->RemoveObject(true);
    const std::vector<PotionMagicEffect*> shown = glitter();
    ASSERT_FALSE(shown.empty()) << "the glitter shows at once, before the part goes";
    for (PotionMagicEffect* effect : shown) {
        // Each effect points back to the piece it covers, the ball itself or something below it.
        // The particles are scaled to that piece's world size, and the effect sits at its x
        // position.
        engine::SceneObject* piece = effect->objectCreatedFrom.Get();
        ASSERT_NE(piece, nullptr);
        EXPECT_TRUE(piece == &ball->object() || piece->transform().IsChildOf(ball->transform()));
        const engine::Vec3 size = piece->GetComponent<engine::Renderer>()->WorldBounds().Size();
        const engine::Vec3 scale = effect->GetComponentInChildren<engine::ParticleSystem>()->transform().LocalScale();
        EXPECT_NEAR(scale.x, size.x, 1e-6);
        EXPECT_NEAR(scale.y, size.y, 1e-6);
        EXPECT_NEAR(effect->transform().Position().x, piece->transform().Position().x, 1e-9);
    }
    engine.RunSeconds(0.4);
    EXPECT_TRUE(ball->IsRemovedFromLevel());
    EXPECT_EQ(glitter().size(), shown.size()) << "the glitter outlasts the part";
    engine.RunSeconds(1.7);
    EXPECT_TRUE(glitter().empty());
}

TEST_F(RunServices, AFrozenPartHangsForEightSecondsAndAStopThawsIt) {
    ball->GetInventionPartCapabilitys()->isFreezable = true;
    InventionController::StartInvention();
    ball->Freeze();
    ball->Freeze();
    const Vec3 held = ball->transform().Position();
    // 7.9 s and then 8.1 s bracket the eight-second hold. The thaw in mid-run frees the body,
    // while the stop further down thaws the part but leaves the body kinematic.
    engine.RunSeconds(7.9);
    EXPECT_TRUE(ball->IsFrozen());
    EXPECT_EQ(ball->transform().Position(), held);
    engine.RunSeconds(0.2);
    EXPECT_FALSE(ball->IsFrozen());
    EXPECT_FALSE(Body().isKinematic);
    ball->Freeze();
    InventionController::StopInvention();
    EXPECT_FALSE(ball->IsFrozen());
    EXPECT_TRUE(Body().isKinematic);
    EXPECT_EQ(log->heard, (std::vector<std::string>{"frozen", "thawed", "frozen", "thawed"}));

    ball->GetInventionPartCapabilitys()->isFreezable = false;
    InventionController::StartInvention();
    ball->Freeze();
    EXPECT_FALSE(ball->IsFrozen());
}

// The thaw has its sound half a second before the part falls, in every run: a stop in between leaves
// the next run's thaw with its sound.
TEST_F(RunServices, EveryRunsThawIsHeardAfterAStopCutOneShort) {
    engine::SceneObject::Create("Sounds").AddComponent<SoundManager>();
    std::vector<std::string> sounds;
    SoundManager::soundPlayed.Subscribe(log, [&](const std::string& name) { sounds.push_back(name); });
    ball->GetInventionPartCapabilitys()->isFreezable = true;
    // The sound is due at 7.5 s and the fall at 8 s, so the first stop comes between them and the
    // second after both. The short run goes first so that anything it left behind would show in
    // the next.
    for (double cut : {7.8, 8.2}) {
        sounds.clear();
        InventionController::StartInvention();
        ball->Freeze();
        engine.RunSeconds(cut);
        InventionController::StopInvention();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "unfreeze"), 1) << "the run stopped after " << cut << " s";
    }
}

TEST_F(RunServices, ATeleportablePartIsHeldToItsSpeedLimitInItsDirection) {
    engine::SceneObject& ground = *engine::SceneObject::Find("Ground");
    // The ground goes at once and gravity is switched off below, so that neither a contact nor
    // falling changes the speed before it is read.
    engine::SceneObject::DestroyImmediate(&ground);
    engine::Engine::Current().ResetStepClock();
    InventionController::StartInvention();
    Body().useGravity = false;
    for (const bool teleportable : {true, false}) {
        ball->GetInventionPartCapabilitys()->isTeleportable = teleportable;
        // Scaled by 23.5 / 30 this becomes (14.1, 18.8), with the ratio 4 / 3 unchanged; without
        // the capability it stays at 30.
        Body().SetVelocity({18, 24, 0}); // 30 units/s
        engine.RunFrame();
        const Vec3 v = Body().Velocity();
        EXPECT_NEAR(glm::length(v), teleportable ? 23.5 : 30, 1e-3);
        EXPECT_NEAR(v.y / v.x, 24.0 / 18.0, 1e-6);
    }
}

TEST_F(RunServices, VelocityIsTheMeanOfTheLastFiveFrames) {
    EXPECT_EQ(ball->AverageVelocity(), engine::Vec2(0)) << "no samples before the first frame of a run";
    InventionController::StartInvention();
    engine.RunFrames(3);
    // The mean trails a falling body: samples of -1, -2 and -3 would give -2, below zero but above
    // the latest -3.
    const double falling = ball->AverageVelocity().y;
    EXPECT_LT(falling, 0);
    EXPECT_GT(falling, Body().Velocity().y) << "a mean of earlier, slower frames";
    InventionController::StopInvention();
    EXPECT_EQ(ball->AverageVelocity(), engine::Vec2(0));
}

TEST_F(RunServices, StoredVelocitiesAreAddedBackOnce) {
    InventionController::StartInvention();
    Body().useGravity = false;
    ball->RestorePhysics(); // nothing stored: nothing happens
    Body().SetVelocity({2, 0, 0});
    ball->StorePhysics();
    Body().SetVelocity({1, 0, 0});
    // Adds the stored 2 to the present 1 and uses the store up; if the second call added it again,
    // x would be 5.
    ball->RestorePhysics();
    ball->RestorePhysics();
    engine.RunFrame();
    EXPECT_NEAR(Body().Velocity().x, 3, 1e-3);
}

TEST_F(RunServices, PlaneGeometryMeasuresInXAndYAndKeepsThePartsDepth) {
    ball->transform().SetPosition({0, 0, 0.5});
    const engine::Bounds box{{-1, -2, -3}, {1, 2, 3}};
    for (int i = 0; i < 20; ++i) {
        const Vec3 p = ball->GetRandomVector3InsideBounds(box, true);
        EXPECT_TRUE(p.x >= -1 && p.x <= 1 && p.y >= -2 && p.y <= 2 && p.z == 0.5);
    }
    // The two numbers are distances from the box's lower corner: -1 + 0.5 and -2 + 1. The depth
    // 0.5 is the ball's, not the box's.
    EXPECT_EQ(ball->GetVector3FromInsideBounds(0.5, 1, box, false), Vec3(-0.5, -1, 0.5));
    EXPECT_TRUE(InventionPart::IsVector3LessThenMinDistanceInVector3List({0, 0, 0}, {{5, 0, 0}, {0, 0, 0.9}}, 1));
    EXPECT_FALSE(InventionPart::IsVector3LessThenMinDistanceInVector3List({0, 0, 0}, {}, 1));
    // Farthest first, measured without z: 3, 2, 1, 1. The two at distance 1 keep their order,
    // though one has a z of 9.
    EXPECT_EQ(InventionPart::SortListAfterDistance({{1, 0, 0}, {0, 3, 0}, {-1, 0, 9}, {2, 0, 0}}, {0, 0, 0}),
              (std::vector<Vec3>{{0, 3, 0}, {2, 0, 0}, {1, 0, 0}, {-1, 0, 9}}));
    EXPECT_TRUE(InventionPart::IsValidClamp({3, 4, 100}, {0, 0, 0}, 5));
    // (6, 8) is 10 from the centre and is halved to (3, 4), while z passes through. A point
    // exactly on the circle, as in the check above, counts as valid.
    EXPECT_EQ(InventionPart::ClampPositionToInsideOfCircle({6, 8, 7}, {0, 0, 0}, 5), Vec3(3, 4, 7));
    EXPECT_EQ(InventionPart::ClampPositionToInsideOfCircle({1, 1, 7}, {0, 0, 0}, 5), Vec3(1, 1, 7));
    EXPECT_EQ(ball->PreClampvector3({1, 2, 3}), Vec3(1, 2, 0.5));
    // The mean in x and y is (-2 + 4) / 2 and (1 + 3) / 2, at the ball's depth. An empty list
    // gives x and y of 0 instead of a division by zero.
    EXPECT_EQ(ball->CreateClampingCenter({{-2, 1, 0}, {4, 3, 0}}), Vec3(1, 2, 0.5));
    EXPECT_EQ(ball->CreateClampingCenter({}), Vec3(0, 0, 0.5));
}

} // namespace
} // namespace game
