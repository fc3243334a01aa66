// The chapter catalogue: level names, the order of levels, gifts, and chapters that grow level by level.
#include "game/progress/catalogue_fixture.h"
#include "game/progress/map_database.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>

namespace game {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Checks the chapter catalogue through MapDatabase: reading and building level names, walking from
// level to level and chapter to chapter, looking up heroes, gifts and rewards, and the sanity
// check. Most tests ask the inherited fixture's catalogue directly. Those that need other content
// rewrite MapDatabase.yaml or the level files under the temporary assets, then call Restart()
// before asking catalogue() again. The order matters, because a chapter's level count comes from
// the level files found as well as from the catalogue entry.
class MapDatabaseTest : public testing::CatalogueTest {
protected:
    // Asks for the instance on each call instead of keeping it, so a call after Restart() reads
    // the rewritten catalogue.
    const MapDatabase& catalogue() {
        const MapDatabase* loaded = MapDatabase::Instance();
        EXPECT_TRUE(loaded);
        return *loaded;
    }
};

TEST_F(MapDatabaseTest, ReadsLevelNamesBack) {
    struct Case {
        const char* name;
        bool reads;
        int chapter, level;
    };
    // Text after the second number is ignored, so "Level01_04_x" still reads as 1 and 4, while a
    // name with one number, such as "Level01", does not read at all.
    const Case cases[] = {
        {"Level01_04", true, 1, 4},   {"Level03_12", true, 3, 12}, {"Level10_03", true, 10, 3},
        {"Level01_04_x", true, 1, 4}, {"Map1", false, 0, 0},       {"YourLevel_01", false, 0, 0},
        {"Level", false, 0, 0},       {"LevelAB_CD", false, 0, 0}, {"Level01", false, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting at -1 shows that a failed read sets both outputs to 0 and does not leave them
        // alone.
        int chapter = -1, level = -1;
        EXPECT_EQ(MapDatabase::GetMapAndLevelIndex(c.name, chapter, level), c.reads) << c.name;
        EXPECT_EQ(chapter, c.chapter) << c.name;
        EXPECT_EQ(level, c.level) << c.name;
    }
    EXPECT_EQ(MapDatabase::LevelName(1, 4), "Level01_04");
    EXPECT_EQ(MapDatabase::LevelName(10, 3), "Level10_03");
    EXPECT_EQ(MapDatabase::LevelName(3, 12), "Level03_12");
}

TEST_F(MapDatabaseTest, LeadsFromLevelToLevelAndChapterToChapter) {
    // Folds the found flag and the output string into one value. The start text "unchanged" makes
    // a failure that leaves the output alone visible: it would give "none:unchanged", not "none:".
    const auto next = [this](std::string_view name) {
        std::string nextName = "unchanged";
        const bool found = catalogue().GetNextLevelSceneName(name, nextName);
        return found ? nextName : "none:" + nextName;
    };
    EXPECT_EQ(next("Level01_09"), "Level01_10");
    // After a chapter's last level the chapter number goes up by one and the level number falls
    // back to 1.
    EXPECT_EQ(next("Level01_15"), "Level02_01");
    EXPECT_EQ(next("Level02_03"), "Level03_01");
    EXPECT_EQ(next("Level03_02"), "none:"); // the story's last level
    EXPECT_EQ(next("Map1"), "none:");
    EXPECT_TRUE(catalogue().IsLastLevelOnMap("Level02_03"));
    EXPECT_FALSE(catalogue().IsLastLevelInGame("Level02_03"));
    EXPECT_TRUE(catalogue().IsLastLevelInGame("Level03_02"));
    // A chapter the catalogue lacks has no last level, so the answer is false.
    EXPECT_FALSE(catalogue().IsLastLevelOnMap("Level09_01"));
    EXPECT_EQ(catalogue().GetLevelNamesForMap(2), (std::vector<std::string>{"Level02_01", "Level02_02", "Level02_03"}));
}

TEST_F(MapDatabaseTest, FindsChaptersAndTheirGifts) {
    const MapDatabase& maps = catalogue();
    EXPECT_EQ(maps.NrofMaps(), 3);
    EXPECT_EQ(maps.GetMapId("Map2"), 2);
    // Each lookup has its own answer for an unknown chapter: -1 for an id, null for a pointer, an
    // empty string for a name and 0 for a star count.
    EXPECT_EQ(maps.GetMapId("Map9"), -1);
    EXPECT_EQ(maps.GetMapData(9), nullptr);
    EXPECT_EQ(maps.GetCogwrightForChapter(3), "HeroSuction");
    EXPECT_EQ(maps.GetUnlockableCogwrightForCurrentChapter("Level02_03"), "HeroJump");
    EXPECT_EQ(maps.GetChapterCompleteGift(1), "BgNursery");
    EXPECT_EQ(maps.GetChapterCompleteGift(9), "");
    ASSERT_TRUE(maps.GetChapterCompleteExtraUnlockables(1));
    EXPECT_EQ(*maps.GetChapterCompleteExtraUnlockables(1), std::vector<std::string>{"Rocket"});
    // A known chapter without extras gives an empty list, an unknown one gives null, so callers
    // can tell the two apart.
    EXPECT_TRUE(maps.GetChapterCompleteExtraUnlockables(2)->empty());
    EXPECT_EQ(maps.GetChapterCompleteExtraUnlockables(9), nullptr);
    EXPECT_TRUE(maps.GetMapData(1)->LevelContainsGift(6));
    EXPECT_FALSE(maps.GetMapData(1)->LevelContainsGift(7));

    // Three gifts at 10, 20 and 30 stars, then the chapter reward ten stars later: 40.
    EXPECT_EQ(maps.GetNrofStarsNeededForLastGift(1), 40);
    EXPECT_EQ(maps.GetNrofStarsNeededForLastGift(9), 0);
    // Gifts go by blocks of ten stars, and the last star of a block still belongs to it: 10 gives
    // the first gift, 11 the second. Zero, negative counts and anything past 40 give none.
    const std::pair<int, const char*> gifts[] = {{0, ""},           {-3, ""},        {1, "HeroRun"},
                                                 {10, "HeroRun"},   {11, "Balloon"}, {20, "Balloon"},
                                                 {40, "BgNursery"}, {41, ""},        {500, ""}};
    for (const auto& [stars, gift] : gifts) EXPECT_EQ(maps.GetGiftGivenAtNrofStars(1, stars), gift) << stars;
    EXPECT_EQ(maps.GetGiftGivenAtNrofStars(9, 5), "");
}

// Until every level of a chapter is written, the chapter has only the levels whose content exists.
TEST_F(MapDatabaseTest, AChapterListsOnlyTheLevelsThatExist) {
    // Each entry claims 15 levels and chapter 3 is left out, so both the level files and the gap
    // in the ids shape the result.
    assets.Write("MapDatabase.yaml", R"(mapDatas:
  - {name: Map1, id: 1, levelCount: 15}
  - {name: Map2, id: 2, levelCount: 15}
  - {name: Map4, id: 4, levelCount: 15}
)");
    std::filesystem::remove(assets.Root() / "Scenes" / "Level02_02.txt"); // a gap ends the chapter
    Restart();
    EXPECT_EQ(catalogue().GetMapData(1)->levelCount, 15);
    // Level02_03 still has its file, but counting stops at the missing second level.
    EXPECT_EQ(catalogue().GetMapData(2)->levelCount, 1);
    // A chapter without level files stays in the catalogue with a count of 0.
    EXPECT_EQ(catalogue().GetMapData(4)->levelCount, 0);
    std::string next;
    EXPECT_TRUE(catalogue().GetNextLevelSceneName("Level01_15", next));
    EXPECT_EQ(next, "Level02_01");
    EXPECT_FALSE(catalogue().GetNextLevelSceneName("Level02_01", next)); // no chapter 3 follows
    // The failed call clears the "Level02_01" left by the one before.
    EXPECT_EQ(next, "");
    EXPECT_TRUE(catalogue().GetLevelNamesForMap(4).empty());
    EXPECT_THAT(infos, Contains(HasSubstr("Chapter 2 has 1 of its 15 levels")));
}

TEST_F(MapDatabaseTest, AMissingCatalogueIsNoCatalogue) {
    std::filesystem::remove(assets.Root() / "MapDatabase.yaml");
    Restart();
    EXPECT_EQ(MapDatabase::Instance(), nullptr);
    // Asked twice because a failed load must not leave a half-made instance for the next caller.
    EXPECT_EQ(MapDatabase::Instance(), nullptr);
    assets.Write("MapDatabase.yaml", CATALOGUE);
    Restart();
    EXPECT_NE(MapDatabase::Instance(), nullptr);
}

// The catalogue the game ships: eight chapters of 15 levels, each with its hero and four star gifts.
TEST_F(MapDatabaseTest, TheShippedCatalogueHoldsTheStory) {
    std::ifstream shipped(COGWRIGHTS_SOURCE_DIR "/assets/MapDatabase.yaml");
    ASSERT_TRUE(shipped);
    assets.Write("MapDatabase.yaml", std::string(std::istreambuf_iterator<char>(shipped), {}));
    // The level count is cut to the files present, so without these the shipped count of 15 could
    // not show.
    for (int chapter = 1; chapter <= 8; ++chapter) WriteLevels(chapter, 15);
    Restart();

    const char* heroes[] = {"HeroWind",          "HeroJump",   "HeroSuction",           "HeroFireUnshaded",
                            "HeroLazerUnshaded", "HeroMagnet", "HeroFreezeIntroducing", "HeroTeleport"};
    // Shared by all chapters: insert().second is false for a gift seen before, so a gift may
    // appear once in the whole story. Eight chapters with four gifts each make 32.
    std::set<std::string> gifts;
    ASSERT_EQ(catalogue().NrofMaps(), 8);
    for (int id = 1; id <= 8; ++id) {
        const MapData& map = catalogue().GetAllMapData()[size_t(id - 1)];
        EXPECT_EQ(map.id, id);
        EXPECT_EQ(map.name, fmt::format("Map{}", id));
        EXPECT_EQ(map.levelCount, 15);
        EXPECT_EQ(map.cogwright, heroes[id - 1]);
        EXPECT_FALSE(map.chapterReward.empty());
        EXPECT_EQ(map.giftsAtEvery10Stars.size(), 4u) << id;
        // Four gifts need 40 stars, and 15 levels with three stars each give 45.
        EXPECT_LE(int(map.giftsAtEvery10Stars.size()) * 10, map.levelCount * 3) << "a gift beyond the stars";
        ASSERT_GE(map.levelsContainingGift.size(), 3u);
        for (int level : map.levelsContainingGift) EXPECT_TRUE(level >= 1 && level <= map.levelCount);
        for (const std::string& gift : map.giftsAtEvery10Stars) EXPECT_TRUE(gifts.insert(gift).second) << gift;
    }
    EXPECT_EQ(catalogue().GetGiftGivenAtNrofStars(1, 10), "HeroRun");
    EXPECT_EQ(gifts.size(), 32u);
}

TEST_F(MapDatabaseTest, SanityCheckNamesEachFault) {
    // The faults add up to 7: one in chapter 1 (Kite), three in the entry with id 2 (name, hero,
    // reward) and three in chapter 3 (name, unknown hero, unknown reward).
    assets.Write("MapDatabase.yaml", R"(mapDatas:
  - {name: Map1, id: 1, cogwright: HeroWind, chapterReward: BgNursery, unlockWithChapterReward: [Rocket, Kite]}
  - {name: Map3, id: 2, cogwright: "", chapterReward: ""}
  - {name: Chapter3, id: 3, cogwright: HeroGhost, chapterReward: BgMoon}
)");
    // Cogwrights are looked up under Parts, rewards and extra items under PartIcons. With these
    // three files in place, Kite is the only thing chapter 1 lacks.
    assets.Write("Parts/HeroWind.yaml", "name: HeroWind\n");
    assets.Write("PartIcons/BgNursery.yaml", "name: BgNursery\n");
    assets.Write("PartIcons/Rocket.yaml", "name: Rocket\n");
    Restart();
    std::vector<std::string> errors;
    // Set after Restart() and limited to errors, so the list holds the faults alone.
    engine::Log::SetSink([&errors](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    EXPECT_EQ(catalogue().PerformSanityCheck(), 7);
    // Compares the order too: chapters as listed, and within a chapter the name first, then the
    // cogwright, then the reward.
    EXPECT_EQ(errors,
              (std::vector<std::string>{
                  "Map 1: Could not load item: Kite",
                  "Map name (Map3) and map id (2) doesn't match!",
                  "Map 2 doesn't have an unlockable cogwright!",
                  "Map 2 doesn't have a chapter reward!",
                  R"(Invalid map name: Chapter3 Maps should be named "MapX" (where X is the same as the map id))",
                  "Map 3: Could not load cogwright: HeroGhost",
                  "Map 3: Could not load chapter reward: BgMoon",
              }));
}

} // namespace
} // namespace game
