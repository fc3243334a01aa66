// Inventions that an older build kept in another folder come into today's slots; none is ever lost.
#include "game/invention/cogwrights_persistent_data_merger.h"
#include "game/online/database_consistency_manager.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/environment.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "game/app/game_start.h"
#include "support/game_session.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace game {
namespace {

namespace fs = std::filesystem;
using Merger = CogwrightsPersistentDataMerger;

// Drives the merger through its static calls on real files in two folders, an old one named by an
// environment setting and the current data folder. Put lays out numbered inventions, Merge runs
// the start-up merge, and Slot reads back text and picture as one string to compare. When slots
// run out, a test goes on to the player's choice, then the cleanup, then EndDataMerge. The last
// two tests do without the fixture: one checks file names, the other boots the whole game.
class OldSlotRecovery : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(old / "Thumbnails");
        auto options = temp.Options();
        // The old folder reaches the merger through the environment, so it must be set before the
        // options are moved into the engine.
        options.environment = engine::Environment::Fixed({{"COGWRIGHTS_OLD_DATA_FOLDER", old.string()}});
        engine = std::make_unique<engine::Engine>(std::move(options));
        fs::create_directories(current / "Thumbnails");
    }
    void TearDown() override {
        // Runs even when a failed ASSERT ended a test early, so no pending merge reaches the next
        // test.
        Merger::EndDataMerge();
        engine.reset();
        engine::Log::ResetErrorCount();
    }

    // Without `thumb` the slot gets a text but no picture, the incomplete case several tests need.
    // Both streams fail silently if their folder is missing, hence the folders made in SetUp.
    static void Put(const fs::path& folder, int slot, const std::string& what, bool thumb = true) {
        std::ofstream(folder / (std::to_string(slot) + ".txt")) << what;
        if (thumb) std::ofstream(folder / "Thumbnails" / (std::to_string(slot) + ".jpg")) << what << " picture";
    }
    // A file that cannot be opened reads as "(none)", which keeps it distinct from an empty file.
    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return in ? text.str() : "(none)";
    }
    static std::string Slot(const fs::path& folder, int slot) {
        return Read(folder / (std::to_string(slot) + ".txt")) + " / " +
               Read(folder / "Thumbnails" / (std::to_string(slot) + ".jpg"));
    }
    // The merge is called directly and no frame is run, so the tests can check the files as soon
    // as this returns.
    Merger& Merge() {
        Merger& merger = engine::SceneObject::Create("SaveFolderCheck").AddComponent<Merger>();
        EXPECT_FALSE(merger.MergeContentIntoPersistentDatapath());
        return merger;
    }

    // Declared first because the two paths below are initialised from it; the engine comes last
    // and so is destroyed before the folders.
    testing_support::TempAssets temp;
    fs::path old = temp.Root().parent_path() / "old";
    fs::path current = temp.DataFolder();
    std::unique_ptr<engine::Engine> engine;
};

// Old 2 finds its own number free and keeps it. Old 1 finds 1 taken, 2 just filled and 3 held by a
// text, so it lands in 4. Had old 1 been placed first, it would have taken 2 from its owner.
TEST_F(OldSlotRecovery, OldInventionsTakeTheirOwnFreeSlotThenTheLowestFreeOne) {
    Put(old, 1, "old 1");
    Put(old, 2, "old 2");
    Put(old, 7, "text only", false); // no invention without its picture
    std::ofstream(old / "ulogdata.txt") << "log";
    std::ofstream(old / "notes.txt") << "not an invention";
    Put(current, 1, "new 1");
    Put(current, 3, "new 3", false); // a text alone still takes its slot

    Merge();
    EXPECT_EQ(Slot(current, 2), "old 2 / old 2 picture");
    EXPECT_EQ(Slot(current, 4), "old 1 / old 1 picture");
    EXPECT_EQ(Slot(current, 1), "new 1 / new 1 picture");
    EXPECT_EQ(Slot(current, 3), "new 3 / (none)");
    // Everything found a slot, so there is nothing to ask the player.
    EXPECT_FALSE(Merger::UserCanRecoverOldInventions());
    EXPECT_FALSE(fs::exists(old / "7.txt"));
    EXPECT_FALSE(fs::exists(old / "ulogdata.txt"));
    EXPECT_FALSE(fs::exists(old / "Thumbnails"));
    // A file that is neither an invention nor the log stays, and the old folder with it.
    EXPECT_TRUE(fs::exists(old / "notes.txt"));
}

TEST_F(OldSlotRecovery, WithEverySlotTakenThePlayerChoosesAndNothingIsLeftBehind) {
    for (int n = 1; n <= Merger::nrofSlots; ++n) Put(current, n, "new " + std::to_string(n));
    Put(old, 5, "old 5");
    Merge();
    ASSERT_TRUE(Merger::UserCanRecoverOldInventions());
    // The index is the old invention's own number, not a new slot.
    EXPECT_EQ(Merger::GetOldInventionSlotIndexes(), std::vector<int>{5});

    // Returns the slots that were really overwritten; compare the failed move below, where the
    // list is empty.
    EXPECT_EQ(Merger::OverwriteNewInventionsWithOld(), std::vector<int>{5});
    Merger::CleanOutLeftoverInventionData();
    Merger::EndDataMerge();
    EXPECT_EQ(Slot(current, 5), "old 5 / old 5 picture");
    // 105 is slot 5 plus 100; no file under that number may remain beside the real slots.
    EXPECT_FALSE(fs::exists(current / "105.txt"));
    EXPECT_FALSE(fs::exists(current / "Thumbnails/105.jpg"));
    EXPECT_FALSE(Merger::UserCanRecoverOldInventions());
    EXPECT_TRUE(Merger::GetOldInventionSlotIndexes().empty());
}

