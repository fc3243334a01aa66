// The progress store: best stars per level, chapter flags, record files that survive damage and growing
// chapters, and the import of what the older release kept in preferences.
#include "game/app/base_components_settings.h"
#include "game/app/ruzave_vu.h"
#include "game/app/settings_steam_client.h"
#include "game/invention/storage_control.h"
#include "game/progress/catalogue_fixture.h"
#include "game/progress/progress_manager.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace game {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Exercises the progress store against real files in a temporary data folder and against the
// preferences. Init() brings up a record per chapter, and the report calls change a record and
// write it to its ChapterProgressData file at once. Restart() followed by Init() therefore shows
// what was really stored and not merely held in memory. A chapter without a usable record is
// filled from the older preference keys until its first record is written. SteamProgressTest
// builds on this fixture and reads the achievements file as well.
class ProgressManagerTest : public testing::CatalogueTest {
protected:
    // Binary mode keeps the byte order mark and line ends as written, which the exact comparisons
    // need. A file that does not exist reads as empty text.
    std::string ReadData(const std::string& name) const {
        std::ifstream file(DataFile(name), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // Creates the folder first, since a test may write a record before the game has made one or
    // after removing the folder. The temporary stream closes at the end of the statement, so the
    // text is on disk before a following Init() reads it.
    void WriteData(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(assets.DataFolder());
        std::ofstream(DataFile(name), std::ios::binary) << text;
    }
    // Sorted because a directory iterator gives entries in no set order. The data folder must
    // exist, or the iterator throws.
    std::vector<std::string> DataFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(assets.DataFolder()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(ProgressManagerTest, KeepsTheBestStarsOfEachLevel) {
    ProgressManager::Init();
    // The result is the difference to the best so far and may be negative: 2 over 0 gives 2, then
    // 3 over 2 gives 1, then 1 over 3 gives -2. Only a gain changes the stored stars, so the level
    // keeps its 3.
    EXPECT_EQ(ProgressManager::ReportLevelProgress(2, 1, 2, "Level02_01"), 2);
    EXPECT_EQ(ProgressManager::GetChapterStarsCollected(2), 2);
    EXPECT_EQ(ProgressManager::ReportLevelProgress(2, 1, 3, "Level02_01"), 1);
    EXPECT_EQ(ProgressManager::ReportLevelProgress(2, 1, 1, "Level02_01"), -2);
    EXPECT_EQ(ProgressManager::GetStarResultForLevel(2, 1), 3);
    EXPECT_EQ(ProgressManager::GetChapterStarsCollected(2), 3);
    // The loaded level decides, not the level number passed along.
    EXPECT_EQ(ProgressManager::ReportLevelProgress(2, 1, 0, "Level02_02"), 0);
    // Completion is kept apart from the stars: a win with 0 stars still marks the level as
    // completed.
    EXPECT_TRUE(ProgressManager::HasLevelBeenCompleted(2, 2));
    EXPECT_TRUE(ProgressManager::IsLevelCompleted("Level02_02"));
    EXPECT_FALSE(ProgressManager::IsLevelCompleted("Level02_03"));
    EXPECT_FALSE(ProgressManager::IsTotalMapLevelProgressComplete(2));

    // Nothing outside a story level, in a chapter without a record, or for a level the chapter lacks.
    EXPECT_EQ(ProgressManager::ReportLevelProgress(2, 3, 3, "YourLevel_01"), 0);
    EXPECT_EQ(ProgressManager::ReportLevelProgress(9, 1, 3, "Level09_01"), 0);
    EXPECT_EQ(ProgressManager::ReportLevelProgress(2, 7, 3, "Level02_07"), 0);
    EXPECT_FALSE(ProgressManager::HasLevelBeenCompleted(2, 7));
    EXPECT_EQ(ProgressManager::GetStarResultForLevel(9, 1), 0);
    // Starting at -1 shows that both outputs are written. Three levels with three stars each make
    // 9 possible.
    int collected = -1, possible = -1;
    ProgressManager::GetChapterStarsCollectedStatistics(2, collected, possible);
    EXPECT_EQ(collected, 3);
    EXPECT_EQ(possible, 9);

    ProgressManager::ReportLevelProgress(2, 3, 0, "Level02_03");
    EXPECT_TRUE(ProgressManager::IsTotalMapLevelProgressComplete(2)); // won, if with no stars
    EXPECT_FALSE(ProgressManager::IsChapterReportedComplete(2));      // but not celebrated yet

    Restart(); // each result was written at once
    ProgressManager::Init();
    EXPECT_EQ(ProgressManager::GetStarResultForLevel(2, 1), 3);
    EXPECT_EQ(ProgressManager::GetChapterStarsCollected(2), 3);
    EXPECT_TRUE(ProgressManager::IsTotalMapLevelProgressComplete(2));
}

TEST_F(ProgressManagerTest, WritesARecordAsThisXml) {
    ProgressManager::Init();
    // The flag is reported before the stars, so the file also shows that a later write of the same
    // record keeps it.
    ProgressManager::ReportChapterStarted(2);
    ProgressManager::ReportLevelProgress(2, 1, 2, "Level02_01");
    // The whole file is compared, since its layout is the stored format. Both lists have one entry
    // more than there are levels: index 0 is unused and level 1 sits at index 1, so three levels
    // give four entries. The byte order mark stands outside the raw string because escapes are not
    // read inside one.
    EXPECT_EQ(ReadData("ChapterProgressData2"), "\xEF\xBB\xBF"
                                                R"(<?xml version="1.0" encoding="utf-8"?>
<ChapterProgressData>
  <mapId>2</mapId>
  <nrofLevels>3</nrofLevels>
  <totalStarCount>2</totalStarCount>
  <chapterIntroduced>false</chapterIntroduced>
  <chapterStarted>true</chapterStarted>
  <chapterReportedComplete>false</chapterReportedComplete>
  <cogwrightIntroduced>false</cogwrightIntroduced>
  <completedLevels>
    <boolean>false</boolean>
    <boolean>true</boolean>
    <boolean>false</boolean>
    <boolean>false</boolean>
  </completedLevels>
  <levelStarCounts>
    <int>0</int>
    <int>2</int>
    <int>0</int>
    <int>0</int>
  </levelStarCounts>
</ChapterProgressData>
)");
    // A chapter nobody touched has no file yet.
    EXPECT_FALSE(std::filesystem::exists(DataFile("ChapterProgressData1")));
}

TEST_F(ProgressManagerTest, ADamagedRecordIsKeptAsideAndTheChapterStartsAgain) {
    // Four ways to fail: XML that ends early, a number that is not one, a wrong root element, and
    // text that is not XML.
    const char* damaged[] = {
        "<ChapterProgressData><mapId>2</mapId><levelStarCounts><int>3</int>", // cut short
        "<ChapterProgressData><totalStarCount>lots</totalStarCount></ChapterProgressData>",
        "<Something><mapId>2</mapId></Something>",
        "\x01\x02 not xml at all",
    };
    for (const char* text : damaged) {
        Restart();
        // Clears the file set aside and the new record of the round before, which would otherwise
        // upset the file count below.
        std::filesystem::remove_all(assets.DataFolder());
        WriteData("ChapterProgressData2", text);
        prefs().SetInt("Stars_Level02_01", 3); // what the older release still knows comes back
        // Warnings from earlier rounds name the same file and would satisfy the check below.
        warnings.clear();

        ProgressManager::Init();
        ASSERT_TRUE(ProgressManager::Instance()) << text;
        EXPECT_THAT(warnings, Contains(HasSubstr("ChapterProgressData2 is damaged"))) << text;
        EXPECT_EQ(ProgressManager::GetStarResultForLevel(2, 1), 3) << text;
        const auto files = DataFiles();
        // One file means that the damaged record was renamed, not copied, and that no new record
        // is written until something is reported.
        ASSERT_EQ(files.size(), 1u) << text;
        EXPECT_THAT(files[0], StartsWith("ChapterProgressData2.damaged-"));
        EXPECT_EQ(ReadData(files[0]), text); // nothing of it is destroyed

        EXPECT_EQ(ProgressManager::ReportLevelProgress(2, 2, 1, "Level02_02"), 1);
        Restart();
        ProgressManager::Init();
        // 3 imported stars plus 1 new one: the first report writes the whole record, including
        // what came from the preferences.
        EXPECT_EQ(ProgressManager::GetChapterStarsCollected(2), 4) << text;
    }
}

// A record may hold counts that no play could make; they are brought within what the levels give, so
// that a new result is counted as for any record.
TEST_F(ProgressManagerTest, StarCountsNoLevelCanHaveAreKeptWithinRange) {
    // The first entry is the unused index 0. Level 1 holds the smallest int and is raised to 0,
    // level 2 holds 9 and is cut to 3, level 3 keeps its 2.
    WriteData("ChapterProgressData2",
              R"(<ChapterProgressData><mapId>2</mapId><totalStarCount>2147483647</totalStarCount>
<levelStarCounts><int>0</int><int>-2147483648</int><int>9</int><int>2</int></levelStarCounts></ChapterProgressData>)");
    warnings.clear();
    ProgressManager::Init();
    EXPECT_THAT(warnings, Contains(HasSubstr("ChapterProgressData2 held star counts")));
    EXPECT_EQ(ProgressManager::GetStarResultForLevel(2, 1), 0);
    EXPECT_EQ(ProgressManager::GetStarResultForLevel(2, 2), 3);
    EXPECT_EQ(ProgressManager::GetStarResultForLevel(2, 3), 2);
    // The gain of 2 is added to the chapter's total. Had that stayed at 2147483647, the sum would
    // overflow an int.
    EXPECT_EQ(ProgressManager::ReportLevelProgress(2, 1, 2, "Level02_01"), 2);
    int collected = 0, possible = 0;
    ProgressManager::GetChapterStarsCollectedStatistics(2, collected, possible);
    EXPECT_LE(collected, possible);
}

// Levels are added to a chapter over time; a record made with fewer keeps every star and grows.
TEST_F(ProgressManagerTest, ALevelAddedLaterGrowsTheRecord) {
    // The catalogue announces five levels from the start; the level files written below decide how
    // many the chapter has.
    assets.Write("MapDatabase.yaml", R"(mapDatas:
  - {name: Map1, id: 1, levelCount: 5, levelsContainingGift: [1, 2, 3], giftsAtEvery10Stars: [A, B, C]}
)");
    // The fixture's own level files have to go first, or they would count as levels of this
    // chapter.
    std::filesystem::remove_all(assets.Root() / "Scenes");
    WriteLevels(1, 3);
    Restart();
    ProgressManager::Init();
    ProgressManager::ReportLevelProgress(1, 1, 3, "Level01_01");
    ProgressManager::ReportLevelProgress(1, 2, 3, "Level01_02");
    ProgressManager::ReportLevelProgress(1, 3, 2, "Level01_03");
    EXPECT_TRUE(ProgressManager::IsTotalMapLevelProgressComplete(1));
    EXPECT_EQ(ProgressManager::ReportLevelProgress(1, 4, 3, "Level01_04"), 0); // not there yet

    WriteLevels(1, 5);
    Restart();
    ProgressManager::Init();
    const ChapterProgressData* record = ProgressManager::Instance()->Chapter(1);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->nrofLevels, 5);
    // Index 0 stays unused, the three old results keep their places and two zeros are added at the
    // end: 3 + 3 + 2 = 8 stars.
    EXPECT_EQ(record->levelStarCounts, (std::vector<int>{0, 3, 3, 2, 0, 0}));
    EXPECT_EQ(ProgressManager::GetChapterStarsCollected(1), 8);
    // The chapter was complete with three levels; the two new ones open it again.
    EXPECT_FALSE(ProgressManager::IsTotalMapLevelProgressComplete(1));
    EXPECT_EQ(ProgressManager::ReportLevelProgress(1, 4, 3, "Level01_04"), 3);
    EXPECT_EQ(ProgressManager::GetChapterStarsCollected(1), 11);

    // A record whose lists are shorter than its level count reads as well.
    WriteData("ChapterProgressData1", R"(<ChapterProgressData><mapId>1</mapId><nrofLevels>5</nrofLevels>
<totalStarCount>3</totalStarCount><levelStarCounts><int>0</int><int>3</int></levelStarCounts>
</ChapterProgressData>)");
    // The short record replaces the one on disk before the restart, so the next Init() reads it.
    Restart();
    ProgressManager::Init();
    EXPECT_EQ(ProgressManager::GetStarResultForLevel(1, 1), 3);
    // The record lists stars up to level 1 only. The missing levels read as 0 and can take a new
    // result.
    EXPECT_EQ(ProgressManager::GetStarResultForLevel(1, 5), 0);
    EXPECT_EQ(ProgressManager::ReportLevelProgress(1, 5, 2, "Level01_05"), 2);
}

TEST_F(ProgressManagerTest, ImportsTheOlderReleasesProgressUntilARecordIsWritten) {
    prefs().SetInt("PresentedNewChapter_1", 1);
    prefs().SetString("ChaptersStarted", "[1][3]");
    // Counts the levels won. It covers level 15, which has no stars key below, so the chapter
    // still imports as complete.
    prefs().SetInt("Map1_LevelProgress", 99); // more than the chapter has
    // 14 levels with 3 stars each give the 42 checked below.
    for (int level = 1; level <= 14; ++level) prefs().SetInt(fmt::format("Stars_Level01_{:02}", level), 3);
    prefs().SetInt("CogwrightIntroduced_1", 1);
    prefs().SetString("Chapter1_GiftUnlockedOnLevels", "6:"); // the gift of level 6 was given then
    prefs().SetInt("Stars_Level02_01", 2);
    prefs().SetInt("ChapterUnlockedKey_2", 1);

    ProgressManager::Init();
    EXPECT_TRUE(ProgressManager::HaveIntroducedNewChapter(1));
    EXPECT_TRUE(ProgressManager::HaveStartedChapter(1));
    // The unlock key and the stars of chapter 2 do not make it started; only the ids in
    // ChaptersStarted do.
    EXPECT_FALSE(ProgressManager::HaveStartedChapter(2));
    EXPECT_TRUE(ProgressManager::HaveStartedChapter(3));
    EXPECT_TRUE(ProgressManager::HasHeroBeenIntroduced(1));
    EXPECT_TRUE(ProgressManager::IsTotalMapLevelProgressComplete(1));
    EXPECT_EQ(ProgressManager::GetChapterStarsCollected(1), 42);
    EXPECT_EQ(ProgressManager::GetChapterStarsCollected(2), 2);
    // 42 stars: the gifts at 10 and 30 (20's was given then), the chapter reward and its extra part.
    EXPECT_EQ(StorageControl::GetUnlockedSandBoxItemsList(), "[HeroRun][TimerClock][BgNursery][Rocket]");
    EXPECT_TRUE(ProgressManager::HasGiftBeenReceived_LEGACY(1, 6));
    // The import hands out the gift for level 3 and logs it, yet this query still answers from the
    // older record of gifts, which names level 6 alone.
    EXPECT_FALSE(ProgressManager::HasGiftBeenReceived_LEGACY(1, 3));
    EXPECT_THAT(infos, Contains("Reporting gift received for level Level01_03"));

    // Once the chapter's record is written, the old keys no longer count.
    ProgressManager::ReportLevelProgress(1, 15, 1, "Level01_15");
    // Makes a second import visible: it would find 13 levels with 3 stars, 39 in all. The record
    // gives 42 + 1 = 43.
    prefs().SetInt("Stars_Level01_01", 0);
    Restart();
    ProgressManager::Init();
    EXPECT_EQ(ProgressManager::GetChapterStarsCollected(1), 43);
}

TEST_F(ProgressManagerTest, ClearingProgressKeepsOnlyWhatThePlayerMustNotSeeTwice) {
    // Older keys, new records, hints, the crown and an unlocked item are all set first, so that
    // each kind shows whether clearing removes or keeps it.
    prefs().SetInt("Stars_Level01_02", 3);
    prefs().SetInt("Map1_LevelProgress", 2);
    prefs().SetInt("Chapter1_GiftUnlockedOnLevels", 3);
    ProgressManager::Init();
    ProgressManager::ReportNewChapterIntroduced(1);
    ProgressManager::ReportChapterStarted(1);
    ProgressManager::ReportHeroIntroduced(1);
    ProgressManager::ReportChapterComplete(1);
    ProgressManager::ReportLevelProgress(1, 1, 3, "Level01_01");
    ProgressManager::ReportShowedRopeHintLevel();
    ProgressManager::OnClickedEditModeButton();
    ProgressManager::SetShowCreateInventionTutorial(false);
    ProgressManager::ReportNewCrownIndex(2);
    StorageControl::UnlockItem("Balloon");

    ProgressManager::ClearAllProgress();
    // The chapter introduction, the menu hints and the crown index survive. Started, hero and
    // completion flags, stars, the rope hint and the tutorial go back to their first state.
    EXPECT_TRUE(ProgressManager::HaveIntroducedNewChapter(1));
    EXPECT_FALSE(ProgressManager::HaveStartedChapter(1));
    EXPECT_FALSE(ProgressManager::HasHeroBeenIntroduced(1));
    EXPECT_FALSE(ProgressManager::IsChapterReportedComplete(1));
    EXPECT_EQ(ProgressManager::GetChapterStarsCollected(1), 0);
    EXPECT_FALSE(ProgressManager::HasLevelBeenCompleted(1, 1));
    EXPECT_TRUE(ProgressManager::ShowRopeHintLevel());
    EXPECT_FALSE(ProgressManager::ShowMenuHintEditMode()); // the menu hints stay seen
    EXPECT_TRUE(ProgressManager::ShowCreateInventionTutorial());
    EXPECT_EQ(ProgressManager::GetCurrentCrownIndex(), 2);
    EXPECT_EQ(StorageControl::GetSparkleItemsList(), "");
    EXPECT_EQ(StorageControl::GetUnlockedSandBoxItemsList(), "[Balloon]"); // the caller's to reset
    // The older keys must go as well: a chapter without a record is filled from them, and the
    // cleared stars would return.
    for (const char* key : {"Stars_Level01_02", "Map1_LevelProgress", "Chapter1_GiftUnlockedOnLevels"})
        EXPECT_FALSE(prefs().HasKey(key)) << key;

    Restart(); // the records were written, so nothing is imported again
    ProgressManager::Init();
    EXPECT_EQ(ProgressManager::GetChapterStarsCollected(1), 0);
    EXPECT_TRUE(ProgressManager::HaveIntroducedNewChapter(1));
}

TEST_F(ProgressManagerTest, ChapterFlagsAreWrittenAtOnce) {
    ProgressManager::Init();
    // An interval whose start lies after its end holds no chapter, so it counts as complete even
    // though nothing has been reported.
    EXPECT_TRUE(ProgressManager::IsChapterIntervalComplete(3, 2));
    EXPECT_FALSE(ProgressManager::IsChapterIntervalComplete(1, 2));
    ProgressManager::ReportNewChapterIntroduced(0); // no chapter 0: nothing
    ProgressManager::ReportNewChapterIntroduced(2);
    ProgressManager::ReportHeroIntroduced(3);
    for (int id = 1; id <= 3; ++id) ProgressManager::ReportChapterComplete(id);
    EXPECT_FALSE(ProgressManager::HaveIntroducedNewChapter(0));

    Restart();
    ProgressManager::Init();
    EXPECT_TRUE(ProgressManager::IsChapterIntervalComplete(1, 3));
    // One id without a record makes the whole interval incomplete, although chapters 1 to 3 are
    // done.
    EXPECT_FALSE(ProgressManager::IsChapterIntervalComplete(1, 4)); // no chapter 4
    EXPECT_FALSE(ProgressManager::IsItTimeForCrowningCeremony());   // the crown wants chapters 1 to 6
    EXPECT_TRUE(ProgressManager::HaveIntroducedNewChapter(2));
    EXPECT_FALSE(ProgressManager::HaveIntroducedNewChapter(1));
    EXPECT_TRUE(ProgressManager::HasHeroBeenIntroduced(3));
}

TEST_F(ProgressManagerTest, FlagsReadTheirDefaultsUntilSet) {
    // One row for each flag: how to read it, how to report it, and its value on either side of the
    // report. The hints start as true and are switched off; the user and rating flags start as
    // false and are switched on.
    struct Flag {
        bool (*read)();
        void (*report)();
        bool before, after;
    };
    const Flag flags[] = {
        {ProgressManager::ShowRopeHintCreate, ProgressManager::ReportShowedRopeHintCreate, true, false},
        {ProgressManager::ShowRopeHintLevel, ProgressManager::ReportShowedRopeHintLevel, true, false},
        {ProgressManager::ShowBeltHintCreate, ProgressManager::ReportShowedBeltHintCreate, true, false},
        {ProgressManager::ShowBeltHintLevel, ProgressManager::ReportShowedBeltHintLevel, true, false},
        {ProgressManager::ShowMenuHintEditMode, ProgressManager::OnClickedEditModeButton, true, false},
        {ProgressManager::ShowMenuHintPlayMode, ProgressManager::OnClickedPlayModeButton, true, false},
        {ProgressManager::LocalUserRegistered, ProgressManager::OnRegisteredLocalUser, false, true},
        {ProgressManager::AppIsUserRated, ProgressManager::ReportUserRatedApp, false, true},
        {ProgressManager::UserWasRewardedForRating, ProgressManager::ReportUserWasRewardedForRating, false, true},
        {ProgressManager::UserLeftAppToRate, ProgressManager::ReportLeftAppForRating, false, true},
    };
    // Each flag is read just before its own report, after the reports of all rows above it. Two
    // flags sharing one stored key would fail at the later row.
    for (size_t i = 0; i < std::size(flags); ++i) {
        EXPECT_EQ(flags[i].read(), flags[i].before) << i;
        flags[i].report();
        EXPECT_EQ(flags[i].read(), flags[i].after) << i;
    }
    EXPECT_TRUE(ProgressManager::ShowCreateInventionTutorial());
    ProgressManager::SetShowCreateInventionTutorial(false);
    EXPECT_FALSE(ProgressManager::ShowCreateInventionTutorial());
    // The fallback of 7 shows that a 0 is really stored; a missing key would give 7.
    EXPECT_EQ(prefs().GetInt("ShowCreateInventionTutorial", 7), 0);
    EXPECT_EQ(ProgressManager::GetCurrentCrownIndex(), 0);
    ProgressManager::ReportNewCrownIndex(1);
    EXPECT_EQ(ProgressManager::GetCurrentCrownIndex(), 1);
    EXPECT_EQ(ProgressManager::BuildLevelName(4, 11), "Level04_11");
}

TEST_F(ProgressManagerTest, KeepsTheAvatarsColour) {
    // Compares the floats exactly, so a saved colour has to come back without rounding.
    const auto expectColor = [](const engine::Color& color, float r, float g, float b, float a) {
        EXPECT_EQ(color.r, r);
        EXPECT_EQ(color.g, g);
        EXPECT_EQ(color.b, b);
        EXPECT_EQ(color.a, a);
    };
    // With nothing saved the colour is the default, red 0 and the other channels 1.
    expectColor(ProgressManager::GetLocalUserAvatarColor(), 0, 1, 1, 1);
    ProgressManager::SetLocalUserAvatarColor({0.9f, 0.2f, 0.3f, 1});
    Restart();
    expectColor(ProgressManager::GetLocalUserAvatarColor(), 0.9f, 0.2f, 0.3f, 1);
    prefs().SetString("LocalUserAvatarColor", "AAEAAAD/////");
    // A stored text that gives no usable colour leads back to the default, not to the colour saved
    // before.
    expectColor(ProgressManager::GetLocalUserAvatarColor(), 0, 1, 1, 1);
}

TEST_F(ProgressManagerTest, PrintsARecordToTheLog) {
    ProgressManager::Init();
    ProgressManager::ReportLevelProgress(3, 2, 2, "Level03_02");
    // ElementsAre wants exactly the listed lines, so what Init() and the report logged has to go
    // first.
    infos.clear();
    ProgressManager::Instance()->Chapter(3)->Print();
    // The levels start at 1, so the unused index 0 is not printed. Both levels of chapter 3 are
    // listed, played or not.
    EXPECT_THAT(infos, ::testing::ElementsAre("--------------Progress data for chapter 3-------------------",
                                              "Level 1: stars: 0 completed: False", "Level 2: stars: 2 completed: True",
                                              "Total stars: 2", "____/end"));
}

/// The Steam edition with the desktop client, which keeps the achievements in a file of the data folder.
class SteamProgressTest : public ProgressManagerTest {
protected:
    // The base set-up comes first because UseClient() needs a running engine.
    void SetUp() override {
        ProgressManagerTest::SetUp();
        BaseComponentsSettings::appSuffix = BaseComponentsSettings::AppSuffix::STEAM;
        UseClient();
    }
    // Goes in the reverse order of SetUp(): the client was made from the engine's settings and
    // files, so it is dropped before the base tears down.
    void TearDown() override {
        BaseComponentsSettings::Reset();
        ProgressManagerTest::TearDown();
    }
    // Builds the client from the engine current at the time of the call, so a test that restarts
    // has to call it again.
    void UseClient() {
        engine::Engine& engine = engine::Engine::Current();
        BaseComponentsSettings::SetSteamClient(
            std::make_unique<SettingsSteamClient>(engine.settings(), engine.files()));
    }
    /// The achievements as a client started afresh reads them from the file.
    std::vector<std::string> Achieved() {
        // Reads the file and not the client, so an achievement counts only once it is stored.
        // Sorting makes the result independent of the order in which they were earned.
        std::vector<std::string> lines;
        std::istringstream file(ReadData(std::string(SettingsSteamClient::ACHIEVEMENTS_FILE)));
        for (std::string line; std::getline(file, line);)
            if (!line.empty()) lines.push_back(line);
        std::sort(lines.begin(), lines.end());
        return lines;
    }
};

TEST_F(SteamProgressTest, ChapterReportsEarnTheChapterTheFirstAndTheAllChaptersAchievements) {
    // Eight chapters of one level each, as many as the all-chapters achievement asks for.
    std::string catalogue = "mapDatas:\n";
    for (int id = 1; id <= 8; ++id) {
        // Doubled braces are how fmt writes a literal brace, and {0} puts the same id into both
        // the name and the id field.
        catalogue += fmt::format("  - {{name: Map{0}, id: {0}, levelCount: 1, cogwright: HeroWind, chapterReward: "
                                 "BgNursery, levelsContainingGift: [1, 1, 1], giftsAtEvery10Stars: [Bag, Winch, "
                                 "Horn]}}\n",
                                 id);
        WriteLevels(id, 1);
    }
    assets.Write("MapDatabase.yaml", catalogue);
    Restart();
    // Restart() made a new engine, and the client from SetUp() belongs to the one before.
    UseClient();
    ProgressManager::Init();

    // Chapter 3 goes first on purpose: the first-chapter achievement is for whichever chapter is
    // completed first, not for chapter 1.
    ProgressManager::ReportChapterComplete(3);
    EXPECT_TRUE(ProgressManager::IsChapterReportedComplete(3));
    EXPECT_EQ(prefs().GetInt("FIRST_CHAPTER_COMPLETED_ACHIEVEMENT"), 1);
    EXPECT_THAT(Achieved(),
                ::testing::ElementsAre("COMPLETED_CHAPTER_ACHIEVEMENT_PREFIX3", "FIRST_CHAPTER_COMPLETED_ACHIEVEMENT"));

    // A later chapter earns only its own; the first-chapter flag is not asked of the client again.
    ProgressManager::ReportChapterComplete(1);
    EXPECT_THAT(Achieved(),
                ::testing::ElementsAre("COMPLETED_CHAPTER_ACHIEVEMENT_PREFIX1", "COMPLETED_CHAPTER_ACHIEVEMENT_PREFIX3",
                                       "FIRST_CHAPTER_COMPLETED_ACHIEVEMENT"));
    // With 3 and 1 already reported this makes seven of eight chapters, one short of the
    // achievement for all.
    for (int id : {2, 4, 5, 6, 7}) ProgressManager::ReportChapterComplete(id);
    EXPECT_THAT(Achieved(), ::testing::Not(Contains("ALL_CHAPTER_COMPLETED_ACHIEVEMENT")));
    ProgressManager::ReportChapterComplete(8);
    EXPECT_THAT(Achieved(), Contains("ALL_CHAPTER_COMPLETED_ACHIEVEMENT"));
    // Eight chapter achievements, the one for the first chapter and the one for all chapters: 10.
    EXPECT_EQ(Achieved().size(), 10u);
}

TEST_F(SteamProgressTest, OtherEditionsEarnNoAchievement) {
    // The client from SetUp() stays in place; only the edition changes. That shows the edition
    // alone decides whether achievements are reported.
    BaseComponentsSettings::appSuffix = BaseComponentsSettings::AppSuffix::none;
    ProgressManager::Init();
    ProgressManager::ReportChapterComplete(2);
    // The chapter's own flag is stored in any case; only the preference and the client's
    // achievement are left untouched.
    EXPECT_TRUE(ProgressManager::IsChapterReportedComplete(2));
    EXPECT_EQ(prefs().GetInt("FIRST_CHAPTER_COMPLETED_ACHIEVEMENT"), 0);
    EXPECT_FALSE(BaseComponentsSettings::Steam()->IsAchieved("COMPLETED_CHAPTER_ACHIEVEMENT_PREFIX2"));
}

} // namespace
} // namespace game
