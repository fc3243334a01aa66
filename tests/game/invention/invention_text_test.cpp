// The invention text: what the writer makes of a scene, what the reader makes of any text it is given.
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "game/app/background_manager.h"
#include "game/app/scene_transition_manager.h"
#include "game/invention/storage_control.h"
#include "invention_fixture.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec3;
using ::testing::HasSubstr;

// Hands StorageControl written texts and checks what comes back: scene objects, starter entries,
// or the text saved from the scene. Every test starts from the empty scene of InventionFixture,
// and a log sink copies warnings and errors into a list that the tests on bad input read. Parts
// made by Place or by a load stay in the scene and Save writes whatever is there, so a test that
// loads several texts destroys the parts of one before it loads the next.
class InventionText : public InventionFixture {
protected:
    void SetUp() override {
        InventionFixture::SetUp();
        // SetSink returns the sink it replaces, which TearDown needs to put back.
        sink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level >= engine::LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    void TearDown() override {
        // The lambda writes to warnings, which is destroyed before the engine in the base class.
        // Left in place, it would write to a dead vector if the engine logged while going down.
        engine::Log::SetSink(sink);
        // Some tests provoke errors on purpose; they must not stay in the count for the next test.
        engine::Log::ResetErrorCount();
        InventionFixture::TearDown();
    }
    // The scene supplies the items and the background, but the starter entries come from the
    // caller: {"Fish", 0} is written as [W]:Fish,0:[W].
    std::string Save(const StorageControl::StarterItems& starters = {}) {
        return StorageControl::GetItemsSaveStringWithoutSaving(starters);
    }

    std::vector<std::string> warnings;
    engine::Log::Sink sink;
};

TEST_F(InventionText, AnEmptySceneIsWrittenAsNoItemsAndReadsAsNothing) {
    EXPECT_EQ(Save(), "[Q]::[Q][BG]::[BG]");
    EXPECT_TRUE(StorageControl::LoadItemsFromString("[Q]::[Q][BG]:BgHills:[BG]", false).empty());
}

// Positions and scales keep up to seven significant digits, so 12345678 becomes 1.234568E+07.
// Angles have two decimals and wrap into a full turn, so -90 becomes 270.00. The number in [D] is
// the part's place in child order, from 0.
TEST_F(InventionText, PartsAreWrittenInChildOrderWithInvariantNumbers) {
    InventionPart& ball = Place("Parts/BathingBall", {1.5, -2, 0}, 90);
    // The ball's id is set by hand; the plank is given none here and is written with 2.
    ball.SetIdFromStorageControll(1);
    InventionPart& plank = Place("Parts/PlatformHorizontalLong", {0.3333333, 12345678, 0.00001}, -90);
    plank.transform().SetLocalScale({-1, 0.5, 1});
    // The writer keeps a starter entry whose count is zero. Dropping such entries is left to
    // CleanStringFromFaultyTabAmounts.
    EXPECT_EQ(Save({{"BathingBall", 2}, {"Fish", 0}}),
              "[I]:[D]:0:[D][N]:BathingBall:[N][P]:(1.5,-2,0):[P][R]:(0.00, 0.00, 90.00):[R][S]:(1,1,1):[S]"
              "[A]:[ID]:1:[ID]:[A]:[I]"
              "[I]:[D]:1:[D][N]:PlatformHorizontalLong:[N][P]:(0.3333333,1.234568E+07,1E-05):[P]"
              "[R]:(0.00, 0.00, 270.00):[R][S]:(-1,0.5,1):[S][A]:[ID]:2:[ID]:[A]:[I]"
              "[Q]:[W]:BathingBall,2:[W][W]:Fish,0:[W]:[Q][BG]::[BG]");
}

// The comparison is exact, so the text must already be in the writer's own form: [D] counted from
// 0, angles such as 347.50 with two decimals, items before the [Q] and [BG] sections.
TEST_F(InventionText, LoadThenSaveGivesTheSameText) {
    const std::string text =
        "[I]:[D]:0:[D][N]:PlatformHorizontalLong:[N][P]:(-2.25,-3.35,0):[P][R]:(0.00, 0.00, 347.50):[R]"
        "[S]:(1,1,1):[S][A]:[ID]:4:[ID]:[A]:[I]"
        "[I]:[D]:1:[D][N]:BathingBall:[N][P]:(-3.1,-1.2,0):[P][R]:(0.00, 0.00, 0.00):[R][S]:(0.8,0.8,1):[S]"
        "[A]:[ID]:5:[ID]:[A]:[I][Q]:[W]:BathingBall,1:[W]:[Q][BG]::[BG]";
    // Passing true loads the parts as level objects. The saved text carries no mark of it, so it
    // still equals the input.
    const auto loaded = StorageControl::LoadItemsFromString(text, true);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[1]->GetComponent<InventionPart>()->type, InventionPartType::levelObject);
    EXPECT_EQ(Save(StorageControl::LoadStarterItemsFromString(text)), text);
    // A frame lets the new parts run their first updates, which must not shift a pose or an id.
    engine.RunFrame();
    EXPECT_EQ(Save(StorageControl::LoadStarterItemsFromString(text)), text) << "and again a frame later";
}

