// Slot files and the unlock lists.
#include "game/invention/storage_control.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/storage/preferences.h"
#include "game/progress/progress_manager.h"
#include "support/temp_assets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// Tests write slot files and preference lists through StorageControl and check what comes back, on
// disk and in the log. Each runs with its own temporary assets and engine; inventions are text
// files in the data folder, while the unlock and sparkle lists are strings of bracketed names, the
// unlock lists being kept in the engine's preferences. A log sink collects warnings during each
// test and is taken out afterwards.
class StorageControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink writes into this object, so TearDown must put the former one back before the
        // object goes.
        _sink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level >= engine::LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    void TearDown() override {
        engine::Log::SetSink(_sink);
        engine::Log::ResetErrorCount();
    }

    engine::Preferences& prefs() { return engine.preferences(); }
    bool OnDisk(const std::string& name) const { return std::filesystem::exists(temp.DataFolder() / name); }

    // Declared before the engine, which takes its options from it, and therefore also destroyed
    // after it.
    testing_support::TempAssets temp;
    engine::Engine engine{temp.Options()};
    std::vector<std::string> warnings;

private:
    engine::Log::Sink _sink;
};

TEST_F(StorageControlTest, KeepsInventionTextsInSlotFiles) {
    const std::string text = "[I]:0:Balloon:[I][Q]:[Q][BG]:BgHills:[BG] \xc3\xa5\xc3\xa4";
    ASSERT_TRUE(StorageControl::SaveStringToDisc("3", text));
    EXPECT_EQ(StorageControl::ReadFromFileToString("3"), text);
    // Shorter than the text before it, so any tail left from the old contents would show.
    ASSERT_TRUE(StorageControl::SaveStringToDisc("3", "shorter"));
    EXPECT_EQ(StorageControl::ReadFromFileToString("3"), "shorter");
    EXPECT_FALSE(StorageControl::ReadFromFileToString("4"));

    // FileExists takes the name with or without the extension, whereas InventionExists adds it
    // even to a name that has one.
    EXPECT_TRUE(StorageControl::FileExists("3"));
    EXPECT_TRUE(StorageControl::FileExists("3.txt"));
    EXPECT_TRUE(StorageControl::InventionExists("3"));
    EXPECT_FALSE(StorageControl::InventionExists("3.txt")); // that would be "3.txt.txt"

    StorageControl::DeleteFile("4");
    StorageControl::DeleteFile("3");
    EXPECT_FALSE(OnDisk("3.txt"));
}

TEST_F(StorageControlTest, AFriendsNameCannotLeaveTheDataFolder) {
    EXPECT_FALSE(StorageControl::SaveStringToDisc("../escape", "text"));
    // 12_3/.. leads back to the data folder and the next .. out of it, so this name ends at the
    // same place as the one above.
    EXPECT_FALSE(StorageControl::SaveStringToDisc("12_3/../../escape", "text"));
    EXPECT_FALSE(std::filesystem::exists(temp.DataFolder().parent_path() / "escape.txt"));
    EXPECT_THAT(warnings, Contains("Caught exception: could not write ../escape.txt"));
    EXPECT_FALSE(StorageControl::FileExists("../escape"));
}

// A game killed while it saves an invention finds the old invention or the new one.
TEST_F(StorageControlTest, AKillInMidSaveKeepsTheOldInventionOrTheNew) {
    // 3 MiB, so that writing takes long enough for a kill to fall within it.
    constexpr size_t SIZE = 3 << 20;
    ASSERT_TRUE(StorageControl::SaveStringToDisc("5", std::string(SIZE, 'a')));
    for (int round = 0; round < 8; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child saves until it is killed and never returns into the test runner. Each text
            // it saves is one letter repeated, from b to z and round again.
            for (char letter = 'b';; letter = letter == 'z' ? 'b' : char(letter + 1))
                StorageControl::SaveStringToDisc("5", std::string(SIZE, letter));
        }
        // The wait grows from 2 ms to 12.5 ms over the rounds, so the kills fall at different
        // points of a save.
        usleep(useconds_t(2000 + round * 1500));
        kill(child, SIGKILL);
        // The child must be gone before the slot is read; this also reaps it.
        waitpid(child, nullptr, 0);
        const auto text = StorageControl::ReadFromFileToString("5");
        ASSERT_TRUE(text);
        ASSERT_EQ(text->size(), SIZE);
        // One letter throughout means one whole save; a second letter would mean pieces of two.
        EXPECT_EQ(text->find_first_not_of(text->front()), std::string::npos) << "mixed slot in round " << round;
    }
}

TEST_F(StorageControlTest, RenamesOnlyOntoAFreeName) {
    ASSERT_TRUE(StorageControl::SaveStringToDisc("a_1", "old name"));
    ASSERT_TRUE(StorageControl::SaveStringToDisc("12_1", "taken"));
    // The target is taken, so neither file changes; once it is deleted, the same call moves the
    // text.
    StorageControl::RenameFile("a_1", "12_1");
    EXPECT_EQ(StorageControl::ReadFromFileToString("a_1"), "old name");
    EXPECT_EQ(StorageControl::ReadFromFileToString("12_1"), "taken");

    StorageControl::DeleteFile("12_1");
    StorageControl::RenameFile("a_1", "12_1");
    EXPECT_FALSE(OnDisk("a_1.txt"));
    EXPECT_EQ(StorageControl::ReadFromFileToString("12_1"), "old name");
    StorageControl::RenameFile("missing", "13_1");
    EXPECT_FALSE(OnDisk("13_1.txt"));
}

