// Timed dynamite in real physics: its countdown comes from the saved text (the tray's default when never
// set), it beeps down to 0 and blows a second later, letting go of its rope first; the plus and minus
// keep it within 1 to 10.
#include "../ropes/rope_fixture.h"
#include "game/parts/fire/dynamite_timer.h"

namespace game {
namespace {

// Single timers are built from a one-item save text with a chosen countdown, then run frame by
// frame until the object is switched off, which is how a blast shows. The same text serves as the
// expected save, so loading and saving are checked together. The rope test opens a whole invention
// instead.
class DynamiteRun : public RopeFixture {
protected:
    // Compared as a whole with what the game saves, so its field order, spacing and number formats
    // must match the saver's output exactly.
    static std::string Text(const std::string& countdown) {
        return "[I]:[D]:0:[D][N]:DynamiteTimer:[N][P]:(0,-2.98,0):[P][R]:(0.00, 0.00, 0.00):[R][S]:(1,1,1):[S]"
               "[A]:[ID]:1:[ID][AP]:0:[AP][DTT]:" +
               countdown + ":[DTT]:[A]:[I][Q]::[Q][BG]::[BG]";
    }
    DynamiteTimer* Load(const std::string& countdown) {
        // Clears the parts and runs a frame first, so that the next save holds just the new item.
        // A timer from an earlier Load must not be used after this.
        for (engine::Transform* t : partsRoot->transform().Children()) engine::SceneObject::Destroy(&t->object());
        engine.RunFrame();
        const std::vector<engine::SceneObject*> loaded = StorageControl::LoadItemsFromString(Text(countdown), false);
        engine.RunFrame();
        // Null when the text yields no item, which is how a rejected countdown shows.
        return loaded.empty() ? nullptr : loaded.front()->GetComponent<DynamiteTimer>();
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
    static bool Blown(const DynamiteTimer& dynamite) { return !dynamite.object().IsActiveSelf(); }
};

TEST_F(DynamiteRun, ItBlowsASecondAfterItsSavedCountdownAndANeverSetOneCountsThree) {
    const struct {
        const char* saved;
        double seconds;
    } CASES[] = {{"-1", 4}, {"1", 2}, {"5", 6}, {"10", 11}};
    for (const auto& c : CASES) {
        DynamiteTimer* dynamite = Load(c.saved);
        ASSERT_NE(dynamite, nullptr) << c.saved;
        // For -1 this also shows that the default is not written into the save: the item stays
        // never set.
        EXPECT_EQ(StorageControl::GetItemsSaveStringWithoutSaving({}), Text(c.saved)) << "saved as it was";
        InventionController::StartInvention();
        // The limit of 12 s lies above the longest case, 11 s, so a timeout means that the blast
        // did not come when due.
        EXPECT_NEAR(SecondsUntil([&] { return Blown(*dynamite); }, 12), c.seconds, 0.05) << c.saved;
        InventionController::StopInvention();
        EXPECT_FALSE(Blown(*dynamite));
    }
    EXPECT_EQ(Load("soon"), nullptr) << "a countdown that is no number drops the item";
}

TEST_F(DynamiteRun, ItShowsEachSecondDownToZero) {
    DynamiteTimer* dynamite = Load("3");
    InventionController::StartInvention();
    // Starts with the number shown before the first frame; later ones are added only when they
    // change, so each appears once however many frames it lasts.
    std::vector<int> shown{dynamite->CurrentIndicatorNumber()};
    while (!Blown(*dynamite) && shown.size() < 10) {
        engine.RunFrame();
        if (dynamite->CurrentIndicatorNumber() != shown.back()) shown.push_back(dynamite->CurrentIndicatorNumber());
    }
    EXPECT_EQ(shown, (std::vector<int>{3, 2, 1, 0}));
}

TEST_F(DynamiteRun, PlusAndMinusStepWithinOneToTenAndTheSettingIsSaved) {
    DynamiteTimer* dynamite = Load("-1");
    // Nine steps up from the default three would reach twelve, so this runs into the upper limit.
    for (int i = 0; i < 9; ++i) dynamite->Increase(true);
    EXPECT_EQ(dynamite->timer, 10);
    // The running time includes the extra second between 0 and the blast: ten plus one.
    EXPECT_NEAR(dynamite->CurrentTime(), 11, 1e-6);
    // Nine steps take ten down to one, and the other three must change nothing.
    for (int i = 0; i < 12; ++i) dynamite->Decrease(true);
    EXPECT_EQ(dynamite->timer, 1);
    EXPECT_EQ(StorageControl::GetItemsSaveStringWithoutSaving({}), Text("1"));
}

TEST_F(DynamiteRun, SetToFiveItSwingsOnItsRopeCountsDownAndBlowsAtSixDroppingTheRope) {
    const std::vector<InventionPart*> parts = Open("dynamite_on_rope.txt");
    ASSERT_EQ(parts.size(), 4u);
    DynamiteTimer& dynamite = *parts[1]->GetComponent<DynamiteTimer>();
    Rope& rope = *parts[2]->GetComponent<Rope>();
    EXPECT_EQ(dynamite.timer, 5);
    InventionController::StartInvention();
    engine.RunSeconds(3);
    EXPECT_TRUE(rope.isRopeEnabled);
    EXPECT_GT(dynamite.transform().Position().y, -1) << "the rope holds it up";
    // The wait starts after three seconds of the run, so these are added back: five of countdown
    // and one more make six.
    EXPECT_NEAR(SecondsUntil([&] { return Blown(dynamite); }, 4) + 3, 6, 0.05);
    // Read in the frame of the blast, so the rope must already be released when the dynamite is
    // switched off.
    EXPECT_FALSE(rope.isRopeEnabled) << "it let go of its rope";
    InventionController::StopInvention();
    engine.RunFrame();
    EXPECT_TRUE(rope.isRopeEnabled) << "tied again after the stop";
    EXPECT_FALSE(Blown(dynamite));
}

} // namespace
} // namespace game
