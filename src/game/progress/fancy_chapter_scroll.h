#pragma once
/// The chapter carousel: a row of boxes (box 0 the player's own inventions, box k chapter k) that the
/// player drags sideways. On release it glides to the box nearest to where the fling would stop. The box
/// at the centre is drawn at full size and the others shrink with their distance from it.
///
/// Positions are the boxes' local x; the centre of the carousel is x = 0. Distances are world units of
/// the menu camera (768 to the screen's height).

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/routine.h"
#include "game/app/touch_handler.h"

#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class FancyChapterScroll : public TouchHandler {
public:
    /// The carousel of the loaded chapter selection, or null.
    static FancyChapterScroll* instance;

    /// How long a new chapter takes to slide into focus, in seconds.
    static constexpr double NEW_CHAPTER_SLIDE_TIME = 2.5;
    /// A step of the finger smaller than this (world units) keeps the last clear one for the glide.
    static constexpr float CLEAR_STEP = 0.1f;
    /// A glide predicts where the fling stops after this many seconds at its release speed.
    static constexpr double FLING_PREDICTION_TIME = 0.25;
    /// The longest glide, in seconds.
    static constexpr double MAX_GLIDE_TIME = 1;
    // With a mouse (the desktop edition), resting the pointer near a side scrolls by MOUSE_EDGE_SPEED
    // world units a frame, and a wheel notch by MOUSE_WHEEL_STEP. The edges are fractions of the screen's
    // width; the band is the fraction of its height, from the bottom, where the boxes are.
    static constexpr double MOUSE_EDGE = 0.05337;
    static constexpr double MOUSE_BAND_BOTTOM = 0.1737;
    static constexpr double MOUSE_BAND_TOP = 0.8263;
    static constexpr float MOUSE_EDGE_SPEED = 10;
    static constexpr float MOUSE_WHEEL_STEP = 90;

    void Describe(engine::Fields& fields) override;

    /// First call only: keeps every box, shows them at full size, then focuses the box the player
    /// comes back to (box 1 on a fresh start).
    void Init();
    /// Lays the boxes out so that box `index` sits at the centre and shrinks the others. Coming back
    /// from map k focuses box k, and from the own inventions box 0; otherwise `index` stays.
    int FocusOnChapter(int index, std::string_view previousLevel = {});
    /// Slides a chapter that has not been presented yet into focus and celebrates it.
    void PresentNewChapter();
    /// A new chapter is being presented: touches are ignored until it has been announced.
    static bool IsBusy() { return instance && instance->isBusy; }

    /// Moves every box by `scrollSpeed`, kept within the bounds, and rescales them by their distance
    /// from the centre.
    void Scroll();
    /// The part of `distance` that keeps the first and the last box from passing the centre.
    float GetDistanceWithinBounds(float distance) const;
    /// The distance that brings to the centre the box nearest to the centre after `stoppingDistance`.
    float GetScrollLength(float stoppingDistance) const;
    /// Shows `box` at full size and every other box at `smallScale`.
    void OnClickedBox(engine::Transform& box);

    // The easing functions of (time or x, start value, change, duration or length).
    static float EaseInOutQuad(float x, float b, float c, float d);
    static float EaseOutCubic(float t, float b, float c, float d);
    static float EaseOutExponential(float t, float b, float c, float d);
    static float EaseOutQuad(float t, float b, float c, float d);
    static float EaseInOutSine(float t, float b, float c, float d);

    const std::vector<engine::Ref<engine::SceneObject>>& Boxes() const { return boxes; }
    int ChapterInFocusOnStart() const { return chapterInFocusOnStart; }

    float largeSpace = 350;
    float scrollLimit = 50;
    float smallScale = 0.75f;
    int chapterToIntroduce = -1;
    float scrollSpeed = 0;
    float lastScrollSpeed = 0;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
    void OnMovedTouch(const GenericTouch& touch, int fingerId) override;
    void OnEndedTouch(const GenericTouch& touch, int fingerId) override;
    void OnCanceledTouch(const GenericTouch& touch, int fingerId) override;

private:
    static bool IsSteamEdition();
    void SortOutUsedBoxes();
    /// Sets each box's scale by its distance from the centre.
    void Rescale();
    void Release(int fingerId);
    engine::Routine ScrollToNextFocus();
    engine::Routine PresentNewChapterRoutine(int index);
    static engine::Vec3 WorldPoint(const GenericTouch& touch);

    std::vector<engine::Ref<engine::SceneObject>> boxes;
    std::vector<engine::Ref<engine::SceneObject>> allBoxes;
    bool pressed = false;
    bool scrollingAllowed = false;
    int finger = -1;
    engine::Vec3 lastPos{0};
    engine::Vec3 pressStartPos{0};
    bool isBusy = false;
    bool inited = false;
    int chapterInFocusOnStart = 0;
};

} // namespace game
