// The whole story, played from a fresh profile the way a child plays it: every chapter in the
// catalogue's order and every level of it in order, each opened from its map or from the result's next
// button, the hero introduced on a chapter's first level closed with a tap, the level's solution laid in,
// start pressed with the pointer, every star taken, each gift box the result brings tapped open, the
// chapter's end celebrated on its map, and the crowning on the chapter screen once the first six
// chapters are complete. At the end every star, every star gift and the crown are stored, and nothing
// went wrong on the way.
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/app/scene_transition_manager.h"
#include "game/editor/invention_start_stop_button.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/storage_control.h"
#include "game/parts/goals/star_controll.h"
#include "game/progress/blue_print.h"
#include "game/progress/cogwright_introduction.h"
#include "game/progress/crowning_ceremony.h"
#include "game/progress/game_map.h"
#include "game/progress/level_result_popup.h"
#include "game/progress/map_database.h"
#include "game/progress/map_stage.h"
#include "game/progress/progress_manager.h"
#include "game/screens/chapter_screen_fixture.h"
#include "game/screens/fade_master.h"
#include "game/screens/tutorial_popup.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace game {
namespace {

using engine::SceneObject;

/// Stars in every story level.
constexpr int LEVEL_STARS = 3;
/// Bounds on waits, in seconds of game time: a scene change, a solution's run (25 s at most, then the
/// result's 2.5 s delay), a result with its stars and gift, the map's celebration, the crowning.
constexpr double ARRIVAL_BOUND = 5;
constexpr double RESULT_BOUND = 25 + 2.5 + 1;
constexpr double LEAVE_RESULT_BOUND = 30;
constexpr double CELEBRATION_BOUND = 10;
constexpr double CROWNING_BOUND = 15;
/// How often a child taps again on something that waits for a tap, s; the crowning takes a while to go
/// once tapped, and a second tap would open the chapter behind it.
constexpr double TAP_EVERY = 0.5;
constexpr double CROWNING_TAP_EVERY = 1.5;

class WholeStoryTest : public testing_support::ChapterScreenTest {
protected:
    void TearDown() override {
        ChapterScreenTest::TearDown();
        testing_support::ForgetGame();
    }

    /// Runs frames until `done` holds or `bound` seconds have passed; whether it holds.
    bool RunUntil(const std::function<bool()>& done, double bound) {
        for (double t = 0; t < bound; t += engine::Time::FRAME) {
            if (done()) return true;
            Game().RunFrame();
        }
        return done();
    }
    /// Runs frames until `done` holds, tapping `where()` every little while as a child does with
    /// something that waits for a tap.
    bool TapUntil(const std::function<bool()>& done, const std::function<engine::Vec2()>& where, double bound,
                  double every = TAP_EVERY) {
        for (double t = 0; t < bound; t += every) {
            if (RunUntil(done, every)) return true;
            Click(where());
        }
        return done();
    }
    /// Waits until the scene flow has arrived in `scene` and its objects have started.
    bool Arrive(std::string_view scene) {
        SceneTransitionManager& flow = SceneTransitionManager::Instance();
        const bool arrived = RunUntil(
            [&] {
                return !flow.IsTransitioning() && !Game().world().Scenes().HasPending() &&
                       engine::Scenes::ActiveName() == scene;
            },
            ARRIVAL_BOUND);
        Game().RunFrames(2);
        return arrived;
    }
    static engine::Vec2 Middle() { return {640, 360}; }