TEST_F(OldSlotRecovery, ThrowingTheOldOnesAwayKeepsTodaysInventions) {
    for (int n = 1; n <= Merger::nrofSlots; ++n) Put(current, n, "new " + std::to_string(n));
    Put(old, 5, "old 5");
    Merge();
    // The opposite choice to overwriting: the old files are deleted and slot 5 is left untouched.
    Merger::KeepNewInventionsAndRemoveOld();
    Merger::CleanOutLeftoverInventionData();
    Merger::EndDataMerge();
    EXPECT_EQ(Slot(current, 5), "new 5 / new 5 picture");
    EXPECT_FALSE(fs::exists(old / "5.txt"));
}

// Today's picture of slot 5 cannot be replaced (something else holds its name), so the old invention
// cannot move in: today's invention comes back from its safety copy, and the old one waits, whole, in the
// old folder for the next start.
TEST_F(OldSlotRecovery, AFailedMoveRestoresTodaysInventionAndKeepsTheOldOne) {
    for (int n = 1; n <= Merger::nrofSlots; ++n) Put(current, n, "new " + std::to_string(n), n != 5);
    // A folder with something in it cannot be replaced by a file, which makes the picture's move
    // fail on purpose.
    fs::create_directories(current / "Thumbnails/5.jpg/held");
    Put(old, 5, "old 5");
    Merge();

    EXPECT_TRUE(Merger::OverwriteNewInventionsWithOld().empty());
    // The failed slot stays listed until the merge is ended.
    EXPECT_EQ(Merger::GetOldInventionSlotIndexes(), std::vector<int>{5});
    Merger::CleanOutLeftoverInventionData();
    Merger::EndDataMerge();
    // Only the text is compared, since the picture's name belongs to a folder here.
    EXPECT_EQ(Read(current / "5.txt"), "new 5");
    EXPECT_FALSE(fs::exists(current / "105.txt"));
    EXPECT_EQ(Slot(old, 5), "old 5 / old 5 picture");
}

TEST_F(OldSlotRecovery, AFailedPictureMoveAtStartUpPutsTheTextBack) {
    fs::create_directories(current / "Thumbnails/2.jpg/held"); // a free slot whose picture name is taken
    Put(old, 2, "old 2");
    Merge();
    // Slot 2 failed, slot 1 was free for the second pass.
    EXPECT_EQ(Slot(current, 1), "old 2 / old 2 picture");
    // A text left behind would keep slot 2 occupied, because a text alone counts as taking its
    // slot.
    EXPECT_FALSE(fs::exists(current / "2.txt"));
}

TEST(OldSlotRecoveryNames, InventionFilesAreIntegersJoinedByUnderscores) {
    struct Case {
        const char* path;
        bool invention;
    };
    // The folder part is ignored. Empty pieces pass ("_"), as do spaces and a minus sign (" 7 "
    // and "-2"), while letters or a decimal point in any piece fail the name.
    for (const Case& c : {Case{"3.txt", true},
                          {"/old/12_4.txt", true},
                          {"_.txt", true},
                          {"a/ 7 _-2.txt", true},
                          {"ulogdata.txt", false},
                          {"3_a.txt", false},
                          {"x/3.5.txt", false}})
        EXPECT_EQ(Merger::IsInventionFile(c.path), c.invention) << c.path;
}

// The game's first scene runs the recovery when the platform names an older build's folder.
TEST(OldSlotRecoveryAtStart, TheFirstSceneRecoversTheOldInventions) {
    testing_support::TempAssets temp;
    const fs::path old = temp.Root().parent_path() / "old-at-start";
    fs::create_directories(old / "Thumbnails");
    std::ofstream(old / "3.txt") << "old 3";
    std::ofstream(old / "Thumbnails/3.jpg") << "picture";
    auto options = temp.ShippedAssetsOptions();
    options.environment = engine::Environment::Fixed({{"COGWRIGHTS_OLD_DATA_FOLDER", old.string()}});
    {
        // The inner block destroys the engine before ForgetGame clears up after the game.
        engine::Engine engine(std::move(options));
        StartGame(engine);
        engine.RunFrames(3);
        EXPECT_TRUE(fs::exists(temp.DataFolder() / "3.txt"));
        EXPECT_TRUE(fs::exists(temp.DataFolder() / "Thumbnails/3.jpg"));
        EXPECT_FALSE(fs::exists(old / "3.txt"));
        // The recovered slot is to be sent to the server like a new save.
        EXPECT_EQ(DatabaseConsistencyManager::Instance().localUserUploadStatus.count(3), 1u);
    }
    testing_support::ForgetGame();
}

} // namespace
} // namespace game
