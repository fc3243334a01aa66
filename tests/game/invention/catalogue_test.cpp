// The parts catalogue: tabs, amounts, and which parts the player may use.
#include "game/invention/invention_menu_folder_contents.h"
#include "game/invention/inventory_object_database.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/storage/preferences.h"
#include "game/app/scene_transition_manager.h"
#include "game/invention/storage_control.h"
#include "game/progress/map_database.h"
#include "support/temp_assets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <span>

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using Amounts = InventionMenuFolderContents::PartAmounts;

/// Five categories; the last is for developers. "Rocket" is a gift part (flags off), "Fish" a special
/// part with its availability flag set nonetheless.
constexpr std::string_view FIVE_CATEGORIES = R"(categoryDatas:
  - categoryName: Objects
    categoryIconName: TabObjects
    objects: [Plank, Ball, Rocket, Fish]
    amounts: [10, 4, 2, 1]
    availability: [true, true, false, true]
    specialObject: [false, false, false, true]
  - categoryName: Heroes
    objects: [HeroRun]
    amounts: [3]
    availability: [false]
    specialObject: [false]
  - categoryName: Stars
    objects: [Star]
    amounts: [1]
    availability: [true]
    specialObject: [false]
  - categoryName: Objects
    objects: [Shadowed]
    amounts: [7]
    availability: [true]
    specialObject: [false]
  - categoryName: LevelObjects
    objects: [SnowBall]
    amounts: [50]
    availability: [false]
    specialObject: [true]
)";

// Checks the parts catalogue that the menu reads and the authors' database that can be converted
// into the same form. The rule tests write small assets into a temporary folder or build
// categories in memory; the last two boot on the shipped assets and compare whole lists. Both
// catalogues and the developer flag are static state, so they are reset between tests and before
// each boot. A log sink gathers warnings and errors in one list, which lets a test demand silence
// or an exact message.
class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before any boot, so complaints made while a catalogue loads are caught too.
        // The lambda holds this fixture's address, so the previous sink has to be back in place
        // before the fixture goes.
        _sink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level >= engine::LogLevel::Warning) complaints.emplace_back(text);
        });
    }
    void TearDown() override {
        // The flag is static: left on, it would give the next test the developer category and
        // unlimited parts.
        SceneTransitionManager::canDevEditLevelScenes = false;
        InventionMenuFolderContents::Reset();
        InventoryObjectDatabase::Reset();
        // The engine goes while the collecting sink is still installed, so whatever it logs on its
        // way out lands in complaints and not in the previous sink.
        engine = nullptr;
        engine::Log::SetSink(_sink);
        // Some tests provoke complaints on purpose, and these must not stay counted for the tests
        // that follow.
        engine::Log::ResetErrorCount();
    }

    /// Boots on the given assets folder, with a fresh data folder.
    void Boot(const std::filesystem::path& assets) {
        // Both instances are dropped first, or a second boot within one test would go on answering
        // from the earlier assets.
        InventionMenuFolderContents::Reset();
        InventoryObjectDatabase::Reset();
        engine::EngineOptions options = temp.Options();
        options.assets = assets;
        engine = std::make_unique<engine::Engine>(std::move(options));
    }
    // Writes the text under the asset name the catalogue is loaded from, into the folder that Boot
    // then uses as its assets. Ask for the instance again after another Boot, because that resets
    // it.
    InventionMenuFolderContents& BootWith(std::string_view catalogue) {
        temp.Write("InventionMenuFolderContents.yaml", catalogue);
        Boot(temp.Root());
        InventionMenuFolderContents* contents = InventionMenuFolderContents::Instance();
        EXPECT_NE(contents, nullptr);
        return *contents;
    }
    // Replaces the whole unlock list, written as bracketed names in a row, for example
    // "[Rocket][Fish]". The preferences belong to the engine, so a Boot must come first.
    void Unlock(std::string_view list) { engine->preferences().SetString(StorageControl::UNLOCKED_SANDBOXITEMS, list); }

    testing_support::TempAssets temp;
    std::unique_ptr<engine::Engine> engine;
    // Every message of warning level or above since SetUp, in the order logged.
    std::vector<std::string> complaints;