TEST_F(StorageControlTest, UnlocksEachPartOnceAndByItsWholeName) {
    StorageControl::UnlockItem("Fish");
    StorageControl::UnlockItem("Fish");
    StorageControl::UnlockItem("Rocket");
    EXPECT_EQ(StorageControl::GetUnlockedSandBoxItemsList(), "[Fish][Rocket]");
    EXPECT_EQ(StorageControl::GetSparkleItemsList(), "[Fish][Rocket]");
    EXPECT_TRUE(StorageControl::IsItemUnlocked("Fish"));
    EXPECT_FALSE(StorageControl::IsItemUnlocked("Fis"));
    EXPECT_FALSE(StorageControl::IsItemUnlocked("Rock"));

    // Fish is only the beginning of this entry, so a plain substring search would wrongly find it.
    prefs().SetString(StorageControl::UNLOCKED_SANDBOXITEMS, "[FishBowl]");
    EXPECT_FALSE(StorageControl::IsItemUnlocked("Fish"));
    prefs().SetString(StorageControl::UNLOCKED_CHAPTERITEMS, "[Cannon]");
    EXPECT_TRUE(StorageControl::IsItemUnlocked("Cannon")); // the second list counts too

    StorageControl::RemoveSparkleForItem("Balloon"); // not sparkling: nothing
    EXPECT_EQ(StorageControl::GetSparkleItemsList(), "[Fish][Rocket]");
    StorageControl::RemoveSparkleForItem("Fish");
    EXPECT_EQ(StorageControl::GetSparkleItemsList(), "[Rocket]");
    EXPECT_EQ(StorageControl::EntriesOf("[Fish][Rocket][]"), (std::vector<std::string>{"Fish", "Rocket"}));
}

TEST_F(StorageControlTest, DropsAListInTheOldCommaForm) {
    struct Case {
        const char* list;
        bool rewardedForRating;
        const char* after;
    };
    const Case cases[] = {
        {"Fish,Rocket", false, ""},
        {"Fish,Rocket", true, "[Fish]"},
        {"[Fish][Rocket]", false, "[Fish][Rocket]"},
        {"", true, ""},
    };
    for (const Case& c : cases) {
        // Also clears what an earlier case left behind, so that each case starts from empty
        // preferences.
        prefs().DeleteAll();
        prefs().SetString(StorageControl::UNLOCKED_SANDBOXITEMS, c.list);
        prefs().SetString(StorageControl::UNLOCKED_CHAPTERITEMS, "[Cannon]");
        if (c.rewardedForRating) ProgressManager::ReportUserWasRewardedForRating();
        StorageControl::CorrectUnlockChangeFromCommaToBracketsInUnlockString();
        EXPECT_EQ(StorageControl::GetUnlockedSandBoxItemsList(), c.after) << c.list;
        // The chapter list is dropped together with a comma-form sandbox list, although it is
        // itself in brackets; a bracketed or empty sandbox list leaves it alone.
        EXPECT_EQ(prefs().HasKey(StorageControl::UNLOCKED_CHAPTERITEMS),
                  c.list == std::string_view("[Fish][Rocket]") || c.list == std::string_view(""))
            << c.list;
    }
}

TEST_F(StorageControlTest, LoadsTheIconsOfUnlockedParts) {
    temp.Write("PartIcons/Fish.yaml", "name: Fish\n");
    temp.Write("PartIcons/Rocket.yaml", "name: Rocket\n");
    // Made after the icon files are written, since the fixture's engine was built before they
    // existed. The lists read below are set in this engine's preferences.
    engine::Engine withIcons(temp.Options());
    withIcons.preferences().SetString(StorageControl::UNLOCKED_SANDBOXITEMS, "[Rocket][Kite][Fish]");
    withIcons.preferences().SetString(StorageControl::UNLOCKED_CHAPTERITEMS, "[Fish]");

    std::vector<std::string> icons{"Fish"};
    std::vector<int> amounts{3};
    // Icons and amounts run in parallel. Fish is there already and keeps its 3, Rocket is added
    // with 1, and Kite has no icon file, so it is left out with a warning.
    StorageControl::LoadUnlockedItems(true, icons, amounts);
    EXPECT_THAT(icons, ElementsAre("Fish", "Rocket"));
    EXPECT_THAT(amounts, ElementsAre(3, 1));
    EXPECT_THAT(warnings, Contains("CouldNotLoad: PartIcons/Kite"));

    std::vector<std::string> chapterIcons;
    std::vector<int> chapterAmounts;
    StorageControl::LoadUnlockedItems(false, chapterIcons, chapterAmounts);
    EXPECT_THAT(chapterIcons, ElementsAre("Fish"));
}

} // namespace
} // namespace game
