// The plain parts doing what a child expects of them, each in the small invention beside this file that
// `drive run` plays too: a ball rolls through a pipe and round a bend, a row of dominoes falls in turn, a
// ball knocks a cardboard box along but bounces off an iron one, a brick stays stacked on an arch, and a
// hanging gate swings when a ball runs into it and comes to rest again.
#include "../invention/invention_fixture.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "game/invention/storage_control.h"

#include <fstream>
#include <sstream>

namespace game {
namespace {

using engine::Vec3;

/// Degrees between the part's up and the world's up.
double Tilt(const engine::Transform& t) { return glm::degrees(std::acos(std::clamp(t.Up().y, -1.0, 1.0))); }

class PlainParts : public InventionFixture {
protected:
    /// Opens the invention `name` from tests/game/parts/inventions as the player's own; its parts by name.
    void Open(const std::string& name) {
        std::ifstream file(std::string(COGWRIGHTS_SOURCE_DIR "/tests/game/parts/inventions/") + name);
        std::stringstream text;
        text << file.rdbuf();
        ASSERT_FALSE(text.str().empty()) << name;
        for (engine::SceneObject* object : StorageControl::LoadItemsFromString(text.str(), false))
            parts.push_back(object->GetComponent<InventionPart>());
        engine.RunFrame();
        InventionController::StartInvention();
    }
    std::vector<InventionPart*> Named(const std::string& name) const {
        std::vector<InventionPart*> named;
        for (InventionPart* part : parts)
            if (part->object().Name() == name) named.push_back(part);
        return named;
    }
    InventionPart& The(const std::string& name) const { return *Named(name).at(0); }
    /// Runs `seconds`, calling `watch` after every frame.
    template <typename Watcher>
    void Watch(double seconds, Watcher watch) {
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            engine.RunFrame();
            watch(frame / 60.0);
        }
    }

    std::vector<InventionPart*> parts;
};

TEST_F(PlainParts, ABallRollsInAtTheUpperEndOfATiltedPipeAlongInsideAndOutOfTheLowerEnd) {
    Open("ball_through_pipe.txt");
    const engine::Transform& pipe = The("PipeStraight").transform();
    const engine::Transform& ball = The("BathingBall").transform();
    constexpr double HALF_LENGTH = 1.2, CHANNEL_HALF_WIDTH = 0.58, BALL_RADIUS = 0.5;
    Watch(3, [&](double) {
        const Vec3 inPipe = pipe.InverseTransformPoint(ball.Position());
        if (std::abs(inPipe.x) < HALF_LENGTH) {
            ASSERT_LT(std::abs(inPipe.y), CHANNEL_HALF_WIDTH - BALL_RADIUS + 0.01) << "between the walls";
        }
    });
    EXPECT_GT(pipe.InverseTransformPoint(ball.Position()).x, HALF_LENGTH) << "out of the lower end";
}

TEST_F(PlainParts, ABallDroppedIntoABendFollowsTheCurveAndLeavesGoingSideways) {
    Open("ball_round_bend.txt");
    const engine::Transform& bend = The("PipeBend").transform();
    const engine::Transform& ball = The("BathingBall").transform();
    // The curve's centre in the bend's own frame, and its channel: 0.62 to 1.78 from it.
    const Vec3 centre = bend.TransformPoint({-0.95, -0.95, 0});
    constexpr double INNER = 0.62, OUTER = 1.78, BALL_RADIUS = 0.5;
    bool wentRound = false;
    Watch(2.5, [&](double) {
        const Vec3 p = ball.Position();
        const Vec3 fromCentre = p - centre;
        // Turned half round, the bend opens upward and to the right: its curve lies below and left of C.
        if (fromCentre.x < 0 && fromCentre.y < 0) {
            wentRound = true;
            const double r = glm::length(engine::Vec2(fromCentre));
            ASSERT_GT(r, INNER + BALL_RADIUS - 0.01) << "not through the inner wall";
            ASSERT_LT(r, OUTER - BALL_RADIUS + 0.01) << "not through the outer wall";
        }
    });
    EXPECT_TRUE(wentRound);
    EXPECT_GT(ball.Position().x, centre.x + 1) << "out of the side opening";
    EXPECT_GT(The("BathingBall").GetComponent<engine::Rigidbody>()->Velocity().x, 1) << "rolling away";
}

TEST_F(PlainParts, ARowOfDominoesFallsOneAfterTheOther) {
    Open("domino_row.txt");
    const std::vector<InventionPart*> dominoes = Named("Domino");
    ASSERT_EQ(dominoes.size(), 8u);
    std::vector<double> fellAt(dominoes.size(), -1);
    Watch(5, [&](double t) {
        for (size_t i = 0; i < dominoes.size(); ++i)
            if (fellAt[i] < 0 && Tilt(dominoes[i]->transform()) > 45) fellAt[i] = t;
    });
    for (size_t i = 0; i < dominoes.size(); ++i) {
        EXPECT_GE(fellAt[i], 0) << "domino " << i << " fell";
        if (i > 0) { EXPECT_GT(fellAt[i], fellAt[i - 1]) << "domino " << i << " after the one before it"; }
    }
}

TEST_F(PlainParts, ABallKnocksALightBoxAlongAndBouncesOffAHeavyOne) {
    const struct {
        const char* invention;
        const char* box;
        double minMoved, maxMoved;
    } cases[] = {
        {"light_box.txt", "CardboardBox", 0.3, 3},
        {"heavy_box.txt", "MetalBox", 0, 0.05},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.invention);
        Open(c.invention);
        const Vec3 boxAt = The(c.box).transform().Position();
        engine.RunSeconds(5);
        const double moved = glm::length(The(c.box).transform().Position() - boxAt);
        EXPECT_GE(moved, c.minMoved);
        EXPECT_LE(moved, c.maxMoved);
        EXPECT_LT(The("BathingBall").transform().Position().x, The(c.box).transform().Position().x)
            << "the ball did not go through it";
        InventionController::StopInvention();
        for (InventionPart* part : parts) engine::SceneObject::Destroy(&part->object());
        parts.clear();
        engine.RunFrame();
    }
}