TEST_F(InventionText, AFriendsBadItemsAreSkippedAndTheRestLoad) {
    const std::string good = "[I]:[D]:0:[D][N]:BathingBall:[N][P]:(1,2,0):[P][R]:(0.00, 0.00, 0.00):[R]"
                             "[S]:(1,1,1):[S][A]:[ID]:1:[ID]:[A]:[I]";
    struct Case {
        const char* why;
        std::string item;
    };
    // These items have no [D] tag, but neither has the one that loads at the end of this test, so
    // that is not why they are refused. In the last entry the first ":[P]" stands before the first
    // "[P]:", which puts the end of the position ahead of its start.
    const std::vector<Case> bad = {
        {"unknown part", "[I]:[N]:Teapot:[N][P]:(0,0,0):[P][R]:(0,0,0):[R][S]:(1,1,1):[S][A]:[ID]:2:[ID]:[A]:[I]"},
        {"a path for a name",
         "[I]:[N]:../Scenes/Level:[N][P]:(0,0,0):[P][R]:(0,0,0):[R][S]:(1,1,1):[S][A]:[ID]:2:[ID]:[A]:[I]"},
        {"the base template", "[I]:[N]:_Part:[N][P]:(0,0,0):[P][R]:(0,0,0):[R][S]:(1,1,1):[S][A]:[ID]:2:[ID]:[A]:[I]"},
        {"no id", "[I]:[N]:BathingBall:[N][P]:(0,0,0):[P][R]:(0,0,0):[R][S]:(1,1,1):[S][A]::[A]:[I]"},
        {"id no integer",
         "[I]:[N]:BathingBall:[N][P]:(0,0,0):[P][R]:(0,0,0):[R][S]:(1,1,1):[S][A]:[ID]:x:[ID]:[A]:[I]"},
        {"not a number",
         "[I]:[N]:BathingBall:[N][P]:(NaN,0,0):[P][R]:(0,0,0):[R][S]:(1,1,1):[S][A]:[ID]:2:[ID]:[A]:[I]"},
        {"infinite", "[I]:[N]:BathingBall:[N][P]:(0,0,0):[P][R]:(0,inf,0):[R][S]:(1,1,1):[S][A]:[ID]:2:[ID]:[A]:[I]"},
        {"zero scale", "[I]:[N]:BathingBall:[N][P]:(0,0,0):[P][R]:(0,0,0):[R][S]:(1,0,1):[S][A]:[ID]:2:[ID]:[A]:[I]"},
        {"two numbers", "[I]:[N]:BathingBall:[N][P]:(0,0):[P][R]:(0,0,0):[R][S]:(1,1,1):[S][A]:[ID]:2:[ID]:[A]:[I]"},
        {"end before start",
         "[I]:[N]:BathingBall:[N]:[P](0,0,0)[P]:[R]:(0,0,0):[R][S]:(1,1,1):[S][A]:[ID]:2:[ID]:[A]:[I]"},
    };
    for (const Case& c : bad) {
        // A warning left from the case before would satisfy the check below.
        warnings.clear();
        const auto loaded = StorageControl::LoadItemsFromString(c.item + good, false);
        // The bad item comes first, so the reader has to go on past it to reach the good one,
        // known by its position (1,2,0).
        ASSERT_EQ(loaded.size(), 1u) << c.why;
        EXPECT_EQ(loaded[0]->transform().Position(), Vec3(1, 2, 0)) << c.why;
        EXPECT_THAT(warnings, ::testing::Contains(HasSubstr("had error with: loading item"))) << c.why;
        for (SceneObject* o : loaded) SceneObject::DestroyImmediate(o);
    }
    // A piece that is no number reads as 0; the item loads.
    const auto loaded = StorageControl::LoadItemsFromString(
        "[I]:[N]:BathingBall:[N][P]:(1,two,3):[P][R]:(0,0,0):[R][S]:(1,1,1):[S][A]:[ID]:2:[ID]:[A]:[I]", false);
    ASSERT_EQ(loaded.size(), 1u);
    // The middle coordinate falls back to 0, whereas NaN in a position or x as an id, both tried
    // above, cost the whole item.
    EXPECT_EQ(loaded[0]->transform().Position(), Vec3(1, 0, 3));
}

