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

class InventionText : public InventionFixture {
protected:
    void SetUp() override {
        InventionFixture::SetUp();
        sink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level >= engine::LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    void TearDown() override {
        engine::Log::SetSink(sink);
        engine::Log::ResetErrorCount();
        InventionFixture::TearDown();
    }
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

TEST_F(InventionText, PartsAreWrittenInChildOrderWithInvariantNumbers) {
    InventionPart& ball = Place("Parts/BathingBall", {1.5, -2, 0}, 90);
    ball.SetIdFromStorageControll(1);
    InventionPart& plank = Place("Parts/PlatformHorizontalLong", {0.3333333, 12345678, 0.00001}, -90);
    plank.transform().SetLocalScale({-1, 0.5, 1});
    EXPECT_EQ(Save({{"BathingBall", 2}, {"Fish", 0}}),
              "[I]:[D]:0:[D][N]:BathingBall:[N][P]:(1.5,-2,0):[P][R]:(0.00, 0.00, 90.00):[R][S]:(1,1,1):[S]"
              "[A]:[ID]:1:[ID]:[A]:[I]"
              "[I]:[D]:1:[D][N]:PlatformHorizontalLong:[N][P]:(0.3333333,1.234568E+07,1E-05):[P]"
              "[R]:(0.00, 0.00, 270.00):[R][S]:(-1,0.5,1):[S][A]:[ID]:2:[ID]:[A]:[I]"
              "[Q]:[W]:BathingBall,2:[W][W]:Fish,0:[W]:[Q][BG]::[BG]");
}

TEST_F(InventionText, LoadThenSaveGivesTheSameText) {
    const std::string text =
        "[I]:[D]:0:[D][N]:PlatformHorizontalLong:[N][P]:(-2.25,-3.35,0):[P][R]:(0.00, 0.00, 347.50):[R]"
        "[S]:(1,1,1):[S][A]:[ID]:4:[ID]:[A]:[I]"
        "[I]:[D]:1:[D][N]:BathingBall:[N][P]:(-3.1,-1.2,0):[P][R]:(0.00, 0.00, 0.00):[R][S]:(0.8,0.8,1):[S]"
        "[A]:[ID]:5:[ID]:[A]:[I][Q]:[W]:BathingBall,1:[W]:[Q][BG]::[BG]";
    const auto loaded = StorageControl::LoadItemsFromString(text, true);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[1]->GetComponent<InventionPart>()->type, InventionPartType::levelObject);
    EXPECT_EQ(Save(StorageControl::LoadStarterItemsFromString(text)), text);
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
        warnings.clear();
        const auto loaded = StorageControl::LoadItemsFromString(c.item + good, false);
        ASSERT_EQ(loaded.size(), 1u) << c.why;
        EXPECT_EQ(loaded[0]->transform().Position(), Vec3(1, 2, 0)) << c.why;
        EXPECT_THAT(warnings, ::testing::Contains(HasSubstr("had error with: loading item"))) << c.why;
        for (SceneObject* o : loaded) SceneObject::DestroyImmediate(o);
    }
    // A piece that is no number reads as 0; the item loads.
    const auto loaded = StorageControl::LoadItemsFromString(
        "[I]:[N]:BathingBall:[N][P]:(1,two,3):[P][R]:(0,0,0):[R][S]:(1,1,1):[S][A]:[ID]:2:[ID]:[A]:[I]", false);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->transform().Position(), Vec3(1, 0, 3));
}

TEST_F(InventionText, AHugeOrEndlessTextEndsInBoundedTime) {
    std::string text;
    for (int i = 0; i < 2000; ++i) text += "[I]:[I]:[W]:[Q]:";
    EXPECT_TRUE(StorageControl::LoadItemsFromString(text, false).empty());
    EXPECT_TRUE(StorageControl::LoadStarterItemsFromString(text).empty());
    EXPECT_TRUE(StorageControl::LoadItemsFromString(std::string(5 << 20, '['), false).empty());
}

TEST_F(InventionText, StarterEntriesThatMakeNoSenseAreSkipped) {
    using Items = StorageControl::StarterItems;
    EXPECT_EQ(StorageControl::LoadStarterItemsFromString("[Q]:[W]:Fish,2:[W][W]:Fish,2:[W]:[Q]"), (Items{{"Fish", 2}}));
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
        ASSERT_TRUE(StorageControl::SaveStringToDisc("4", text));
        StorageControl::LoadCustomLevelBackgroundFromDisc();
        engine.RunFrame();
        EXPECT_EQ(BackgroundManager::Instance()->GetCurrentBackgroundName(), "BgHills") << text;
    }
}

TEST_F(InventionText, ASaveReportsAFailedWrite) {
    bool written = true;
    StorageControl::SaveItems("3", {}, &written);
    EXPECT_TRUE(written);
    StorageControl::SaveItems("../outside", {}, &written);
    EXPECT_FALSE(written);
}

} // namespace
} // namespace game
