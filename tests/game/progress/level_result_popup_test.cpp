// The level result in the real level scene, with the real baked assets: a reached goal brings it up
// after its delay while the run goes on, its buttons are clicked through the real input path (next
// level, replay, map), a stop during the delay cancels it, and what it stores survives a restart.
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/editor/invention_start_stop_button.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/storage_control.h"
#include "game/parts/goals/invention_star.h"
#include "game/parts/goals/star_controll.h"
#include "game/progress/game_map.h"
#include "game/progress/level_result_popup.h"
#include "game/progress/map_stage.h"
#include "game/progress/star_meter_slider.h"
#include "game/screens/fade_master.h"
#include "game/screens/menu_strip_config.h"
#include "game/screens/popup_window.h"
#include "menu_scene_fixture.h"
#include "support/game_session.h"

namespace game::testing {
namespace {

// Plays levels through the real input path and checks the result popup from the goal to the button
// that closes it. PlayLevel opens a level, Win starts the run, collects stars, throws the goal and
// waits until the popup has settled, and ClickAt presses its buttons. One popup instance lives
// through scene changes, so a test may carry its state from one win to the next, and several do so
// on purpose. A derived fixture swaps in a chapter with gifts to test the star meter. Times are
// added up from DELAY, SHOW_TIME and STARS_TIME, so the order of steps and waits matters.
class LevelResultPopupTest : public MenuSceneTest {
protected:
    // Screen height in pointer units, needed by ClickAt to turn the y axis over.
    static constexpr double HEIGHT = 720;
    /// Seconds from the goal to the popup's first frame on screen.
    static constexpr double DELAY = 2.5;
    /// Seconds for three stars to pop and settle.
    static constexpr double STARS_TIME = 2;

    SceneTransitionManager& Flow() { return SceneTransitionManager::Instance(); }

    /// Lets a scene change finish and the new scene start.
    void Arrive() {
        // The extra 0.2 seconds go past the transition delay, so the new scene's objects have
        // started before a test touches them.
        engine().RunSeconds(SceneTransitionManager::TRANSITION_DELAY + 0.2);
        ASSERT_FALSE(Flow().IsTransitioning());
    }
    void PlayLevel(int chapter, int level) {
        // Must come before the level opens, or a chapter's first level would present its hero and
        // hold up the start.
        testing_support::HeroesAlreadyIntroduced();
        Flow().GoToLevel(chapter, level);
        Arrive();
        ASSERT_EQ(Flow().GetLoadedLevelName(), MapDatabase::LevelName(chapter, level));
        ASSERT_NE(InventionStartStopButton::instance, nullptr);
    }
    /// Starts the run with the start button, collects `stars` stars, reaches the goal and waits until the
    /// popup is fully in and its stars have popped.
    void Win(int stars = 0) {
        // The order is fixed: stars count only within a run, and the goal must come after them for
        // the popup to show them.
        ClickStartStop();
        ASSERT_TRUE(InventionController::isInventionRunning);
        Collect(stars);
        GameEventManager::ThrowGoalAchivedEvent(nullptr);
        engine().RunSeconds(DELAY + PopupWindow::SHOW_TIME + STARS_TIME);
        ASSERT_TRUE(Showing());
    }

    /// Stars of the level, collected in the run as a passing part would.
    void Collect(int stars) {
        for (int i = 0; i < stars; ++i) {
            engine::SceneObject* star =
                engine::Templates::Instantiate("Parts/Star", InventionController::inventionPartsParent());
            ASSERT_NE(star, nullptr);
            // Stars stand 2 units apart from x = -12, so five of them reach x = -4 and no two
            // share a place.
            star->transform().SetPosition({-12.0 + 2 * i, 0, 0});
            StarControll::AddStar(*star->GetComponent<InventionStar>());
        }
        engine().RunFrame();
        // Compares with the total of the run, so call this once per run, after the start. With
        // zero stars the loop is skipped and the check confirms that the count began at zero.
        ASSERT_EQ(StarControll::GetCompletedStars(), stars);
    }
    /// Whether a button's collider takes touches.
    static bool Hittable(const engine::Ref<engine::SceneObject>& button) {
        return button->GetComponent<engine::Collider>()->IsEnabled();
    }
    // The index must be 0 to 2. A star that has not popped has scale 0, and a settled one has
    // scale 1.
    static double StarScale(int index) { return Popup().stars[size_t(index)]->transform().LocalScale().x; }

