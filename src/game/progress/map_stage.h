#pragma once
/// One level button of a chapter map: the level's thumbnail in a wooden frame, the best stars, the
/// completed flag, and for the very first level the tutorial sign. A tap starts the level.
///
/// The pictures are children of the template "GameMenu/MapStage"; the frame is the child "Frame".

#include "engine/core/object.h"
#include "engine/scene/routine.h"
#include "game/app/touch_handler.h"

#include <vector>

namespace engine {
class SceneObject;
class SpriteRenderer;
} // namespace engine

namespace game {

class GameMap;

class MapStage : public TouchHandler {
public:
    /// A level not yet completed shows its thumbnail dimmed to this grey.
    static constexpr float NOT_COMPLETED_GREY = 0.75f;
    /// A locked stage's frame is darkened by this factor.
    static constexpr float LOCKED_FRAME_SHADE = 0.7f;
    /// The pulse of the level to play next: its size, its length and the rest after it, in seconds.
    static constexpr double PULSE_AMOUNT = 0.12;
    static constexpr double PULSE_TIME = 1;
    static constexpr double PULSE_REST = 1.5;
    /// A background icon on a stage: its place and its size there, and the grey of a greyed one.
    static constexpr engine::Vec3 BACKGROUND_ICON_POSITION{0, 8, 0};
    static constexpr engine::Vec3 BACKGROUND_ICON_SCALE{140, 140, 1};
    static constexpr float BACKGROUND_GREY = 0.5f;

    void Describe(engine::Fields& fields) override;

    void Init(GameMap* map, int stageId);
    /// A locked stage takes no touches and shows a darkened frame with no picture.
    void LockStage(bool locked);
    /// Shows the level's thumbnail ("ChapterThumbnails/" + level name) in the image plane.
    void LoadTexture();
    void SetShowGiftIcon();
    void ShowAsCompleted(bool completed);
    /// Shows the level's best stars and returns them.
    int SetStars();
    /// Labels the tutorial sign, or removes it.
    void ShowTutorialSign(bool show);
    /// Pulses this stage until the scene ends.
    void MarkAsCurrent();
    /// Puts the icon of its chapter's own background on the stage (chapters 1 to 6; nothing for others),
    /// without its collider, greyed with `greyOut`.
    void LoadDefaultBackground(bool greyOut);

    bool isLocked() const { return locked; }
    int GetStageId() const { return stageId; }
    bool IsPulsing() const { return IsRoutineRunning("PulseRoutine"); }

    bool unlocksNewItem = false;
    std::vector<engine::Ref<engine::SceneObject>> stars;
    engine::Ref<engine::SceneObject> giftIcon;
    engine::Ref<engine::SceneObject> questionMark;
    engine::Ref<engine::SceneObject> padLock;
    engine::Ref<engine::SceneObject> imagePlane;
    engine::Ref<engine::SceneObject> tutorialSign;
    engine::Ref<engine::SceneObject> completedFlag;

protected:
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;

private:
    engine::Routine PulseRoutine();

    engine::Ref<engine::SpriteRenderer> iconFrameRenderer;
    bool locked = false;
    int stageId = 0;
    engine::Ref<GameMap> map;
};

} // namespace game
