// The plain parts joining end to end as the player drags them in from the tray: planks and ramps are one
// kind, pipes another whose open ends must face the same way; a two-sided ramp joins by the side it shows.
#include "../editor/tray_fixture.h"

namespace game {
namespace {

using engine::Vec3;

/// Open sky over the middle of the level, where the first part hangs.
const Vec3 FIRST_AT{-2, 1, 0};
/// How far off the joint the second part is let go, less than the snapping radius in x and in y.
const Vec3 NEARLY{0.05, -0.04, 0};

class PlainPartsSnapping : public TrayFixture {
protected:
    void SetUp() override {
        BootWithMouse("[W]:PlatformHorizontalLong,2:[W][W]:PlatformHorizontalShort,2:[W][W]:PlatformRamp,2:[W]"
                      "[W]:PipeStraight,2:[W][W]:PipeBend,2:[W]");
    }
    /// Draws a part from the tray and lets it go at `at`; the newest part of that name.
    InventionPart& Drop(const std::string& name, const Vec3& at) {
        Drag(IconOnScreen(name), OnScreen(at));
        std::vector<InventionPart*> parts = Parts(name);
        EXPECT_FALSE(parts.empty()) << name;
        return *parts.back();
    }
};

TEST_F(PlainPartsSnapping, PartsOfOneKindJoinEndToEndAndPartsOfAnotherDoNot) {
    const struct {
        const char* first;
        const char* second;
        Vec3 joined; // the second part's place, from the first's, when their ends meet
        bool snaps;
    } cases[] = {
        {"PlatformHorizontalLong", "PlatformHorizontalShort", {1.5 + 0.75, 0, 0}, true},
        // A plank laid on at the ramp's foot runs on flush with its slope; one at its high end too.
        {"PlatformRamp", "PlatformHorizontalShort", {1.2 + 0.75, -0.45, 0}, true},
        {"PlatformRamp", "PlatformHorizontalLong", {-1.2 - 1.5, 0.45, 0}, true},
        {"PipeStraight", "PipeStraight", {2.4, 0, 0}, true},
        // The bend's left opening on the straight pipe's right end: the ball rolls on from one to the other.
        {"PipeStraight", "PipeBend", {1.2 + 0.95, -0.25, 0}, true},
        {"PlatformHorizontalLong", "PipeStraight", {1.5 + 1.2, 0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        InventionPart& first = Drop(c.first, FIRST_AT);
        const Vec3 joint = first.transform().Position() + c.joined;
        InventionPart& second = Drop(c.second, joint + NEARLY);
        EXPECT_EQ(second.IsSnappingRightNow(), c.snaps);
        const Vec3 expected = c.snaps ? joint : joint + NEARLY;
        EXPECT_NEAR(glm::length(second.transform().Position() - expected), 0, c.snaps ? 1e-6 : 0.02);
        // Both back into the tray, for the next case.
        Drag(OnScreen(second.transform().Position()), IconOnScreen(c.second));
        Drag(OnScreen(first.transform().Position()), IconOnScreen(c.first));
        ASSERT_TRUE(Parts(c.first).empty() && Parts(c.second).empty());
    }
}

TEST_F(PlainPartsSnapping, AFlippedRampJoinsByTheSideItShowsNeverByItsHiddenOne) {
    InventionPart& plank = Drop("PlatformHorizontalShort", {2, 0, 0});
    const Vec3 plankAt = plank.transform().Position();
    const Vec3 leftEnd = plankAt - Vec3(0.75, 0, 0), rightEnd = plankAt + Vec3(0.75, 0, 0);

    // Flipped, the ramp's foot is on its left: 1.2 left of its middle and 0.45 down.
    InventionPart& ramp = Drop("PlatformRamp", {-3, 2, 0});
    ramp.SetFlip(-1);
    engine->RunFrame();

    // Its shown foot let go near the plank's right end: it joins there.
    const Vec3 joined = rightEnd + Vec3(1.2, 0.45, 0);
    Drag(OnScreen(ramp.transform().Position()), OnScreen(joined + NEARLY));
    EXPECT_TRUE(ramp.IsSnappingRightNow());
    EXPECT_NEAR(glm::length(ramp.transform().Position() - joined), 0, 1e-6);

    // Where only its hidden side's foot would meet the plank's left end, it stays where it was let go.
    // (Let go a little to the left of that, clear of the plank.)
    const Vec3 hiddenJoint = leftEnd - Vec3(1.2, -0.45, 0), letGo = hiddenJoint + Vec3(-0.08, -0.04, 0);
    Drag(OnScreen(ramp.transform().Position()), OnScreen(letGo));
    EXPECT_FALSE(ramp.IsSnappingRightNow());
    EXPECT_NEAR(glm::length(ramp.transform().Position() - letGo), 0, 0.02);
}

} // namespace
} // namespace game
