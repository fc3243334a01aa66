// The show of a chapter's reward on its map: the gift box grows and pulses until a press, the reward's
// icon flies into the mock tray, and the reward and its extra parts end up unlocked.
#include "game/invention/storage_control.h"
#include "game/progress/card_board_box_pulsator.h"
#include "game/progress/game_map.h"
#include "game/progress/menu_scene_fixture.h"

#include <gmock/gmock.h>

namespace game::testing {
namespace {

// Follows one reward from the waiting box to the unlocked items by starting the map's
// RewardRoutine by hand and letting time run between the checks. Box looks the gift up by name at
// each call, so it gives null once the box is gone.
class ChapterRewardShowTest : public MenuSceneTest {
protected:
    static engine::SceneObject* Box() { return engine::SceneObject::Find("ChapterRewardGift(Clone)"); }
};

TEST_F(ChapterRewardShowTest, ThePressedBoxGivesTheRewardAndItsExtrasThroughTheTray) {
    assets.Write("MapDatabase.yaml", R"(mapDatas:
  - {name: Map1, id: 1, levelCount: 1, cogwright: HeroWind, chapterReward: BgTropic,
     unlockWithChapterReward: [Rocket], levelsContainingGift: [1, 1, 1], giftsAtEvery10Stars: [Bag]}
)");
    // The catalogue is read when the game starts, so the one written above counts only after this.
    // With a single level in it, the one win below completes the chapter.
    Restart();
    Win(1, 1, 3);
    Open("Map1");
    ASSERT_NE(Box(), nullptr);
    EXPECT_FALSE(StorageControl::IsItemUnlocked("BgTropic"));
    GameMap& map = *GameMap::instance;
    map.StartRoutine("RewardRoutine", map.RewardRoutine());
    engine().RunSeconds(1);
    ASSERT_NE(Box(), nullptr);
    // The pulse keeps the scale moving, so a range is accepted: 1.35 to 2.15.
    EXPECT_NEAR(Box()->transform().LocalScale().x, 1.75, 0.4) << "grown, and pulsing";
    EXPECT_NE(Box()->GetComponent<CardBoardBoxPulsator>(), nullptr);
    EXPECT_EQ(engine::SceneObject::Find("BgTropic"), nullptr) << "the icon is hidden until the box opens";
    engine().RunSeconds(3);
    EXPECT_TRUE(map.IsRoutineRunning("RewardRoutine")) << "it waits for a press";

    Tap(640, 360);
    EXPECT_EQ(Box()->GetComponent<CardBoardBoxPulsator>(), nullptr) << "the pulse stops at the press";
    // Fetched after the press, because the lookup by name finds nothing while the icon is hidden.
    engine::SceneObject* icon = engine::SceneObject::Find("BgTropic");
    ASSERT_NE(icon, nullptr);
    engine().RunSeconds(3.5);
    engine::SceneObject* tray = engine::SceneObject::Find("FakeInventionMenuWithLogo(Clone)");
    ASSERT_NE(tray, nullptr);
    // The pointer taken before the flight is compared, so the very icon that left the box must end
    // up as the tray's child.
    EXPECT_EQ(icon->transform().Parent(), &tray->transform()) << "the icon landed in the tray";
    EXPECT_TRUE(StorageControl::IsItemUnlocked("BgTropic"));
    EXPECT_TRUE(StorageControl::IsItemUnlocked("Rocket"));
    EXPECT_TRUE(ProgressManager::IsChapterReportedComplete(1));
    // The unlocking is done before the routine ends; this last second covers the clearing away of
    // box and tray.
    engine().RunSeconds(1);
    EXPECT_FALSE(map.IsRoutineRunning("RewardRoutine"));
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(engine::SceneObject::Find("FakeInventionMenuWithLogo(Clone)"), nullptr);
}

} // namespace
} // namespace game::testing