    static LevelResultPopup& Popup() { return *LevelResultPopup::instance; }
    // The instance is tested first, so this is false rather than a null access before the popup is
    // made.
    static bool Showing() { return LevelResultPopup::instance && Popup().object().IsActiveSelf(); }

    /// A mouse click on the middle of an object, as a player would press it.
    void ClickAt(const engine::SceneObject& target) {
        const engine::Vec3 at = engine::Camera::Main()->WorldToScreenPoint(target.transform().Position());
        // The camera counts y from the bottom and the pointer from the top. A point at camera
        // height 500 is pressed at 720 - 500 = 220.
        pointer->PointerDown(at.x, HEIGHT - at.y);
        pointer->PointerUp(at.x, HEIGHT - at.y);
        engine().RunFrames(2);
    }
    void ClickStartStop() { ClickAt(InventionStartStopButton::instance->transform().Find("Looks/F0")->object()); }
    // A missing mesh gives a text that no caller expects, so the comparison fails with a readable
    // message.
    static std::string Text(const engine::Ref<engine::TextMesh>& mesh) { return mesh ? mesh->text : "<none>"; }
    static std::string Headline() {
        return Popup().bannerText->transform().Find("Text")->object().GetComponent<engine::TextMesh>()->text;
    }
};

TEST_F(LevelResultPopupTest, IsMadeOnceAtStartAndWaitsHiddenWithoutCountingAsOpen) {
    engine().RunFrames(2);
    ASSERT_NE(LevelResultPopup::instance, nullptr);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(PopupWindow::windowsOpen, 0);
    LevelResultPopup* first = LevelResultPopup::instance;
    // A second call must leave the existing popup in place, since its static pointer is shared by
    // the whole game.
    LevelResultPopup::CreateInstance();
    engine().RunFrames(2);
    EXPECT_EQ(LevelResultPopup::instance, first) << "one popup for the whole game";
    PlayLevel(1, 1);
    EXPECT_EQ(LevelResultPopup::instance, first) << "kept across scene loads";
}

TEST_F(LevelResultPopupTest, AGoalBringsItUpAfterItsDelayWhileTheRunGoesOn) {
    PlayLevel(1, 1);
    ClickStartStop();
    GameEventManager::ThrowGoalAchivedEvent(nullptr);
    // Looks at 2.3 seconds, just before the delay of 2.5 ends. The 0.3 seconds below lead to 2.6,
    // just past it.
    engine().RunSeconds(DELAY - 0.2);
    EXPECT_TRUE(LevelResultPopup::waitingToShow);
    EXPECT_EQ(Popup().transform().LocalScale(), engine::Vec3(0)) << "not to be seen while it waits";
    // Scale 0 only hides the popup from view. The colliders must be off too, or its buttons could
    // be pressed while it waits.
    EXPECT_FALSE(Hittable(Popup().nextButton) || Hittable(Popup().replayButton) || Hittable(Popup().mapButton));
    engine().RunSeconds(0.3);
    EXPECT_FALSE(LevelResultPopup::waitingToShow);
    EXPECT_TRUE(SoundManager::Instance()->IsPlayingThisSound(SFX::triumph_fanfare));
    engine().RunSeconds(PopupWindow::SHOW_TIME + 0.5);
    ASSERT_TRUE(Showing());
    EXPECT_TRUE(InventionController::isInventionRunning) << "the popup does not stop the run";
    // As a child of the camera at a fixed local position, the popup keeps its place on screen
    // wherever the camera stands.
    EXPECT_EQ(Popup().transform().Parent(), &engine::Camera::Main()->transform());
    EXPECT_EQ(Popup().transform().LocalPosition(), LevelResultPopup::CAMERA_POSITION);
    EXPECT_EQ(PopupWindow::windowsOpen, 1);
    EXPECT_EQ(Headline(), "You did it!");
    EXPECT_EQ(Text(Popup().resultText), "Level 1 completed");
    EXPECT_EQ(Text(Popup().resultTextDropShadow), "Level 1 completed");
    const auto* unlocked =
        Popup().itemUnlockedText->transform().Find("Text")->object().GetComponent<engine::TextMesh>();
    // "You unlocked a new object" is exactly 25 characters long, so it just fits on the first line
    // and the break comes before "for".
    EXPECT_EQ(unlocked->text, "You unlocked a new object\nfor Create!") << "wrapped at 25 characters";
    EXPECT_FALSE(Popup().itemUnlockedText->IsActiveSelf());
    EXPECT_TRUE(ProgressManager::HasLevelBeenCompleted(1, 1)) << "stored as the stars begin";
    EXPECT_EQ(Popup().ShownStars(), 0);
    EXPECT_TRUE(Hittable(Popup().nextButton) && Hittable(Popup().replayButton) && Hittable(Popup().mapButton))
        << "no stars to pop: the buttons answer at once";

    // A second goal while it shows does not start it again.
    GameEventManager::ThrowGoalAchivedEvent(nullptr);
    engine().RunFrames(2);
    EXPECT_FALSE(LevelResultPopup::waitingToShow);
    EXPECT_GT(Popup().transform().LocalScale().x, 0) << "still fully shown";
}

TEST_F(LevelResultPopupTest, NextOpensTheFollowingLevelAndTheLastLevelsNextOpensTheMap) {
    PlayLevel(1, 1);
    Win();
    ClickAt(*Popup().nextButton);
    EXPECT_TRUE(Popup().WasPressed());
    EXPECT_TRUE(SoundManager::Instance()->IsPlayingThisSound(SFX::button_click));
    // The camera belongs to the scene being left. A popup still attached to it would be destroyed
    // along with it and could not serve the next level.
    EXPECT_EQ(Popup().transform().Parent(), nullptr) << "off the camera before the scene goes";
    Arrive();
    EXPECT_EQ(engine::Scenes::ActiveName(), "Level");
    EXPECT_EQ(Flow().GetLoadedLevelName(), "Level01_02");
    EXPECT_FALSE(Showing()) << "hidden by the scene load";
    EXPECT_EQ(PopupWindow::windowsOpen, 0);

    PlayLevel(1, 12); // the chapter's last level
    Win();
    ClickAt(*Popup().nextButton);
    Arrive();
    // There is no thirteenth level to open, so the next button leads back to the chapter's map.
    EXPECT_EQ(engine::Scenes::ActiveName(), "Map1");
}

TEST_F(LevelResultPopupTest, ReplayStopsTheRunAndHidesThePopupUntilTheNextGoal) {
    PlayLevel(1, 2); // the first level's tutorial locks the button between its steps
    Win();
    ClickAt(*Popup().replayButton);
    EXPECT_FALSE(InventionController::isInventionRunning) << "replay stops the run";
    engine().RunSeconds(PopupWindow::SHOW_TIME + 0.1);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(PopupWindow::windowsOpen, 0);
    EXPECT_EQ(engine::Scenes::ActiveName(), "Level") << "the level stays";
    EXPECT_TRUE(FadeMaster::FadePlanes().empty()) << "the dimming is gone";

    // The second win uses the same popup object, so the pressed state left by the first replay has
    // to be cleared when it shows again.
    Win();
    EXPECT_FALSE(Popup().WasPressed()) << "its buttons answer again";
    ClickAt(*Popup().replayButton);
    EXPECT_FALSE(InventionController::isInventionRunning);
}

TEST_F(LevelResultPopupTest, MapGoesBackToTheChaptersMapWhichShowsTheLevelWonAfterARestart) {
    PlayLevel(1, 3);
    Win();
    ClickAt(*Popup().mapButton);
    Arrive();
    EXPECT_EQ(engine::Scenes::ActiveName(), "Map1");
    EXPECT_FALSE(Showing());

    Restart();
    Open("Map1");
    ASSERT_NE(GameMap::instance, nullptr);
    // The list starts at 0, so index 2 is level 3. Level 1 is checked below to show that only the
    // level won is marked.
    const MapStage& stage = *GameMap::instance->Levels()[2];
    EXPECT_TRUE(stage.completedFlag && stage.completedFlag->IsActiveSelf());
    EXPECT_TRUE(ProgressManager::HasLevelBeenCompleted(1, 3));
    EXPECT_FALSE(ProgressManager::HasLevelBeenCompleted(1, 1));
}

TEST_F(LevelResultPopupTest, AStopDuringTheDelayCancelsItAndTheNextGoalShowsIt) {
    PlayLevel(1, 2); // the first level's tutorial locks the button between its steps
    ClickStartStop();
    GameEventManager::ThrowGoalAchivedEvent(nullptr);
    engine().RunSeconds(1);
    // The stop comes about 1 second into the delay of 2.5, and the wait below runs well past the
    // moment the popup would have come.
    ClickStartStop(); // stop
    ASSERT_FALSE(InventionController::isInventionRunning);
    engine().RunSeconds(DELAY + 1);
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(LevelResultPopup::waitingToShow);
    // The flag must be down again after the cancelled wait, otherwise it would swallow the next
    // goal, which the win at the end relies on.
    EXPECT_FALSE(LevelResultPopup::cancel);
    EXPECT_FALSE(ProgressManager::HasLevelBeenCompleted(1, 2)) << "a stopped run wins nothing";
    EXPECT_EQ(PopupWindow::windowsOpen, 0);

    Win();
    EXPECT_TRUE(ProgressManager::HasLevelBeenCompleted(1, 2));
}

TEST_F(LevelResultPopupTest, ASceneChangeDuringTheDelayCancelsIt) {
    PlayLevel(1, 1);
    ClickStartStop();
    GameEventManager::ThrowGoalAchivedEvent(nullptr);
    engine().RunSeconds(1);
    // Leaves the level with the delay still running. The waits that follow outlast it, so a popup
    // that was not cancelled would show on the map and store the win.
    Flow().GoBack();
    Arrive();
    engine().RunSeconds(DELAY);
    EXPECT_EQ(engine::Scenes::ActiveName(), "Map1");
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(LevelResultPopup::waitingToShow);
    EXPECT_FALSE(ProgressManager::HasLevelBeenCompleted(1, 1));
}

TEST_F(LevelResultPopupTest, AGoalWhileBuildingAnInventionOfOnesOwnShowsNothing) {
    Flow().GoToNewCustomLevel("1");
    Arrive();
    ASSERT_EQ(Flow().CurrentState(), GameState::NewCustomLevel);
    // No run is started here: the goal is thrown while the level is still being built, and the
    // state alone must keep the popup away.
    GameEventManager::ThrowGoalAchivedEvent(nullptr);
    engine().RunSeconds(DELAY + 1);
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(LevelResultPopup::waitingToShow);
}

TEST_F(LevelResultPopupTest, PlayingAnInventionHasNoNextButtonAndTheOtherTwoCloseUp) {
    PlayLevel(1, 1); // a story level shows the buttons at the homes the template gives
    Win();
    // The homes are read from a story level first, because the popup moves its buttons for an
    // invention and the template's places could not be read from it then.
    const engine::Vec3 next = Popup().nextButton->transform().LocalPosition();
    const engine::Vec3 replay = Popup().replayButton->transform().LocalPosition();
    const engine::Vec3 map = Popup().mapButton->transform().LocalPosition();
    ClickAt(*Popup().replayButton);
    engine().RunSeconds(1);

    Flow().GoToPlayCustomLevel("1");
    Arrive();
    ASSERT_EQ(Flow().CurrentState(), GameState::PlayCustomLevel);
    ClickStartStop();
    GameEventManager::ThrowGoalAchivedEvent(nullptr);
    engine().RunSeconds(DELAY + PopupWindow::SHOW_TIME + 1);
    ASSERT_TRUE(Showing());
    EXPECT_EQ(Text(Popup().resultText), "Level completed!");
    EXPECT_FALSE(Popup().nextButton->IsActiveSelf());
    const engine::Vec3 replayNow = Popup().replayButton->transform().LocalPosition();
    const engine::Vec3 mapNow = Popup().mapButton->transform().LocalPosition();
    // Replay lands between its old place and that of the missing next button, so "takes the place"
    // is not an exact match. The pair is centred when the two x values nearly cancel out.
    EXPECT_LT(replayNow.x, next.x) << "the replay button takes the next button's place, moved left";
    EXPECT_GT(replayNow.x, replay.x);
    EXPECT_GT(mapNow.x, map.x) << "the map button moves right";
    EXPECT_NEAR(replayNow.x, -mapNow.x, 20) << "the two sit about the middle";
    EXPECT_EQ(ProgressManager::GetChapterStarsCollected(1), 0) << "an invention's win is no story progress";

    // Back in a story level, the next button is there again.
    ClickAt(*Popup().replayButton);
    engine().RunSeconds(1);
    PlayLevel(1, 2);
    Win();
    EXPECT_TRUE(Popup().nextButton->IsActiveSelf());
    // Compared exactly: the shift made for an invention must be undone from the stored home, not
    // by moving the button back by some amount.
    EXPECT_EQ(Popup().replayButton->transform().LocalPosition(), replay);
}

TEST_F(LevelResultPopupTest, TheStarsOfTheRunPopOneByOneWithTheirSoundsAndAreStored) {
    PlayLevel(1, 3);
    ClickStartStop();
    Collect(2);
    GameEventManager::ThrowGoalAchivedEvent(nullptr);
    // Stops 0.05 seconds after the popup is fully in, when the first star has just begun and the
    // second has not. The next 0.45 seconds reach the second star.
    engine().RunSeconds(DELAY + PopupWindow::SHOW_TIME + 0.05);
    ASSERT_TRUE(Showing());
    EXPECT_TRUE(SoundManager::Instance()->IsPlayingThisSound(SFX::star_Reward1));
    EXPECT_FALSE(SoundManager::Instance()->IsPlayingThisSound(SFX::star_Reward2)) << "one at a time";
    EXPECT_GT(StarScale(0), 0);
    EXPECT_EQ(StarScale(1), 0);
    EXPECT_EQ(ProgressManager::GetStarResultForLevel(1, 3), 2) << "stored before the stars have popped";
    EXPECT_EQ(Popup().NewStars(), 2);
    EXPECT_TRUE(Hittable(Popup().nextButton)) << "no gift to wait for: the buttons answer at once";
    engine().RunSeconds(0.45);
    EXPECT_TRUE(SoundManager::Instance()->IsPlayingThisSound(SFX::star_Reward2));
    engine().RunSeconds(1.5);
    EXPECT_NEAR(StarScale(0), 1, 1e-9);
    EXPECT_NEAR(StarScale(1), 1, 1e-9);
    EXPECT_EQ(StarScale(2), 0) << "the third star was not collected";
    EXPECT_FALSE(SoundManager::Instance()->IsPlayingThisSound(SFX::star_Reward3));

    // The same two stars again: they pop, but none counts anew.
    ClickAt(*Popup().replayButton);
    engine().RunSeconds(1);
    Win(2);
    EXPECT_NEAR(StarScale(1), 1, 1e-9);
    // New stars are those beyond the level's stored best. With 2 stored, another 2 give 0 and a
    // run of 3 gives 1, as the third win below shows.
    EXPECT_EQ(Popup().NewStars(), 0);
    EXPECT_EQ(ProgressManager::GetStarResultForLevel(1, 3), 2);
    // A better run counts only its third star as new.
    ClickAt(*Popup().replayButton);
    engine().RunSeconds(1);
    Win(3);
    EXPECT_EQ(Popup().NewStars(), 1);
    EXPECT_EQ(ProgressManager::GetStarResultForLevel(1, 3), 3);

    Restart();
    Open("Map1");
    ASSERT_NE(GameMap::instance, nullptr);
    int shown = 0;
    // Adds one for each star that exists and is active. An empty entry counts as zero.
    for (const auto& star : GameMap::instance->Levels()[2]->stars) shown += star && star->IsActiveSelf();
    EXPECT_EQ(shown, 3) << "the map shows the stars after a restart";
}

TEST_F(LevelResultPopupTest, MoreStarsThanItsThreePicturesShowAndCountAsThree) {
    PlayLevel(1, 1);
    // Five are collected in the run, but what is shown and what is stored are both held at three,
    // the most a level can give.
    Win(5);
    EXPECT_EQ(Popup().ShownStars(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(StarScale(i), 1, 1e-9) << i;
    EXPECT_EQ(ProgressManager::GetStarResultForLevel(1, 1), 3);
}

TEST_F(LevelResultPopupTest, NextAfterAChaptersLastWinLeadsToTheMapWhichCelebratesTheChapter) {
    for (int level = 1; level <= 2; ++level) {
        PlayLevel(2, level);
        Win(1);
    }
    PlayLevel(2, 3);
    Win(2);
    // The last win alone does not report the chapter. That happens on arriving at its map, which
    // is why the check is repeated after the click.
    EXPECT_FALSE(ProgressManager::IsChapterReportedComplete(2));
    ClickAt(*Popup().nextButton);
    Arrive();
    EXPECT_EQ(engine::Scenes::ActiveName(), "Map2");
    EXPECT_TRUE(ProgressManager::IsChapterReportedComplete(2)) << "the map celebrates the chapter";
    int collected = 0, possible = 0;
    ProgressManager::GetChapterStarsCollectedStatistics(2, collected, possible);
    // The three levels gave 1 + 1 + 2 = 4 stars, out of 3 levels times 3 stars = 9.
    EXPECT_EQ(collected, 4);
    EXPECT_EQ(possible, 9);
}

TEST_F(LevelResultPopupTest, ALongHeadlineIsShrunkToTheBannerTheSameEveryTime) {
    MenuStripConfig::Instance().UpdateGlobalLanguageSetting(Language::Swedish);
    PlayLevel(1, 2); // the first level's tutorial locks the button between its steps
    // Runs twice to catch a scale that builds up. Shrinking the already shrunk banner would give
    // 121/225, about 0.54, instead of 11/15, about 0.73.
    for (int time = 0; time < 2; ++time) {
        Win();
        ASSERT_EQ(Headline(), "Du klarade det!");
        // The banner holds 11 characters at full size and "Du klarade det!" has 15, so x and y
        // shrink to 11/15. "You did it!" has exactly 11 and goes back to scale 1 at the end.
        EXPECT_NEAR(Popup().bannerText->transform().LocalScale().x, 11.0 / 15.0, 1e-9) << time;
        EXPECT_NEAR(Popup().bannerText->transform().LocalScale().y, 11.0 / 15.0, 1e-9) << time;
        EXPECT_EQ(Popup().bannerText->transform().LocalScale().z, 1);
        ClickAt(*Popup().replayButton);
        engine().RunSeconds(1);
    }
    MenuStripConfig::Instance().UpdateGlobalLanguageSetting(Language::English);
    Win();
    EXPECT_EQ(Popup().bannerText->transform().LocalScale(), engine::Vec3(1)) << "\"You did it!\" fits";
}

// The chapter's star meter in the result, and the gift it fills toward.
class ResultStarMeterTest : public LevelResultPopupTest {
protected:
    /// Chapter 1 gives the ball at 10 stars, the plank at 20, then two more; 15 levels hold 45.
    static constexpr const char* GIFTS = R"(mapDatas:
  - {name: Map1, id: 1, levelCount: 15, cogwright: HeroWind, chapterReward: BgNursery,
     levelsContainingGift: [3, 6, 9], giftsAtEvery10Stars: [BathingBall, PlatformHorizontalLong, Balloon, Bag]}
)";
    void SetUp() override {
        LevelResultPopupTest::SetUp();
        // The base set-up must have run first, as it provides the assets. The restart at the end
        // makes the game begin again with the files written here.
        assets.Write("MapDatabase.yaml", GIFTS);
        for (int level = 13; level <= 15; ++level)
            assets.Write(fmt::format("Scenes/{}.txt", MapDatabase::LevelName(1, level)), "[BG]:BgHills:[BG]");
        Restart();
    }
    /// Wins levels 1, 2, ... with three stars each, and the next with the rest, until `stars`.
    static void HaveStars(int stars) {
        // Fills levels in order: 8 stars become 3, 3 and 2 on levels 1 to 3, so level 4 is still
        // unplayed. The qualified name picks the base fixture's Win, which the playing one in the
        // derived class hides.
        for (int level = 1; stars > 0; ++level, stars -= 3) MenuSceneTest::Win(1, level, std::min(3, stars));
    }
    static std::string MeterLabel() {
        return Popup().staroMeterText->transform().Find("Text")->object().GetComponent<engine::TextMesh>()->text;
    }
    // Looks at the parents too, so the meter also counts as hidden whenever the whole popup is.
    static bool MeterShown() { return Popup().staroMeter->IsActiveInHierarchy(); }
    static bool ItemTextShown() { return Popup().itemUnlockedText->IsActiveSelf(); }
    /// A tap anywhere, here on the dimmed sky at the top left.
    void TapAnywhere() {
        // Far from the buttons, since a tap there must open the gift without pressing one of them.
        pointer->PointerDown(60, 60);
        pointer->PointerUp(60, 60);
        engine().RunFrames(2);
    }
};

TEST_F(ResultStarMeterTest, ThreeNewStarsFromEightFillTheMeterAndTheGiftWaitsForATapThenItCountsOnToTwenty) {
    HaveStars(8);
    PlayLevel(1, 4);
    ClickStartStop();
    Collect(3);
    GameEventManager::ThrowGoalAchivedEvent(nullptr);
    // Read 0.05 seconds before the popup is fully in, so the meter still shows the count from
    // before this win, 8 of 10.
    engine().RunSeconds(DELAY + PopupWindow::SHOW_TIME - 0.05);
    ASSERT_TRUE(MeterShown());
    EXPECT_EQ(MeterLabel(), "8/10");
    EXPECT_NEAR(Popup().staroMeterSlider->Value(), 0.8, 1e-6);
    EXPECT_TRUE(Popup().gift->IsActiveSelf());
    EXPECT_EQ(Popup().giftObject, "BathingBall");
    // From the read above this is 0.55 seconds on, half a second after the popup is in: one star
    // has counted and the next has not.
    engine().RunSeconds(0.1 + 0.2 + 0.2 + 0.05);
    EXPECT_EQ(MeterLabel(), "9/10") << "the first new star moves the meter";
    EXPECT_FALSE(Hittable(Popup().replayButton)) << "the buttons wait for the gift";

    engine().RunSeconds(3);
    // The count stops at the gift although a third star is left. That star is held back until the
    // gift has been taken.
    EXPECT_EQ(MeterLabel(), "10/10");
    EXPECT_TRUE(Popup().IsShowingGift()) << "the box pulses, waiting";
    EXPECT_FALSE(StorageControl::IsItemUnlocked("BathingBall")) << "given only at the tap";
    EXPECT_FALSE(Hittable(Popup().nextButton));

    TapAnywhere();
    EXPECT_TRUE(StorageControl::IsItemUnlocked("BathingBall"));
    EXPECT_TRUE(SoundManager::Instance()->IsPlayingThisSound(SFX::cannon_shot));
    engine().RunSeconds(5);
    EXPECT_FALSE(Popup().IsShowingGift());
    EXPECT_FALSE(Popup().gift->IsActiveSelf()) << "the box is put away";
    EXPECT_TRUE(ItemTextShown());
    EXPECT_TRUE(Hittable(Popup().nextButton) && Hittable(Popup().replayButton) && Hittable(Popup().mapButton));
    EXPECT_EQ(MeterLabel(), "11/20") << "the third star counts toward the next gift";
    // The bar measures the way from the last gift to the next, while the label shows totals: (11 -
    // 10) / (20 - 10) = 0.1, not 11/20.
    EXPECT_NEAR(Popup().staroMeterSlider->Value(), 0.1, 1e-6);
    EXPECT_EQ(ProgressManager::GetChapterStarsCollected(1), 11);
    EXPECT_EQ(engine::SceneObject::Find("FakeInventionMenu(Clone)"), nullptr) << "the mock tray is gone";

    // Shown again, the popup starts from the stored count and the text is hidden until the next gift.
    ClickAt(*Popup().replayButton);
    engine().RunSeconds(1);
    Win(3);
    EXPECT_EQ(MeterLabel(), "11/20") << "the same three stars again are not new";
    EXPECT_FALSE(ItemTextShown());
    // The popup already holds the next gift, the one at 20 stars, since the first was given in the
    // earlier win.
    EXPECT_EQ(Popup().giftObject, "PlatformHorizontalLong");
}

TEST_F(ResultStarMeterTest, TheLastGiftHidesTheMeterAndAfterItNothingMoves) {
    // 37 stars fill levels 1 to 12 and put one on level 13, so level 15 adds three new ones: 37 +
    // 3 = 40, the mark of the fourth and last gift.
    HaveStars(37);
    PlayLevel(1, 15);
    ClickStartStop();
    Collect(3);
    GameEventManager::ThrowGoalAchivedEvent(nullptr);
    engine().RunSeconds(DELAY + PopupWindow::SHOW_TIME + 3);
    EXPECT_EQ(Popup().giftObject, "Bag");
    EXPECT_TRUE(Popup().IsShowingGift());
    TapAnywhere();
    engine().RunSeconds(5);
    EXPECT_FALSE(MeterShown()) << "no gift is left to count toward";
    EXPECT_TRUE(StorageControl::IsItemUnlocked("Bag"));
    EXPECT_TRUE(Hittable(Popup().nextButton));

    ClickAt(*Popup().replayButton);
    engine().RunSeconds(1);
    // A repeat win brings no new stars and no gift remains, so neither the meter nor the box may
    // come back with the reused popup.
    Win(3);
    EXPECT_FALSE(MeterShown());
    EXPECT_FALSE(Popup().gift->IsActiveSelf());
}

TEST_F(ResultStarMeterTest, OutsideStoryLevelsThereIsNoMeterAndNoGift) {
    // Nine stars are one short of the first gift. If the three collected in the invention counted,
    // the ball would be unlocked, so the last check would notice.
    HaveStars(9);
    Flow().GoToPlayCustomLevel("1");
    Arrive();
    Win(3);
    EXPECT_FALSE(MeterShown());
    EXPECT_FALSE(Popup().gift->IsActiveSelf());
    EXPECT_TRUE(Hittable(Popup().replayButton));
    EXPECT_FALSE(StorageControl::IsItemUnlocked("BathingBall"));
}

TEST_F(ResultStarMeterTest, AGiftEarnedBeforeTheGameClosedIsUnlockedAtTheNextStart) {
    HaveStars(21); // the stars of two gifts, stored, but the game closed during the show
    // Confirms that storing stars does not unlock anything by itself, so the unlocks seen after
    // the restart come from the start of the game.
    ASSERT_FALSE(StorageControl::IsItemUnlocked("BathingBall"));
    Restart();
    engine().RunFrames(2);
    // With 21 stars the marks at 10 and 20 are both passed, so one start has to hand out two gifts
    // and stop before the third.
    EXPECT_TRUE(StorageControl::IsItemUnlocked("BathingBall"));
    EXPECT_TRUE(StorageControl::IsItemUnlocked("PlatformHorizontalLong"));
    EXPECT_FALSE(StorageControl::IsItemUnlocked("Balloon")) << "30 stars are not reached";
}

} // namespace
} // namespace game::testing
