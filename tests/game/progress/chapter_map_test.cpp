// A chapter map in the real scene: its grid of level stages, their stars, flags, pulse and tutorial
// sign, the star meter, and the celebration after the chapter's last level.
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/heroes/hero.h"
#include "game/invention/invention_part.h"
#include "game/progress/game_map.h"
#include "game/progress/happy_hero.h"
#include "game/progress/map_stage.h"
#include "game/progress/map_staro_meter.h"
#include "game/progress/star_meter_slider.h"
#include "menu_scene_fixture.h"

#include <map>

namespace game::testing {
namespace {

// Compares what the stages, the star meter and the celebration show with the progress stored
// beforehand. Where a test needs wins, it records them with Win and calls OpenMap afterwards, so
// the expectations read a map opened on top of those results. The helpers go through
// GameMap::instance or a lookup by name at each call, and so follow the map opened last.
class ChapterMapTest : public MenuSceneTest {
protected:
    // The id check makes sure that the instance belongs to the map just asked for and not to one
    // opened earlier in the test. An ASSERT that fails here leaves this helper, while the calling
    // test runs on.
    void OpenMap(int chapter) {
        Open("Map" + std::to_string(chapter));
        ASSERT_NE(GameMap::instance, nullptr);
        ASSERT_EQ(GameMap::GetMapID(), chapter);
    }
    // Levels count from 1 and the vector from 0, so level 1 is Levels()[0]. The index is not
    // checked: a map must be open and the level must lie between 1 and the number of its levels.
    MapStage& Stage(int level) { return *GameMap::instance->Levels()[level - 1]; }
    // The reference is tested before the object is asked, so an empty one counts as not shown.
    static bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->IsActiveSelf(); }
    int StarsShown(int level) {
        int shown = 0;
        // A bool adds 0 or 1. The sum says how many stars are lit, not which ones.
        for (const auto& star : Stage(level).stars) shown += Shown(star);
        return shown;
    }
    // The lookup result is used at once, here and in Text, so both need an open map that holds the
    // named object with that component.
    MapStaroMeter& Meter() { return *engine::SceneObject::Find("StarMeter")->GetComponent<MapStaroMeter>(); }
    static std::string Text(const char* path) {
        return engine::SceneObject::Find(path)->GetComponent<engine::TextMesh>()->text;
    }
};

TEST_F(ChapterMapTest, TwelveLevelsMakeRowsOfFiveFiveAndTwoUnderTheChaptersTitle) {
    OpenMap(1);
    ASSERT_EQ(GameMap::instance->Levels().size(), 12u);
    std::map<double, int> rows;
    for (int level = 1; level <= 12; ++level) {
        // The key is the exact y, so stages share a row here only if their heights are equal to
        // the last bit.
        ++rows[Stage(level).transform().Position().y];
        EXPECT_EQ(Stage(level).object().Name(), "MapStage" + std::to_string(level));
    }
    ASSERT_EQ(rows.size(), 3u);
    // The map sorts by y, so rbegin is the row with the greatest y and begin the one with the
    // smallest: 12 levels give 5, 5 and 2 from the greatest down.
    EXPECT_EQ(rows.rbegin()->second, 5);
    EXPECT_EQ(std::next(rows.rbegin())->second, 5);
    EXPECT_EQ(rows.begin()->second, 2);
    // With five to a row, levels 1 and 5 are the two ends of the first row and level 3 is its
    // middle, hence mirrored x values and an x of 0.
    EXPECT_DOUBLE_EQ(Stage(1).transform().Position().x, -Stage(5).transform().Position().x) << "rows are centred";
    EXPECT_DOUBLE_EQ(Stage(3).transform().Position().x, 0);
    EXPECT_EQ(Text("/ChapterTitle/Text"), "The Fields");

    OpenMap(2);
    EXPECT_EQ(GameMap::instance->Levels().size(), 3u);
    EXPECT_EQ(Text("/ChapterTitle/Text"), "The Nursery");
}

TEST_F(ChapterMapTest, AFirstVisitPulsesLevelOneWhichAloneCarriesTheTutorialSign) {
    OpenMap(1);
    engine().RunFrame(); // the removed signs are gone at the end of a frame
    EXPECT_TRUE(Stage(1).IsPulsing());
    EXPECT_EQ(Stage(1).tutorialSign->transform().Find("Text")->object().GetComponent<engine::TextMesh>()->text,
              "Tutorial");
    for (int level = 2; level <= 12; ++level) {
        EXPECT_FALSE(Stage(level).IsPulsing()) << level;
        EXPECT_FALSE(Stage(level).tutorialSign) << level;
        EXPECT_FALSE(Shown(Stage(level).completedFlag)) << level;
        EXPECT_EQ(StarsShown(level), 0) << level;
    }
    OpenMap(2);
    EXPECT_FALSE(Stage(1).tutorialSign) << "only the first chapter has a tutorial";
}

TEST_F(ChapterMapTest, StagesShowTheirBestStarsAndTheFirstLevelWithoutStarsPulses) {
    Win(1, 1, 3);
    Win(1, 2, 0); // won with no stars: completed, and the next to pulse
    Win(1, 3, 1);
    // A second, better win of level 3: the stage has to show 2 stars, neither the earlier 1 nor
    // the sum of 3.
    Win(1, 3, 2);
    Win(1, 4, 1);
    OpenMap(1);
    struct Case {
        int level, stars;
        bool flag, pulsing;
    };
    // Levels 2 and 5 both have no stars, but the pulse goes to the lower one. Level 2 still
    // carries its flag, because the flag stands for a win and not for stars.
    for (const Case& c : {Case{1, 3, true, false}, Case{2, 0, true, true}, Case{3, 2, true, false},
                          Case{4, 1, true, false}, Case{5, 0, false, false}}) {
        EXPECT_EQ(StarsShown(c.level), c.stars) << c.level;
        EXPECT_EQ(Shown(Stage(c.level).completedFlag), c.flag) << c.level;
        EXPECT_EQ(Stage(c.level).IsPulsing(), c.pulsing) << c.level;
    }
    EXPECT_FALSE(Stage(1).isLocked()) << "every level is open";
    EXPECT_FALSE(Shown(Stage(1).padLock));
    EXPECT_FALSE(Shown(Stage(1).giftIcon));
}

TEST_F(ChapterMapTest, AStageCanWearItsChaptersOwnBackgroundGreyedAndDeaf) {
    OpenMap(1);
    // The argument decides the tint: true halves the colour channels of level 2's background,
    // false leaves level 3's white.
    Stage(2).LoadDefaultBackground(true);
    Stage(3).LoadDefaultBackground(false);
    engine::Transform* greyed = Stage(2).transform().Find("BgHills(Clone)");
    ASSERT_NE(greyed, nullptr);
    EXPECT_EQ(greyed->LocalScale(), MapStage::BACKGROUND_ICON_SCALE);
    // Removals take effect at the end of a frame, so one frame runs before the colliders are
    // looked for.
    engine().RunFrame();
    EXPECT_TRUE(greyed->object().GetComponentsInChildren<engine::Collider>(true).empty()) << "taps reach the stage";
    for (const auto* sprite : greyed->object().GetComponentsInChildren<engine::SpriteRenderer>(true))
        EXPECT_EQ(sprite->color, engine::Color(0.5f, 0.5f, 0.5f, 1));
    for (const auto* sprite :
         Stage(3).transform().Find("BgHills(Clone)")->object().GetComponentsInChildren<engine::SpriteRenderer>(true))
        EXPECT_EQ(sprite->color, engine::Color::White());
}

TEST_F(ChapterMapTest, TheStarMeterFillsAndHidesTheMarkersOfGiftsGiven) {
    for (int level = 1; level <= 7; ++level) Win(1, level, 3);
    // Seven levels with 3 stars and one with 2 make 21 + 2 = 23, out of 12 * 3 = 36.
    Win(1, 8, 2); // 23 stars
    OpenMap(1);
    EXPECT_EQ(Text("/StarMeter/Count/Text"), "23/36");
    EXPECT_FLOAT_EQ(Meter().starometerSlider->Value(), 23);
    std::vector<bool> markers;
    for (const auto& gift : Meter().gifts) markers.push_back(Shown(gift));
    // At one gift for 10 stars, 23 stars have passed the marks at 10 and 20, so two markers are
    // hidden and two remain.
    EXPECT_EQ(markers, (std::vector<bool>{false, false, true, true}));

    // More gifts given than the meter has markers: the last marker is the last one hidden.
    for (int level = 8; level <= 12; ++level) Win(1, level, 3);
    OpenMap(1);
    // 36 stars have earned three gifts, one more than the two markers left here, so SetupMeter
    // must stop at the end of the list.
    Meter().gifts.resize(2);
    Meter().SetupMeter();
    EXPECT_EQ(Text("/StarMeter/Count/Text"), "36/36");
    // The slider's range is 45 and not the 36 of the label, so with all stars won the bar stands
    // at 0.8.
    EXPECT_FLOAT_EQ(Meter().starometerSlider->Fraction(), 36.0f / 45.0f);
}

TEST_F(ChapterMapTest, TheChapterCompleteCelebrationRunsOnceAfterTheLastWin) {
    for (int level = 1; level <= 2; ++level) Win(2, level, 1);
    OpenMap(2);
    engine().RunSeconds(4);
    EXPECT_FALSE(ProgressManager::IsChapterReportedComplete(2)) << "a level is still open";

    // A win without stars is enough: the chapter is complete once its three levels are won.
    Win(2, 3, 0);
    OpenMap(2);
    EXPECT_TRUE(GameMap::instance->IsRoutineRunning("ChapterCompleteRoutine"));
    for (int level = 1; level <= 3; ++level)
        EXPECT_FALSE(Stage(level).IsPulsing()) << "a complete chapter pulses nothing";
    // The report is already made two frames in, while the celebration has yet to play out, and not
    // at its end.
    engine().RunFrames(2);
    EXPECT_TRUE(ProgressManager::IsChapterReportedComplete(2));
    // The chapter's hero cheers as a plain figure: nothing of it is a part, a body or a power any more.
    const HappyHero* cheering = nullptr;
    // The figure is found by its component, as its place in the scene is not known here.
    for (engine::Component* component : engine().world().AllComponents())
        if (auto* happy = dynamic_cast<HappyHero*>(component)) cheering = happy;
    ASSERT_NE(cheering, nullptr);
    EXPECT_EQ(engine::SceneObject::WithoutCloneSuffix(cheering->object().Name()), "HeroJump");
    EXPECT_TRUE(cheering->GetComponentsInChildren<engine::Rigidbody>(true).empty());
    EXPECT_TRUE(cheering->GetComponentsInChildren<InventionPart>(true).empty());
    EXPECT_TRUE(cheering->GetComponentsInChildren<Hero>(true).empty());
    // The cheer and the hero's exit in full, with 0.2 s to spare for the routine to end.
    engine().RunSeconds(GameMap::CHEER_TIME + GameMap::HERO_LEAVE_TIME + 0.2);
    EXPECT_FALSE(GameMap::instance->IsRoutineRunning("ChapterCompleteRoutine"));

    // The report has to outlast a restart, since it is what keeps the celebration from starting
    // again.
    Restart();
    OpenMap(2);
    EXPECT_FALSE(GameMap::instance->IsRoutineRunning("ChapterCompleteRoutine")) << "never twice";
}

} // namespace
} // namespace game::testing