TEST_F(InventionText, AHugeOrEndlessTextEndsInBoundedTime) {
    std::string text;
    // "[I]:" opens an item and ":[I]" closes one, so in "[I]:[I]:" the middle colon can belong to
    // either.
    for (int i = 0; i < 2000; ++i) text += "[I]:[I]:[W]:[Q]:";
    EXPECT_TRUE(StorageControl::LoadItemsFromString(text, false).empty());
    EXPECT_TRUE(StorageControl::LoadStarterItemsFromString(text).empty());
    // Five MiB of brackets without one whole tag. No clock is read: a reader whose work grew with
    // the square of the length would show up as a test that does not finish.
    EXPECT_TRUE(StorageControl::LoadItemsFromString(std::string(5 << 20, '['), false).empty());
}

// A friend's text may be anything. Whatever it holds, reading it ends soon, the good parts load, the
// bad ones are logged, and saving what loaded gives a text that loads to the same again.
TEST_F(InventionText, AFriendsNastyTextLoadsItsGoodPartsAndSavesStably) {
    const std::string ball = "[I]:[D]:0:[D][N]:BathingBall:[N][P]:(1,2,0):[P][R]:(0.00, 0.00, 0.00):[R]"
                             "[S]:(1,1,1):[S][A]:[ID]:1:[ID]:[A]:[I]";
    // The extras go inside [A]; by default they are just id 2, which differs from the good ball's
    // id 1.
    auto item = [](const std::string& name, const std::string& pose, const std::string& extras = "[ID]:2:[ID]") {
        return "[I]:[D]:1:[D][N]:" + name + ":[N]" + pose + "[A]:" + extras + ":[A]:[I]";
    };
    const std::string upright = "[P]:(0,0,0):[P][R]:(0,0,0):[R][S]:(1,1,1):[S]";
    auto repeat = [](const std::string& piece, int times) {
        std::string text;
        text.reserve(piece.size() * size_t(times));
        for (int i = 0; i < times; ++i) text += piece;
        return text;
    };
    // No two names are alike, so nothing remembered about one unknown part shortens the work for
    // the next.
    std::string manyDistinct;
    for (int i = 0; i < 150000; ++i) manyDistinct += "[I]:[N]:Teapot" + std::to_string(i) + ":[N]:[I]";
    std::string manyStarters;
    // The names must differ because repeated starter entries collapse into one, which would leave
    // nothing to test the limit of 500 with.
    for (int i = 0; i < 150000; ++i) manyStarters += "[W]:Part" + std::to_string(i) + ",1:[W]";
    struct Case {
        const char* why;
        std::string text;
        size_t balls; // how many good parts load
    };
    // The ball nested in 100 000 openers is not found, hence 0. The text of raw bytes is given its
    // length, 12, because it contains zero bytes and a plain C string would end at the first.
    const std::vector<Case> cases = {
        {"150 000 bad items after a good one", ball + manyDistinct, 1},
        {"more good items than any tray offers",
         ball +
             [&] {
                 std::string t;
                 // A grid of 50 columns, 3 units apart: i = 137 lands in column 37, row 2, at
                 // (111,6,0). With the leading ball that makes 601 good items, of which 500 load.
                 for (int i = 0; i < 600; ++i)
                     t += "[I]:[D]:" + std::to_string(i + 1) + ":[D][N]:BathingBall:[N][P]:(" +
                          std::to_string(3 * (i % 50)) + "," + std::to_string(3 * (i / 50)) +
                          ",0):[P][R]:(0,0,0):[R][S]:(1,1,1):[S]" + "[A]:[ID]:" + std::to_string(i + 2) +
                          ":[ID]:[A]:[I]";
                 return t;
             }(),
         500},
        {"an item count in the millions", ball + repeat("[I]:", 1000000), 1},
        {"items nested 100 000 deep", repeat("[I]:", 100000) + ball + repeat(":[I]", 100000), 0},
        {"150 000 starter entries", ball + "[Q]:" + manyStarters + ":[Q]", 1},
        {"not a number", item("BathingBall", "[P]:(NaN,0,0):[P][R]:(0,0,0):[R][S]:(1,1,1):[S]") + ball, 1},
        {"infinite", item("BathingBall", "[P]:(0,0,0):[P][R]:(0,Infinity,0):[R][S]:(1,1,1):[S]") + ball, 1},
        {"too far", item("BathingBall", "[P]:(1E+30,0,0):[P][R]:(0,0,0):[R][S]:(1,1,1):[S]") + ball, 1},
        {"zero scale", item("BathingBall", "[P]:(0,0,0):[P][R]:(0,0,0):[R][S]:(1,1,0):[S]") + ball, 1},
        {"giant scale", item("BathingBall", "[P]:(0,0,0):[P][R]:(0,0,0):[R][S]:(1E+09,1,1):[S]") + ball, 1},
        {"a path for a name", item("../GUI/YesNoPopup", upright) + item("Fish/../../Scenes/Boot", upright) + ball, 1},
        {"an unknown part", item("Teapot", upright) + ball, 1},
        {"a consequence tag backwards", item("ConsequenceLadyBasket", upright, "[ID]:2:[ID]:[CQ]x[CQ]:") + ball, 1},
        {"cut off in an item", ball + "[I]:[D]:1:[D][N]:BathingBall:[N][P]:(1,2", 1},
        {"cut off in a tag", ball + "[I]:[D]:1:[D][N]:Bathi", 1},
        {"bytes that are no text", std::string("\0\xff[I]:\x80\0:[I]", 12) + ball + "\xfe\xff", 1},
    };
    for (const Case& c : cases) {
        warnings.clear();
        const auto loaded = StorageControl::LoadItemsFromString(c.text, false);
        ASSERT_EQ(loaded.size(), c.balls) << c.why;
        if (!loaded.empty()) { EXPECT_EQ(loaded[0]->transform().Position(), Vec3(1, 2, 0)) << c.why; }
        // Counting the children of the root shows that a refused item leaves no object behind,
        // even one that is missing from the returned list.
        EXPECT_EQ(partsRoot->transform().ChildCount(), c.balls) << c.why;
        // An entry can outlive its part and then tests false, so the live entries are counted
        // instead of taking the size.
        const auto& registered = InventionController::InventionParts();
        EXPECT_EQ(size_t(std::count_if(registered.begin(), registered.end(), [](const auto& p) { return bool(p); })),
                  c.balls)
            << c.why << ": nothing half made is left";
        EXPECT_LE(StorageControl::LoadStarterItemsFromString(c.text).size(), 500u) << c.why;
        EXPECT_FALSE(warnings.empty()) << c.why;

        // The text must be taken while the parts exist, and they must go before it is loaded, or
        // the last Save would write both sets. The comparison is with this text and not with the
        // input, which may write angles as (0,0,0) where the writer puts (0.00, 0.00, 0.00).
        const std::string saved = Save();
        for (SceneObject* o : loaded) SceneObject::DestroyImmediate(o);
        const auto again = StorageControl::LoadItemsFromString(saved, false);
        EXPECT_EQ(again.size(), c.balls) << c.why;
        EXPECT_EQ(Save(), saved) << c.why;
        for (SceneObject* o : again) SceneObject::DestroyImmediate(o);
    }
}