private:
    // The sink that was installed before the test, put back by TearDown.
    engine::Log::Sink _sink;
};

TEST_F(CatalogueTest, TheLastCategoryShowsOnlyWhileDevelopersEditLevels) {
    InventionMenuFolderContents& contents = BootWith(FIVE_CATEGORIES);
    EXPECT_EQ(contents.GetNrofCategories(), 4);
    // The count follows the flag on every call: the same instance goes from 4 to 5 without being
    // loaded again.
    SceneTransitionManager::canDevEditLevelScenes = true;
    EXPECT_EQ(contents.GetNrofCategories(), 5);

    EXPECT_EQ(contents.GetCategoryName(1), "Heroes");
    EXPECT_EQ(contents.GetCategoryIconSpriteName(0), "TabObjects");
    // Five is the first index past the end even with the developer category showing. Indexes out
    // of range give empty results, not a failure.
    for (int outside : {-1, 5, 7}) {
        EXPECT_EQ(contents.GetCategoryName(outside), "") << outside;
        EXPECT_EQ(contents.GetCategoryIconSpriteName(outside), "") << outside;
        EXPECT_THAT(contents.GetObjectsInCategory(outside), IsEmpty()) << outside;
    }
}

TEST_F(CatalogueTest, LooksUpTheFirstCategoryOfAName) {
    InventionMenuFolderContents& contents = BootWith(FIVE_CATEGORIES);
    // Two categories are called "Objects", at index 0 and 3. Lookup by name stops at the first, so
    // "Shadowed" is not in the result.
    EXPECT_THAT(*contents.GetObjectsInCategory("Objects"), ElementsAre("Plank", "Ball", "Rocket", "Fish"));
    EXPECT_THAT(*contents.GetObjectsWithAmountsInCategory("Objects"),
                ElementsAre(Pair("Plank", 10), Pair("Ball", 4), Pair("Rocket", 2), Pair("Fish", 1)));
    // An unknown name gives a result that tests false, where an unknown index gives an empty list.
    // Callers using names must check before they dereference.
    EXPECT_FALSE(contents.GetObjectsInCategory("Nowhere"));
    EXPECT_FALSE(contents.GetObjectsWithAmountsInCategory("Nowhere"));
    EXPECT_FALSE(contents.GetAvailableObjectsWithAmountsInCategory("Nowhere"));

    const Amounts all = contents.GetObjectsWithAmountsInAllCategories();
    // 4 + 1 + 1 + 1 + 1 entries: this list takes in the second "Objects" and the developer
    // category, even though the flag is off.
    EXPECT_EQ(all.size(), 8u);
    EXPECT_THAT(all.back(), Pair("SnowBall", 50));
    EXPECT_EQ(contents.GetCategoryIndexForItem("Star"), 2);
    // Lookup by item searches the contents and not the category names, so a part in the shadowed
    // category is still found at its own index.
    EXPECT_EQ(contents.GetCategoryIndexForItem("Shadowed"), 3);
    EXPECT_EQ(contents.GetCategoryIndexForItem("Nothing"), -1);
    // Lookups that find nothing stay silent, unlike IsItemAvailable, which logs when it is asked
    // about an unknown part.
    EXPECT_THAT(complaints, IsEmpty());
}

