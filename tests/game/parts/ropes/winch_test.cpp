// The winch on the real solver: its turning cog hauls a tied bag up and the drum grows; a stop puts all
// back; paid out past its full length on a slack rope, the same turn hauls in.
#include "engine/physics/spring_joint.h"
#include "engine/scene/transform.h"
#include "game/parts/ropes/winch.h"
#include "rope_fixture.h"

namespace game {
namespace {

using engine::Vec3;

class WinchRun : public RopeFixture {
protected:
    /// The winch and a bag below its rope eye, tied.
    void Build(const Vec3& winchAt, const Vec3& bagAt) {
        winchPart = &Place("Parts/Winch", winchAt);
        bag = &Place("Parts/Bag", bagAt);
        engine.RunFrame();
        rope = &Tie(*winchPart, *bag);
        engine.RunFrame();
        winch = winchPart->GetComponent<Winch>();
        cog = winchPart->transform().Find("BeltWheel/Body")->object().GetComponent<engine::Rigidbody>();
        drum = winchPart->transform().Find("Body/Graphics/Rope");
        bagPlaced = bag->transform().Position();
    }

    /// Runs `seconds` with the cog held at `omega` rad/s, as a belt would hold it.
    void Turn(double omega, double seconds) {
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            cog->SetAngularVelocity({0, 0, omega});
            engine.RunFrame();
        }
    }

    InventionPart* winchPart = nullptr;
    InventionPart* bag = nullptr;
    Rope* rope = nullptr;
    Winch* winch = nullptr;
    engine::Rigidbody* cog = nullptr;
    engine::Transform* drum = nullptr;
    Vec3 bagPlaced{0};
};

TEST_F(WinchRun, ATurningCogHaulsTheBagUpTheDrumGrowsAndAStopPutsAllBack) {
    Build({0, 3, 0}, {0.45, -0.5, 0});
    const double editScale = drum->LocalScale().x;
    EXPECT_NEAR(editScale, winch->DrumScale(rope->CalculateRopeLength()), 1e-6) << "sized from the rope";
    ASSERT_EQ(winch->AttachedRope(), rope);

    InventionController::StartInvention();
    Turn(0, 1); // the bag settles on its rope
    const double hanging = bag->transform().Position().y;
    const double reach = rope->ropeSpring->maxDistance;
    Turn(-6, 2);
    EXPECT_NEAR(rope->ropeSpring->maxDistance, reach - 6 * 2 * winch->_winchSpeed, 0.05)
        << "0.085 units of rope a radian";
    EXPECT_GT(bag->transform().Position().y, hanging + 0.8) << "the bag rises with the rope";
    EXPECT_GT(drum->LocalScale().x, editScale + 0.03) << "the drum fattens";
    const double lifted = bag->transform().Position().y;
    Turn(0, 1);
    EXPECT_NEAR(bag->transform().Position().y, lifted, 0.05) << "a still cog holds the bag where it is";

    InventionController::StopInvention();
    engine.RunFrames(2);
    EXPECT_EQ(bag->transform().Position(), bagPlaced);
    EXPECT_EQ(rope->ropeSpring.Get(), nullptr);
    EXPECT_NEAR(drum->LocalScale().x, editScale, 1e-6);
    EXPECT_FALSE(winch->IsReverseWinding());
}

TEST_F(WinchRun, PaidOutPastItsFullLengthOnASlackRopeTheSameTurnHaulsIn) {
    Build({0, 10.12, 0}, {0.45, -3.1, 0}); // the bag stands on the ground, 12.2 of rope out
    InventionController::StartInvention();
    Turn(0, 0.5);
    const double reach = rope->ropeSpring->maxDistance;
    ASSERT_GT(reach, Winch::WINCH_ROPE_MAX_LENGTH);
    Turn(4, 0.5);
    EXPECT_TRUE(winch->IsReverseWinding());
    Turn(4, 3);
    EXPECT_LT(rope->ropeSpring->maxDistance, reach - 0.8) << "hauled in, at most 3 units a second";
    EXPECT_GT(bag->transform().Position().y, bagPlaced.y + 0.2) << "off the ground";
    InventionController::StopInvention();
    EXPECT_FALSE(winch->IsReverseWinding()) << "the stop's detach clears the reversal";
}

TEST(WinchDrum, ScaleFollowsTheRopeOutAndStaysWithinItsBounds) {
    Winch winch;
    const std::pair<float, float> cases[] = {{0, 1.25f}, {12, 0.7f}, {20, 0.7f}, {6, 0.975f}, {-3, 1.25f}};
    for (auto [length, scale] : cases) EXPECT_NEAR(winch.DrumScale(length), scale, 1e-6) << length;
}

} // namespace
} // namespace game