TEST_F(PlainParts, ABrickDroppedOnAnArchStaysOnTopAndAFishComesToRest) {
    Open("stack.txt");
    engine.RunSeconds(5);
    const engine::Transform& arch = The("BuildingBlock").transform();
    const engine::Transform& brick = The("ToyBuildingBlock").transform();
    EXPECT_NEAR(arch.Position().y, -3.5 + 0.5, 0.01) << "the arch stands on the floor";
    EXPECT_NEAR(brick.Position().y, arch.Position().y + 0.5 + 0.32, 0.02) << "the brick lies on the arch";
    EXPECT_LT(Tilt(brick), 1);
    const auto& fish = *The("Fish").GetComponent<engine::Rigidbody>();
    EXPECT_LT(glm::length(fish.Velocity()), 0.05) << "still";
    EXPECT_LT(fish.transform().Position().y, -3.5 + 0.3) << "lying on its side on the floor";
}

TEST_F(PlainParts, AHangingGateSwingsWhenABallRunsIntoItThenHangsStillAgain) {
    Open("ramp_gate.txt");
    InventionPart& gate = The("HingedGate");
    const engine::Transform& board = *gate.transform().Find("Gate");
    const engine::HingeJoint& hinge = *board.object().GetComponent<engine::HingeJoint>();
    const Vec3 pin = gate.transform().Position();
    double widest = 0;
    Watch(4, [&](double) { widest = std::max(widest, std::abs(hinge.Angle())); });
    EXPECT_GT(widest, 20) << "degrees: the ball swung it";
    engine.RunSeconds(12);
    EXPECT_LT(std::abs(hinge.Angle()), 2) << "it has come to rest hanging down";
    EXPECT_LT(glm::length(board.TransformPoint({0, 0.95, 0}) - pin), 0.01) << "still on its pin";
    EXPECT_GT(The("BathingBall").transform().Position().x, pin.x) << "the ball got through";
}

TEST_F(PlainParts, TenRunsOfTheBallAndTheGateEndTheSameAndEachStopPutsEverythingBack) {
    Open("ramp_gate.txt");
    InventionController::StopInvention();
    const engine::Transform& ball = The("BathingBall").transform();
    const engine::Transform& board = *The("HingedGate").transform().Find("Gate");
    const Vec3 ballAt = ball.Position(), boardAt = board.Position();
    const engine::Quat boardTurned = board.Rotation();
    std::vector<std::pair<Vec3, engine::Quat>> ends;
    for (int run = 0; run < 10; ++run) {
        InventionController::StartInvention();
        engine.RunSeconds(2.5); // the ball is through, the gate still swinging
        ends.emplace_back(ball.Position(), board.Rotation());
        InventionController::StopInvention();
        EXPECT_EQ(ball.Position(), ballAt) << "run " << run;
        EXPECT_EQ(board.Position(), boardAt) << "run " << run;
        EXPECT_EQ(board.Rotation(), boardTurned) << "run " << run;
        engine.RunFrames(run); // time spent editing between runs must not matter
    }
    EXPECT_NE(ends[0].second, boardTurned) << "the gate was swinging";
    for (int run = 1; run < 10; ++run) EXPECT_EQ(ends[run], ends[0]) << "run " << run;
}

} // namespace
} // namespace game