TEST_F(CatalogueTest, OffersAPartWhenItsCategoryDoesOrTheSandboxUnlockListHoldsIt) {
    InventionMenuFolderContents& contents = BootWith(FIVE_CATEGORIES);
    // Rocket drops out because its flag is off, Fish because it is special. A part is offered
    // without unlocking only if it is flagged available and not special.
    EXPECT_THAT(*contents.GetAvailableObjectsWithAmountsInCategory("Objects"),
                ElementsAre(Pair("Plank", 10), Pair("Ball", 4)));
    // Covers all categories, the hidden one included, in catalogue order.
    EXPECT_THAT(contents.GetUnavailableObjectsInAllCategories(), ElementsAre("Rocket", "Fish", "HeroRun", "SnowBall"));
    EXPECT_FALSE(contents.IsItemAvailable("Fish")); // special, though its flag is set
    EXPECT_FALSE(contents.IsItemAvailable("Rocket"));
    EXPECT_TRUE(contents.IsItemAvailable("Plank"));

    // A gift and an unlocked special part are offered; "[Fi]" must not unlock "Fish".
    Unlock("[Rocket][Fish][Hero]");
    // Unlocking adds to what the flags offer. The order and amounts still come from the catalogue,
    // not from the unlock list.
    EXPECT_THAT(*contents.GetAvailableObjectsWithAmountsInCategory("Objects"),
                ElementsAre(Pair("Plank", 10), Pair("Ball", 4), Pair("Rocket", 2), Pair("Fish", 1)));
    // "[Hero]" does not unlock HeroRun, although the name begins that way: an entry has to match
    // the whole name between its brackets.
    EXPECT_THAT(contents.GetUnavailableObjectsInAllCategories(), ElementsAre("HeroRun", "SnowBall"));
    // IsItemAvailable does not read the unlock list. To learn what the player is really offered,
    // use the lists of available parts.
    EXPECT_FALSE(contents.IsItemAvailable("Rocket")); // the flags alone still say no

    // Checked just before the unknown part is asked for, which ties the one message below to that
    // call.
    EXPECT_THAT(complaints, IsEmpty());
    EXPECT_FALSE(contents.IsItemAvailable("Unknown"));
    EXPECT_THAT(complaints, ElementsAre("Asked if item is available, but item is not in any category! Unknown"));
}

TEST_F(CatalogueTest, DevelopersGetEveryPartInNinetyNines) {
    InventionMenuFolderContents& contents = BootWith(FIVE_CATEGORIES);
    SceneTransitionManager::canDevEditLevelScenes = true;
    // SnowBall is special, has its flag off and an amount of 50. The developer flag overrides all
    // three, and the amount becomes 99.
    EXPECT_THAT(*contents.GetAvailableObjectsWithAmountsInCategory("LevelObjects"), ElementsAre(Pair("SnowBall", 99)));
    EXPECT_THAT(contents.GetAvailableObjectsWithAmountsInCategory("Objects")->size(), 4u);
    EXPECT_THAT(contents.GetUnavailableObjectsInAllCategories(), IsEmpty());
}

TEST_F(CatalogueTest, MendsACategoryWhoseListsDisagreeAndIsNoneWithoutItsAsset) {
    InventionMenuFolderContents& contents = BootWith(R"(categoryDatas:
  - categoryName: Short
    objects: [A, B, C]
    amounts: [1]
    availability: [true, true, true]
    specialObject: []
)");
    // Against three objects, amounts has one entry and specialObject none, while availability
    // fits: one complaint for each list that disagrees.
    EXPECT_EQ(complaints.size(), 2u);
    // Missing amounts are filled with 0 and missing special marks count as not special, so B and C
    // stay on offer, with none to hand out.
    EXPECT_THAT(*contents.GetAvailableObjectsWithAmountsInCategory("Short"),
                ElementsAre(Pair("A", 1), Pair("B", 0), Pair("C", 0)));

    // The unnamed folder lives until the end of this statement, so it exists throughout Boot. It
    // holds no catalogue file.
    Boot(testing_support::TempAssets().Root());
    // Without its asset the menu's catalogue is a null pointer, while the database is an empty
    // object. Only the first needs a null check.
    EXPECT_EQ(InventionMenuFolderContents::Instance(), nullptr);
    EXPECT_THAT(InventoryObjectDatabase::Instance().objectCategories, IsEmpty());
}

// Four lists side by side, where one index means one part. The amounts equal the starting
// positions plus one, which makes a moved entry easy to follow, and the two flags take each of
// their four combinations once.
InventoryObjectCategory FourParts() {
    InventoryObjectCategory category;
    category.categoryName = "Objects";
    category.objects = {"Parts/A", "Parts/B", "Parts/C", "Parts/D"};
    category.amounts = {1, 2, 3, 4};
    category.availability = {true, false, true, false};
    category.specialObject = {false, false, true, true};
    return category;
}