    /// The level's solution, as laid in by the level proof.
    static std::string Solution(const std::string& level) {
        std::ifstream file(std::filesystem::path(COGWRIGHTS_SOURCE_DIR) / "tests/solutions" / (level + ".txt"));
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    /// Opens the chapter's map, from the chapter screen, and taps its first level.
    void EnterChapter(int chapter) {
        SceneTransitionManager::Instance().GoToMap(chapter);
        ASSERT_TRUE(Arrive("Map" + std::to_string(chapter)));
        ASSERT_NE(GameMap::instance, nullptr);
        ASSERT_FALSE(GameMap::instance->Levels().empty());
        Click(GameMap::instance->Levels().front()->object());
        ASSERT_TRUE(Arrive(SceneTransitionManager::LEVEL_SCENE));
    }

    /// Plays the open level to its result with every star and leaves the result through its next button.
    void PlayLevel(int chapter, int level) {
        const std::string name = MapDatabase::LevelName(chapter, level);
        ASSERT_EQ(SceneTransitionManager::Instance().GetLoadedLevelName(), name);
        ASSERT_TRUE(RunUntil([] { return InventionController::initialIntroSequenceIsDone; }, ARRIVAL_BOUND))
            << "the level's opening is over";
        Game().RunFrames(2);
        if (level == 1) {
            ASSERT_TRUE(InventionController::cogwrightIntroduction) << "the chapter's hero is introduced";
            ASSERT_TRUE(TapUntil([] { return !InventionController::cogwrightIntroduction; }, Middle, 5))
                << "a tap closes the introduction";
        }
        EXPECT_TRUE(ProgressManager::HasHeroBeenIntroduced(chapter));
        if (TutorialPopup::IsOpen()) {
            // The hint of how to fasten a belt or a rope, closed with its button.
            ASSERT_TRUE(TapUntil([] { return !TutorialPopup::IsOpen(); },
                                 [this] { return OnScreen(*TutorialPopup::instance->closeButton); }, 5))
                << "the hint's button closes it";
        }

        // A blueprint in the level: a press opens its box, the next takes the part.
        for (const engine::Ref<InventionPart>& part : InventionController::InventionParts())
            if (const BluePrint* blueprint = part ? part->GetComponent<BluePrint>() : nullptr)
                blueprints.push_back(blueprint->PartName());
        ASSERT_TRUE(TapUntil([] { return !BluePrint::showingBluePrint; }, Middle, 10)) << "the blueprint is taken";

        const std::string solution = Solution(name);
        ASSERT_FALSE(solution.empty()) << "a solution for " << name;
        ASSERT_FALSE(StorageControl::LoadItemsFromString(solution, false).empty());
        Game().RunFrames(2); // the laid parts start
        // The child presses start once the dimming of whatever was shown has gone: its plane takes touches
        // while it fades away.
        ASSERT_TRUE(RunUntil([] { return FadeMaster::FadePlanes().empty(); }, ARRIVAL_BOUND)) << "the level is clear";

        int starsAtGoal = -1;
        const engine::SubscriptionId goal = GameEventManager::goalAchivedEvent.Subscribe([&](InventionPart*) {
            if (starsAtGoal < 0) starsAtGoal = StarControll::GetCompletedStars();
        });
        Click(InventionStartStopButton::instance->transform().Find("Looks/F0")->object());
        EXPECT_TRUE(InventionController::isInventionRunning) << "start was pressed";
        LevelResultPopup* popup = LevelResultPopup::instance;
        ASSERT_NE(popup, nullptr);
        const bool shown = RunUntil([&] { return popup->object().IsActiveSelf(); }, RESULT_BOUND);
        GameEventManager::goalAchivedEvent.Unsubscribe(goal);
        ASSERT_TRUE(shown) << "the goal is reached and the result comes up";
        EXPECT_EQ(starsAtGoal, LEVEL_STARS);

        // Through the stars and any gift to the next button: the gift box is tapped while it waits.
        const auto nextReady = [&] {
            for (const engine::Collider* collider : popup->nextButton->GetComponents<engine::Collider>())
                if (collider->IsEnabled()) return !popup->IsShowingGift();
            return false;
        };
        const auto gift = [&] { return popup->gift ? OnScreen(*popup->gift) : Middle(); };
        ASSERT_TRUE(TapUntil(
            nextReady, [&] { return popup->IsShowingGift() ? gift() : Middle(); }, LEAVE_RESULT_BOUND))
            << "the result lets the child go on";
        EXPECT_EQ(ProgressManager::GetStarResultForLevel(chapter, level), LEVEL_STARS);
        Click(*popup->nextButton);
        EXPECT_TRUE(popup->WasPressed());
    }

    /// On the chapter's map after its last level: the celebration, with a child tapping the reward box.
    void CelebrateChapter(int chapter) {
        ASSERT_TRUE(Arrive("Map" + std::to_string(chapter))) << "the last level's next leads to the map";
        SceneObject* box = SceneObject::Find("ChapterRewardGift(Clone)");
        ASSERT_NE(box, nullptr) << "the chapter's end is shown";
        const bool crowning = ProgressManager::IsItTimeForCrowningCeremony();
        Game().RunSeconds(1);
        Click(*box);
        EXPECT_TRUE(ProgressManager::IsChapterReportedComplete(chapter));
        if (!crowning) {
            Game().RunSeconds(GameMap::CHEER_TIME + GameMap::HERO_LEAVE_TIME);
            SceneObject* back = SceneObject::Find("MenuBackButton");
            ASSERT_NE(back, nullptr);
            Click(*back);
            ASSERT_TRUE(Arrive(SceneTransitionManager::CHAPTER_SELECT_SCENE));
            return;
        }
        ASSERT_TRUE(Arrive(SceneTransitionManager::CHAPTER_SELECT_SCENE)) << "the celebration leads to the crowning";
        ASSERT_TRUE(RunUntil(CrowningCeremony::IsInProgress, CELEBRATION_BOUND)) << "the crowning starts";
        ASSERT_TRUE(
            TapUntil([] { return !CrowningCeremony::IsInProgress(); }, Middle, CROWNING_BOUND, CROWNING_TAP_EVERY))
            << "a tap ends the crowning";
        crowned = true;
    }

    bool crowned = false;
    /// The parts of the blueprints met on the way.
    std::vector<std::string> blueprints;
};

TEST_F(WholeStoryTest, AChildPlaysEveryLevelInOrderWithEveryStarAndGetsEveryGiftAndTheCrown) {
    const MapDatabase& catalogue = *MapDatabase::Instance();
    int levels = 0;
    for (const MapData& chapter : catalogue.GetAllMapData()) {
        if (chapter.levelCount == 0) continue;
        SCOPED_TRACE("chapter " + std::to_string(chapter.id));
        EnterChapter(chapter.id);
        if (HasFatalFailure()) return;
        for (int level = 1; level <= chapter.levelCount; ++level) {
            SCOPED_TRACE(MapDatabase::LevelName(chapter.id, level));
            PlayLevel(chapter.id, level);
            if (HasFatalFailure()) return;
            ++levels;
            if (level < chapter.levelCount) { ASSERT_TRUE(Arrive(SceneTransitionManager::LEVEL_SCENE)); }
        }
        CelebrateChapter(chapter.id);
        if (HasFatalFailure()) return;
    }
    ASSERT_GT(levels, 0);

    for (const MapData& chapter : catalogue.GetAllMapData()) {
        SCOPED_TRACE("chapter " + std::to_string(chapter.id));
        for (int level = 1; level <= chapter.levelCount; ++level) {
            EXPECT_EQ(ProgressManager::GetStarResultForLevel(chapter.id, level), LEVEL_STARS) << level;
        }
        // Entry k of the star gifts comes at 10 (k + 1) stars; the chapter's reward is its last star gift.
        const int stars = chapter.levelCount * LEVEL_STARS;
        bool rewardIsAGift = false;
        for (size_t k = 0; k < chapter.giftsAtEvery10Stars.size(); ++k) {
            const std::string& gift = chapter.giftsAtEvery10Stars[k];
            rewardIsAGift = rewardIsAGift || gift == chapter.chapterReward;
            if (stars < int(k + 1) * MapDatabase::StarsNeedeForGift()) continue;
            EXPECT_TRUE(StorageControl::IsItemUnlocked(gift)) << gift;
            if (gift != chapter.chapterReward) continue;
            for (const std::string& extra : chapter.unlockWithChapterReward)
                EXPECT_TRUE(StorageControl::IsItemUnlocked(extra)) << extra;
        }
        EXPECT_TRUE(rewardIsAGift) << chapter.chapterReward << " can be earned";
        if (chapter.levelCount > 0) {
            EXPECT_TRUE(StorageControl::IsItemUnlocked(CogwrightIntroduction::TrayPartName(chapter.cogwright)))
                << "the hero " << chapter.cogwright;
        }
    }
    EXPECT_FALSE(blueprints.empty()) << "the story holds blueprints";
    for (const std::string& part : blueprints) EXPECT_TRUE(StorageControl::IsItemUnlocked(part)) << part;
    EXPECT_TRUE(crowned);
    EXPECT_EQ(ProgressManager::GetCurrentCrownIndex(), 1);
    EXPECT_EQ(engine::Log::ErrorCount(), 0) << "nothing went wrong on the way";
}

} // namespace
} // namespace game
