// The plunger box in real physics: a weight on its handle clicks it, a second later it blows up and
// throws what stands near; a stop brings it back whole and armed, also when it stops during the wait.
#include "../../invention/invention_fixture.h"
#include "game/parts/fire/dynamite_detonator.h"

namespace game {
namespace {

using engine::Vec3;

class DetonatorRun : public InventionFixture {
protected:
    /// The box on the ground, an iron box held over its handle and a cardboard box beside it.
    void Build() {
        detonator = Place("Parts/Detonator", {0, -3.07, 0}).object().GetComponent<DynamiteDetonator>();
        weight = &Place("Parts/MetalBox", {0, -1.2, 0}).object();
        crate = &Place("Parts/CardboardBox", {2.5, -3.1, 0}).object();
        engine.RunFrame();
    }
    /// Frames until `done`, at most `seconds`; the seconds it took, or -1.
    template <typename F>
    double SecondsUntil(F done, double seconds) {
        for (int frame = 1; frame <= int(seconds * 60); ++frame) {
            engine.RunFrame();
            if (done()) return frame / 60.0;
        }
        return -1;
    }
    bool Blown() const { return !detonator->object().IsActiveSelf(); }

    DynamiteDetonator* detonator = nullptr;
    engine::SceneObject* weight = nullptr;
    engine::SceneObject* crate = nullptr;
};

TEST_F(DetonatorRun, AWeightOnTheHandleClicksItAndASecondLaterItBlowsUpWhatStandsNear) {
    Build();
    const Vec3 crateAt = crate->transform().Position();
    InventionController::StartInvention();
    const double click = SecondsUntil([&] { return detonator->IsTicking(); }, 2);
    ASSERT_GT(click, 0) << "the weight pushes the handle down";
    const double blast = SecondsUntil([&] { return Blown(); }, 2);
    EXPECT_NEAR(blast, 1.01, 0.02);
    engine.RunSeconds(0.5);
    EXPECT_GT(crate->transform().Position().x - crateAt.x, 1) << "the crate is thrown away from the box";
    EXPECT_GT(weight->transform().Position().y, -1) << "the weight is thrown up";

    InventionController::StopInvention();
    EXPECT_FALSE(Blown()) << "whole again";
    EXPECT_FALSE(detonator->IsTicking());
}

TEST_F(DetonatorRun, AStopDuringTheWaitDefusesItAndTheNextRunBlowsItAgain) {
    Build();
    InventionController::StartInvention();
    ASSERT_GT(SecondsUntil([&] { return detonator->IsTicking(); }, 2), 0);
    engine.RunSeconds(0.4);
    InventionController::StopInvention();
    engine.RunSeconds(1.5);
    EXPECT_FALSE(Blown());
    InventionController::StartInvention();
    EXPECT_GT(SecondsUntil([&] { return Blown(); }, 3), 0);
}

} // namespace
} // namespace game