TEST_F(InventionText, APartThatCannotFlipStaysUnflippedWhateverTheTextSays) {
    const std::string mirror = "[I]:[D]:0:[D][N]:Mirror:[N][P]:(1,2,0):[P][R]:(0.00, 0.00, 45.00):[R][S]:(1,1,1):[S]"
                               "[A]:[ID]:1:[ID](Flippable)(Flipped):[A]:[I]";
    // The text claims both that the part can flip and that it is flipped; the loaded part goes by
    // neither.
    const auto loaded = StorageControl::LoadItemsFromString(mirror, false);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_FALSE(loaded[0]->GetComponent<InventionPart>()->isFlipped);
    EXPECT_THAT(Save(), ::testing::Not(HasSubstr("Flipped")));
}

TEST_F(InventionText, StarterEntriesThatMakeNoSenseAreSkipped) {
    using Items = StorageControl::StarterItems;
    EXPECT_EQ(StorageControl::LoadStarterItemsFromString("[Q]:[W]:Fish,2:[W][W]:Fish,2:[W]:[Q]"), (Items{{"Fish", 2}}));
    // Fish without a count and Rocket with a word for one are dropped. The first Cheese wins over
    // the second, and Fish,-1 is kept: a negative count is still a number, and the dropped Fish
    // does not block it.
    EXPECT_EQ(StorageControl::LoadStarterItemsFromString(
                  "[Q]:[W]:Fish:[W][W]:Rocket,many:[W][W]:Cheese,3:[W][W]:Cheese,4:[W][W]:Fish,-1:[W]:[Q]"),
              (Items{{"Cheese", 3}, {"Fish", -1}}));
    EXPECT_TRUE(StorageControl::LoadStarterItemsFromString("[Q]::[Q]").empty());
    EXPECT_TRUE(StorageControl::LoadStarterItemsFromString("no section").empty());
}

