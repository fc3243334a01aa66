// The cuckoo clock in real physics: a clock from the tray goes round in 2.25 s, its bird knocks a ball off
// the plank beside its door at every counted pass of twelve and comes home; flipped, it shoots left. Its
// speed moves in steps between its ends and comes back from a saved invention within the loader's limits.
#include "../../invention/invention_fixture.h"
#include "game/invention/storage_control.h"
#include "game/parts/devices/cookoo_clock.h"

namespace game {
namespace {

using engine::Vec3;

class CookooClockRun : public InventionFixture {
protected:
    /// A clock from the tray, a short plank beside its door and a ball on the plank, on the side the bird
    /// shoots out to.
    void Build(bool flipped) {
        const double side = flipped ? -1 : 1;
        InventionPart& part = Place("Parts/CookooClock", {0, -1.5, 0});
        if (flipped) part.SetFlip(-1);
        clock = part.object().GetComponent<CookooClock>();
        Place("Parts/PlatformHorizontalShort", {side * 1.7, -1.55, 0});
        ball = &Place("Parts/BathingBall", {side * 1.0, -0.9, 0}).object();
        engine.RunFrame();
    }
    CookooClock* clock = nullptr;
    engine::SceneObject* ball = nullptr;
};

TEST_F(CookooClockRun, FromTheTrayTheBirdComesOutEveryTurnKnocksTheBallOffAndGoesHome) {
    Build(false);
    EXPECT_FLOAT_EQ(clock->meterVolumes, 0.8f);
    InventionController::StartInvention();
    // The first pass of twelve is the start itself and is ignored: the bird first comes at 2.25 s.
    std::vector<double> outs;
    bool wasOut = false, cameHome = false;
    for (int frame = 1; frame <= 60 * 5; ++frame) {
        engine.RunFrame();
        if (clock->BirdIsOutsideNest() && !wasOut) outs.push_back(frame / 60.0);
        if (!clock->BirdIsOutsideNest() && wasOut) cameHome = true;
        wasOut = clock->BirdIsOutsideNest();
    }
    ASSERT_EQ(outs.size(), 2u);
    EXPECT_NEAR(outs[0], 2.25, 0.05);
    EXPECT_NEAR(outs[1] - outs[0], 2.25, 0.05);
    EXPECT_TRUE(cameHome);
    EXPECT_LT(ball->transform().Position().y, -2.5) << "the ball is knocked off the plank";
    EXPECT_GT(ball->transform().Position().x, 2.0);
    InventionController::StopInvention();
    EXPECT_FALSE(clock->BirdIsOutsideNest());
}

TEST_F(CookooClockRun, FlippedTheBirdShootsLeft) {
    Build(true);
    InventionController::StartInvention();
    engine.RunSeconds(4.5);
    EXPECT_LT(ball->transform().Position().y, -2.5);
    EXPECT_LT(ball->transform().Position().x, -2.0);
}

TEST_F(CookooClockRun, ASecondRunEndsWhereTheFirstDid) {
    Build(false);
    Vec3 ends[2];
    for (Vec3& end : ends) {
        InventionController::StartInvention();
        engine.RunSeconds(4);
        end = ball->transform().Position();
        InventionController::StopInvention();
        engine.RunFrame();
    }
    EXPECT_EQ(ends[0], ends[1]);
}

TEST_F(CookooClockRun, TheSpeedMovesInStepsAndStopsAtItsEnds) {
    Build(false);
    clock->Increase(true);
    EXPECT_NEAR(clock->meterVolumes, 1.0f, 1e-5);
    clock->Increase(true);
    EXPECT_NEAR(clock->meterVolumes, 1.0f, 1e-5);
    for (int i = 0; i < 6; ++i) clock->Decrease(false);
    EXPECT_NEAR(clock->meterVolumes, 0.2f, 1e-5);
}

TEST_F(CookooClockRun, ASavedSpeedComesBackWithinTheLoadersLimitsAndABadOneDropsTheClock) {
    const struct {
        const char* saved;
        float loaded; // -1: the clock is not made
        const char* resaved;
    } CASES[] = {{"0.4", 0.4f, "0.4"}, {"1", 0.9f, "0.9"}, {"0.05", 0.1f, "0.1"}, {"nan", -1, ""}, {"fast", -1, ""}};
    for (const auto& c : CASES) {
        for (engine::Transform* t : partsRoot->transform().Children()) engine::SceneObject::Destroy(&t->object());
        engine.RunFrame();
        const std::string text = std::string("[I]:[D]:0:[D][N]:CookooClock:[N][P]:(0,0,0):[P][R]:(0.00, 0.00, 0.00):[R]"
                                             "[S]:(1,1,1):[S][A]:[ID]:1:[ID](Flippable)[CC]:") +
                                 c.saved + ":[CC]:[A]:[I][Q]:[Q][BG]:BgHills:[BG]";
        const std::vector<engine::SceneObject*> loaded = StorageControl::LoadItemsFromString(text, false);
        if (c.loaded < 0) {
            EXPECT_TRUE(loaded.empty()) << c.saved;
            continue;
        }
        ASSERT_EQ(loaded.size(), 1u) << c.saved;
        CookooClock* loadedClock = loaded[0]->GetComponent<CookooClock>();
        EXPECT_NEAR(loadedClock->meterVolumes, c.loaded, 1e-5) << c.saved;
        EXPECT_NE(StorageControl::GetItemsSaveStringWithoutSaving({}).find(std::string("[CC]:") + c.resaved + ":[CC]"),
                  std::string::npos)
            << c.saved;
    }
}

} // namespace
} // namespace game