TEST_F(CatalogueTest, AuthorsMoveAndRemoveEntriesInAllFourListsAtOnce) {
    Boot(temp.Root());
    InventoryObjectDatabase database;
    database.objectCategories = {FourParts()};
    // A reference into the vector. It stays good because the calls below change the category's own
    // lists and leave the number of categories alone.
    InventoryObjectCategory& category = database.objectCategories[0];

    database.MoveObjectInCategoryUp(0, 0);   // already first
    database.MoveObjectInCategoryDown(0, 3); // already last
    database.MoveObjectInCategoryUp(1, 2);   // no such category
    // Index 4 is one past the last entry and -1 lies before the first. Both are ignored.
    database.RemoveObjectInCategory(0, 4);
    database.RemoveObjectInCategory(0, -1);
    EXPECT_EQ(category.objects, FourParts().objects);

    // Swaps entries 0 and 1 in every list, so the amounts go from 1, 2, 3, 4 to 2, 1, 3, 4. A list
    // left behind would pair parts with other parts' amounts and flags.
    database.MoveObjectInCategoryDown(0, 0);
    EXPECT_THAT(category.objects, ElementsAre("Parts/B", "Parts/A", "Parts/C", "Parts/D"));
    EXPECT_THAT(category.amounts, ElementsAre(2, 1, 3, 4));
    EXPECT_THAT(category.availability, ElementsAre(false, true, true, false));
    database.MoveObjectInCategoryUp(0, 3);
    // The swapped entries C and D are both special, so this list looks unchanged. The order of the
    // objects shows that the move took place.
    EXPECT_THAT(category.specialObject, ElementsAre(false, false, true, true));
    EXPECT_THAT(category.objects, ElementsAre("Parts/B", "Parts/A", "Parts/D", "Parts/C"));

    // Before this the order is B, A, D, C with amounts 2, 1, 4, 3. Taking out index 1 removes A
    // and its amount 1, and the rest close up.
    database.RemoveObjectInCategory(0, 1);
    EXPECT_THAT(category.objects, ElementsAre("Parts/B", "Parts/D", "Parts/C"));
    EXPECT_THAT(category.amounts, ElementsAre(2, 4, 3));
    EXPECT_THAT(category.availability, ElementsAre(false, false, true));
    EXPECT_THAT(category.specialObject, ElementsAre(false, true, true));
}

TEST_F(CatalogueTest, AMissingTemplateLeavesItsWholeEntryOutOfTheShippedCatalogue) {
    // Templates for A, C and D only, so B is the one part without a file.
    for (const char* name : {"A", "C", "D"}) temp.Write(std::string("Parts/") + name + ".yaml", "name: x\n");
    Boot(temp.Root());
    InventoryObjectCategory category = FourParts();
    category.categoryIcon = "TabObjects";
    // Conversion drops the "Parts/" prefix and leaves out index 1 in all four lists. Were only the
    // name left out, C would take over B's amount of 2.
    const InventoryCategoryData data = category.ConvertToData();
    EXPECT_EQ(data.categoryName, "Objects");
    EXPECT_EQ(data.categoryIconName, "TabObjects");
    EXPECT_THAT(data.objects, ElementsAre("A", "C", "D"));
    EXPECT_THAT(data.amounts, ElementsAre(1, 3, 4));
    EXPECT_THAT(data.availability, ElementsAre(true, true, false));
    EXPECT_THAT(data.specialObject, ElementsAre(false, true, true));
    EXPECT_EQ(complaints.size(), 1u);
}

