#pragma once
/// A chapter's map: the root object "Map" + chapter id of each map scene. It builds one level button per
/// level of the chapter, five to a row, shows each level's thumbnail, completed flag and best stars,
/// pulses the first level without stars, and writes the chapter's title on "ChapterTitle".
///
/// The first visit after every level of the chapter was won celebrates, once per chapter: the chapter's
/// hero cheers in front of the map.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/progress/reward_type.h"

#include <string>
#include <vector>

namespace game {

class MapStage;

class GameMap : public engine::Component {
public:
    /// The level buttons' template.
    static constexpr std::string_view STAGE_TEMPLATE = "GameMenu/MapStage";
    static constexpr int STAGES_PER_ROW = 5;
    /// Gaps between the stages, in world units of the menu camera.
    static constexpr double STAGE_GAP_X = 3;
    static constexpr double STAGE_GAP_Y = 15;
    /// The centre height of the first row.
    static constexpr double FIRST_ROW_Y = 140;
    /// Where the cheering hero stands and how large, and how long it cheers, in seconds.
    static constexpr engine::Vec3 HERO_POSITION{0, -50, -10};
    static constexpr engine::Vec3 HERO_SCALE{100, 100, 1};
    static constexpr double CHEER_TIME = 3;
    /// The dimming of the map while the hero cheers: how dark, how long it takes to come and go (s), how
    /// far behind the hero it lies (world units) and its sorting order (under everything that is drawn).
    static constexpr float DIM_ALPHA = 0.75f;
    static constexpr float DIM_TIME = 0.5f;
    static constexpr double DIM_BEHIND_HERO = 1;
    static constexpr int DIM_SORTING_ORDER = 0;
    /// Seconds "Chapter complete!" stays once it is fully shown.
    static constexpr float CHAPTER_COMPLETE_HEADLINE_TIME = 2.5f;
    static constexpr double HERO_LEAVE_TIME = 0.5;
    static constexpr std::string_view FAKE_TRAY_TEMPLATE = "GUI/FakeInventionMenuWithLogo";

    void Describe(engine::Fields& fields) override;

    /// The map of the loaded scene, or null.
    static GameMap* instance;
    /// The chapter of the map now loaded; 0 when there is none.
    static int GetMapID() { return instance ? instance->id : 0; }
    int GetMapId() const { return id; }

    void SetChapterTitle();
    void LoadLevelButtons();
    void GridLayoutLevels();
    const std::vector<engine::Ref<MapStage>>& Levels() const { return levels; }
    /// The chapter's title in the current language; "" for an id that is no chapter.
    static std::string ChapterTitle(int chapterId);

    engine::Vec3 chapterRewardPosition{0, 0, -20};

    /// The show of the chapter's reward: the big gift box grows and pulses until a press, opens, and the
    /// reward's icon flies into a mock parts tray; then the reward and its extra parts are unlocked and
    /// the chapter is reported complete. Nothing in play starts it.
    engine::Routine RewardRoutine();
    /// The reward's icon "PartIcons/" + the chapter's reward, standing over the box.
    engine::SceneObject* LoadChapterReward();
    /// The mock parts tray that the reward flies into.
    static engine::SceneObject* LoadFakeInventionMenu(RewardType rewardType);
    void UnlockExtraItems() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine ChapterCompleteRoutine(bool report);
    /// The main camera's world z, 0 without one.
    static double CameraZ();

    std::vector<engine::Ref<MapStage>> levels;
    engine::Ref<engine::SceneObject> chapterReward;
    int id = 0;
};

} // namespace game