TEST_F(InventionText, CleaningDropsStarterEntriesWithoutParts) {
    EXPECT_EQ(StorageControl::CleanStringFromFaultyTabAmounts("[Q]:[W]:Fish,2:[W][W]:Rocket,0:[W]:[Q][BG]::[BG]"),
              "[Q]:[W]:Fish,2:[W]:[Q][BG]::[BG]");
}

TEST_F(InventionText, ItemsAreCountedOutsideTheStarterSection) {
    EXPECT_EQ(StorageControl::GetItemCount("[I]:a:[I][I]:b:[I][Q]::[Q]"), 2);
    // The item tag here sits inside [Q], where it does not count.
    EXPECT_EQ(StorageControl::GetItemCount("[Q]:[W]:[I]:,1:[W]:[Q]"), 0);
}

TEST_F(InventionText, TheBackgroundIsWrittenAndOnlyARealOneIsShown) {
    auto& camera = SceneObject::Create("Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
    BackgroundManager::Instance()->SetNewBackground("BgHills");
    EXPECT_EQ(Save(), "[Q]::[Q][BG]:BgHills:[BG]");

    SceneTransitionManager::Instance().SetCustomLevelName("4");
    for (const char* text : {"[Q]::[Q][BG]:../Secret/BgX:[BG]", "[Q]::[Q][BG]:Nowhere:[BG]", "[Q]::[Q]"}) {
        // If the write failed, the load would not be reading the text under test.
        ASSERT_TRUE(StorageControl::SaveStringToDisc("4", text));
        StorageControl::LoadCustomLevelBackgroundFromDisc();
        // A background change that waits for the next frame would show here. A path, an unknown
        // name and a missing section must all leave BgHills.
        engine.RunFrame();
        EXPECT_EQ(BackgroundManager::Instance()->GetCurrentBackgroundName(), "BgHills") << text;
    }
}

TEST_F(InventionText, ASaveReportsAFailedWrite) {
    bool written = true;
    StorageControl::SaveItems("3", {}, &written);
    EXPECT_TRUE(written);
    // The flag goes in as true, so the false can only come from SaveItems. The name would lead out
    // of the folder.
    StorageControl::SaveItems("../outside", {}, &written);
    EXPECT_FALSE(written);
}

} // namespace
} // namespace game