// The shipped catalogue agrees with the authors' database on every part whose template exists, holds
// each part once, and hides only its developer category.
TEST_F(CatalogueTest, TheShippedCatalogueMatchesTheDatabase) {
    Boot(COGWRIGHTS_ASSET_DIR);
    InventionMenuFolderContents* shipped = InventionMenuFolderContents::Instance();
    ASSERT_NE(shipped, nullptr);
    std::vector<std::string> names;
    // The developer flag is off, so the count stops before the last category and its name is not
    // among those expected.
    for (int i = 0; i < shipped->GetNrofCategories(); ++i) names.push_back(shipped->GetCategoryName(i));
    EXPECT_THAT(names,
                ElementsAre("Objects", "Consequences", "Heroes", "Stars", "Backgrounds", "RopeRelated", "CogRelated"));
    EXPECT_TRUE(shipped->IsItemAvailable("PlatformHorizontalLong"));
    EXPECT_TRUE(shipped->IsItemAvailable("BathingBall"));

    const auto made = InventoryObjectDatabase::Instance().GetCategoriesList(); // logs parts not built yet
    // Compared with the raw list, which still holds the hidden category. It is an assertion
    // because the loop uses one index for both.
    ASSERT_EQ(made.size(), shipped->categoryDatas.size());
    std::set<std::string> seen;
    for (size_t c = 0; c < made.size(); ++c) {
        const InventoryCategoryData& ship = shipped->categoryDatas[c];
        EXPECT_EQ(made[c].categoryName, ship.categoryName);
        // Insert reports false for a name already seen. The set spans all categories, so a part
        // listed in two of them fails as well.
        for (const std::string& name : ship.objects) EXPECT_TRUE(seen.insert(name).second) << name;
        for (size_t i = 0; i < made[c].objects.size(); ++i) {
            const std::string& name = made[c].objects[i];
            // Parts are matched by name because their order may differ. The check runs from the
            // database to the shipped list, so it does not object to shipped parts that the
            // database leaves out.
            const auto at = std::find(ship.objects.begin(), ship.objects.end(), name);
            ASSERT_NE(at, ship.objects.end()) << name;
            const size_t j = size_t(at - ship.objects.begin());
            EXPECT_EQ(made[c].amounts[i], ship.amounts[j]) << name;
            EXPECT_EQ(made[c].availability[i], ship.availability[j]) << name;
            EXPECT_EQ(made[c].specialObject[i], ship.specialObject[j]) << name;
        }
    }
    // A lower bound, so that parts can be added freely while a nearly empty catalogue, which would
    // slip through the loops, still fails.
    EXPECT_GE(seen.size(), 60u);
}

// A part that only unlocking offers can be earned: it is a star gift of some chapter, or comes with a
// chapter's end. The bath fish, once the rating's reward, is a star gift of the first chapter.
TEST_F(CatalogueTest, EveryPartThatOnlyUnlockingOffersCanBeEarned) {
    Boot(COGWRIGHTS_ASSET_DIR);
    // Drops map data cached by an earlier test, so the chapters are read from the assets just
    // booted. The call at the end does the same for later tests.
    MapDatabase::Unload();
    const MapDatabase* maps = MapDatabase::Instance();
    ASSERT_NE(maps, nullptr);
    std::set<std::string> earned;
    for (const MapData& map : maps->GetAllMapData()) {
        earned.insert(map.giftsAtEvery10Stars.begin(), map.giftsAtEvery10Stars.end());
        earned.insert(map.unlockWithChapterReward.begin(), map.unlockWithChapterReward.end());
    }
    EXPECT_EQ(maps->GetGiftGivenAtNrofStars(1, 10), "HeroRun") << "the first chapter's first star gift";
    EXPECT_EQ(maps->GetGiftGivenAtNrofStars(1, 20), "Fish");
    const auto& categories = InventionMenuFolderContents::Instance()->categoryDatas;
    // On an empty list, size() - 1 would wrap round to a huge number and the span below would
    // reach past its end.
    ASSERT_FALSE(categories.empty());
    for (const InventoryCategoryData& category :
         std::span(categories).first(categories.size() - 1)) // not the developers'
        for (size_t i = 0; i < category.objects.size(); ++i) {
            // A specialObject list shorter than the objects counts as not special, and the index
            // test keeps the read in range.
            const bool onlyUnlocked = i < category.specialObject.size() && category.specialObject[i];
            EXPECT_TRUE(!onlyUnlocked || earned.contains(category.objects[i]))
                << category.objects[i] << " can never be had";
        }
    // And the other way round: every gift lands somewhere in the workshop's tray, or it is a gift for nothing.
    std::set<std::string> offered;
    // Takes every category, the developers' included, unlike the loop above.
    for (const InventoryCategoryData& category : categories)
        offered.insert(category.objects.begin(), category.objects.end());
    for (const std::string& gift : earned) EXPECT_TRUE(offered.contains(gift)) << gift << " is given but never offered";
    MapDatabase::Unload();
}

} // namespace
} // namespace game
