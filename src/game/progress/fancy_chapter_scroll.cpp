/*
 * Keeps the chapter boxes in a row along x and moves the whole row, the box at x = 0 being the one
 * in focus. Init drops empty entries and lays the row out around the chapter the player comes
 * from. A drag, the glide after it, and the mouse set scrollSpeed, a distance for one frame, and
 * call Scroll, which limits it, shifts the boxes and resizes them. scrollingAllowed turns true
 * once a drag is long enough and keeps the glide alive until a new touch clears it. While a new
 * chapter is presented, isBusy holds off touches and mouse, and the routine shifts the boxes
 * itself.
 */
#include "game/progress/fancy_chapter_scroll.h"

#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/animation/tweens.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/base_components_settings.h"
#include "game/app/fade_screen.h"
#include "game/app/scene_transition_manager.h"
#include "game/app/sound_manager.h"
#include "game/progress/chapter_reward_text.h"
#include "game/progress/progress_manager.h"
#include "game/screens/fade_master.h"
#include "game/screens/menu_strip.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace game {

using engine::Ref;
using engine::SceneObject;
using engine::Vec3;

FancyChapterScroll* FancyChapterScroll::instance = nullptr;

namespace {

/// Where the big star burst of a new chapter goes: in front of the boxes.
constexpr Vec3 NEW_CHAPTER_BURST_POSITION{0, 0, -10};
/// The new box waits this far behind everything while it slides in, out of sight.
constexpr double OUT_OF_SIGHT_Z = 5000;
/// How long the new box takes to grow in, and how long its headline stays, in seconds.
constexpr double NEW_CHAPTER_GROW_TIME = 0.5;
/// How long the bright sparkles stay on a new chapter's box before only the subtle ones remain.
constexpr double NEW_CHAPTER_SPARKLE_TIME = 5;
/// Seconds "New chapter!" stays over the new box once it is fully shown.
constexpr float NEW_CHAPTER_HEADLINE_TIME = 4;

// Taken from the collider's own size, without the box's scale, so shrinking a box doesn't change
// the spacing. A box without a collider counts as 0 wide.
double BoxWidth(const SceneObject& box) {
    const auto* collider = box.GetComponent<engine::BoxCollider>();
    return collider ? collider->size.x : 0;
}

} // namespace

void FancyChapterScroll::Describe(engine::Fields& fields) {
    fields("boxes", boxes)("largeSpace", largeSpace)("scrollLimit", scrollLimit)("smallScale", smallScale)(
        "chapterToIntroduce", chapterToIntroduce);
}

void FancyChapterScroll::Awake() {
    instance = this;
    // Comes before Init, which asks this manager for the previous level.
    SceneTransitionManager::ComeAlive();
}

void FancyChapterScroll::Start() {
    TouchHandler::Start();
    Init();
}

void FancyChapterScroll::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void FancyChapterScroll::Init() {
    // A second pass would lay the row out afresh and lose the place the player has scrolled to.
    if (inited) return;
    allBoxes = boxes;
    SortOutUsedBoxes();
    chapterInFocusOnStart = FocusOnChapter(1, SceneTransitionManager::Instance().GetPreviousLevelName());
    inited = true;
}

void FancyChapterScroll::SortOutUsedBoxes() {
    std::vector<Ref<SceneObject>> used;
    for (const Ref<SceneObject>& box : allBoxes) {
        // Dropping an empty entry moves the later boxes down by one, and chapter numbers are used
        // as indices into the shortened list.
        if (!box) continue;
        box->SetActive(true);
        // FocusOnChapter multiplies the scale it finds, so each box has to start from 1.
        box->transform().SetLocalScale(Vec3(1));
        used.push_back(box);
    }
    boxes = std::move(used);
}

int FancyChapterScroll::FocusOnChapter(int index, std::string_view previousLevel) {
    bool fromOwnInventions = false;
    if (previousLevel.starts_with("Map")) {
        const std::string_view number = previousLevel.substr(3);
        int chapter = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), chapter);
        // The rest of the name must be a number to its last character: "Map3" gives 3, while "Map"
        // or "Map3b" keep the index passed in.
        if (error == std::errc() && end == number.data() + number.size()) index = chapter;
    } else if (previousLevel == "MyLevels") {
        index = 0;
        fromOwnInventions = true;
    }
    if (boxes.empty()) return index;
    index = std::clamp(index, 0, int(boxes.size()) - 1);

    // The row starts left of the middle by the widths before the focus. With boxes 100 wide and
    // index 2, the centre starts at -200 and the boxes land at -200, -100 and 0.
    double centre = 0;
    if (!fromOwnInventions)
        for (int i = 0; i < index; ++i) centre -= BoxWidth(*boxes[i]);
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (i > 0) centre += BoxWidth(*boxes[i - 1]) / 2 + BoxWidth(*boxes[i]) / 2;
        boxes[i]->transform().SetLocalPosition({centre, 0, 0});
        if (int(i) != index)
            boxes[i]->transform().SetLocalScale(boxes[i]->transform().LocalScale() * double(smallScale));
    }
    return index;
}

// Limits a shift so that the row stops with an end box at x = 0. With the first box at -200, a
// shift of 250 becomes 200; with the last at 300, -400 becomes -300. The boxes must be in order
// from left to right.
float FancyChapterScroll::GetDistanceWithinBounds(float distance) const {
    if (boxes.empty()) return 0;
    const float first = float(boxes.front()->transform().LocalPosition().x);
    const float last = float(boxes.back()->transform().LocalPosition().x);
    if (first + distance >= 0) return -first;
    if (last + distance <= 0) return -last;
    return distance;
}

// Finds the box that would be nearest the middle after the given shift, and returns the shift that
// brings it exactly there. With boxes at -100, 0 and 100 and a shift of -70, the last is nearest,
// 30 away, so the result is -100. On a tie the earlier box wins.
float FancyChapterScroll::GetScrollLength(float stoppingDistance) const {
    const SceneObject* nearest = nullptr;
    double best = 0;
    for (const Ref<SceneObject>& box : boxes) {
        const double distance = std::abs(box->transform().LocalPosition().x + stoppingDistance);
        if (!nearest || distance < best) {
            nearest = box.Get();
            best = distance;
        }
    }
    return nearest ? -float(nearest->transform().LocalPosition().x) : 0;
}

void FancyChapterScroll::Scroll() {
    // The limited value is stored back, so scrollSpeed is 0 once the row rests against its end.
    scrollSpeed = GetDistanceWithinBounds(scrollSpeed);
    for (const Ref<SceneObject>& box : boxes)
        box->transform().SetLocalPosition(box->transform().LocalPosition() + Vec3(scrollSpeed, 0, 0));
    Rescale();
}

void FancyChapterScroll::Rescale() {
    for (const Ref<SceneObject>& box : boxes) {
        const float x = float(std::abs(box->transform().LocalPosition().x));
        // Full size at the middle, falling to smallScale at largeSpace and beyond. With smallScale
        // 0.6 and largeSpace 200, a box at 50 gets 0.95 and one at 100 gets 0.8.
        const float scale = x < largeSpace ? EaseInOutQuad(x, 1, smallScale - 1, largeSpace) : smallScale;
        box->transform().SetLocalScale(Vec3(scale));
    }
}

// Sets sizes only and moves nothing, so they last until the next Rescale works them out from the
// positions again.
void FancyChapterScroll::OnClickedBox(engine::Transform& box) {
    for (const Ref<SceneObject>& each : boxes)
        each->transform().SetLocalScale(Vec3(&each->transform() == &box ? 1.0 : double(smallScale)));
}

// ---- easing

float FancyChapterScroll::EaseInOutQuad(float x, float b, float c, float d) {
    // t runs from 0 to 2, and the two parabolas meet at 1, where both give b + c / 2.
    const float t = x / (d / 2);
    if (t < 1) return b + c / 2 * t * t;
    return b - c / 2 * ((t - 1) * (t - 3) - 1);
}

// Fast first, then slowing: halfway through the time, 7/8 of c is covered, and at t = d the result
// is exactly b + c, which lets the glide end on its target.
float FancyChapterScroll::EaseOutCubic(float t, float b, float c, float d) {
    const float u = t / d - 1;
    return c * (u * u * u + 1) + b;
}

// At t = d this has covered 1 - 2^-10 of c, about 99.9 %, so it stops just short of b + c.
float FancyChapterScroll::EaseOutExponential(float t, float b, float c, float d) {
    return c * (1 - std::pow(2.0f, -10 * t / d)) + b;
}

float FancyChapterScroll::EaseOutQuad(float t, float b, float c, float d) {
    const float u = t / d;
    return -c * u * (u - 2) + b;
}

float FancyChapterScroll::EaseInOutSine(float t, float b, float c, float d) {
    return -c / 2 * (std::cos(std::numbers::pi_v<float> * t / d) - 1) + b;
}

// ---- touches

Vec3 FancyChapterScroll::WorldPoint(const GenericTouch& touch) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return touch.position;
    return camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
}

void FancyChapterScroll::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    // A dim over the carousel (the side menu, a popup, the crowning) keeps it still beneath.
    if (isBusy || FadeScreen::FadePlaneIsActive() || FadeMaster::FadePlaneIsActive() || pressed) return;
    // Later events count only for this finger; a second one is ignored until the first is
    // released.
    finger = fingerId;
    pressed = true;
    scrollingAllowed = false; // also ends a glide that is under way
    pressStartPos = lastPos = WorldPoint(touch);
}

void FancyChapterScroll::OnMovedTouch(const GenericTouch& touch, int fingerId) {
    if (fingerId != finger || !pressed || FadeScreen::FadePlaneIsActive()) return;
    const Vec3 point = WorldPoint(touch);
    const float x = float(point.x);
    if (scrollingAllowed) {
        scrollSpeed = x - float(lastPos.x);
        // A finger often slows down just before it lifts, so the last clear movement is kept for
        // the glide to fall back on.
        if (std::abs(scrollSpeed) > CLEAR_STEP) lastScrollSpeed = scrollSpeed;
        Scroll();
    } else if (std::abs(float(pressStartPos.x) - x) >= scrollLimit) {
        // The finger's own direction, so that a flick released at once glides the way it went.
        lastScrollSpeed = x - float(pressStartPos.x);
        scrollingAllowed = true;
    }
    // Also updated by the move that passes the limit, so scrolling starts from there and the row
    // doesn't jump by the distance already dragged.
    lastPos = point;
}

void FancyChapterScroll::OnEndedTouch(const GenericTouch&, int fingerId) { Release(fingerId); }
void FancyChapterScroll::OnCanceledTouch(const GenericTouch&, int fingerId) { Release(fingerId); }

void FancyChapterScroll::Release(int fingerId) {
    if (fingerId != finger || !pressed) return;
    // A touch that never passed scrollLimit starts no glide. scrollingAllowed stays true after the
    // release because the glide's loop runs on it.
    if (scrollingAllowed) StartRoutine("ScrollToNextFocus", ScrollToNextFocus());
    pressed = false;
}

engine::Routine FancyChapterScroll::ScrollToNextFocus() {
    if (std::abs(scrollSpeed) < CLEAR_STEP) scrollSpeed = lastScrollSpeed;
    // Turns the distance of one frame into a speed per second: 8 units in a frame of 0.02 s make
    // 400.
    double speed = scrollSpeed / engine::Time::SmoothDelta();
    const float distance = GetScrollLength(float(speed * FLING_PREDICTION_TIME));
    if (std::abs(distance) <= 1) co_return;
    // The nearest box may lie against the fling, so the speed takes the sign of the distance,
    // which also keeps the time below positive.
    speed = std::copysign(std::abs(speed), double(distance));
    // Reckons with half the starting speed as the average: 300 units at 400 per second take 1.5 s,
    // unless MAX_GLIDE_TIME is shorter. A speed of zero would divide by zero, so it gets the
    // maximum.
    double time = speed != 0 ? std::min(double(distance) / (speed * 0.5), MAX_GLIDE_TIME) : MAX_GLIDE_TIME;
    // Keeps the average at largeSpace units per second or more: with largeSpace 200, 100 units
    // planned over 1 s are done in 0.5 s.
    if (std::abs(distance / time) < largeSpace) time = std::abs(distance) / largeSpace;

    double elapsed = 0;
    float previous = 0;
    while (scrollingAllowed) {
        // p is the whole way covered so far, and the row moves by its growth since the last frame.
        // Holding elapsed at time makes the steps add up to exactly distance.
        const float p = EaseOutCubic(float(std::min(elapsed, time)), 0, distance, float(time));
        scrollSpeed = p - previous;
        previous = p;
        Scroll();
        if (elapsed > time) co_return;
        elapsed += engine::Time::SmoothDelta();
        co_await engine::NextFrame();
    }
}

// ---- a new chapter

bool FancyChapterScroll::IsSteamEdition() {
    return BaseComponentsSettings::appSuffix == BaseComponentsSettings::AppSuffix::STEAM;
}

void FancyChapterScroll::Update() {
    // A held button means a drag, which the touch handlers deal with, so edge and wheel scrolling
    // pause.
    if (!IsSteamEdition() || isBusy || engine::Input::MouseButton(0)) return;
    if (MenuStrip::instance && !MenuStrip::instance->IsClosedOrClosing()) return;
    const engine::Vec2 mouse = engine::Input::MousePosition();
    const engine::Vec2 screen = engine::RenderSystem::ScreenSize();
    const bool besideTheBoxes = mouse.y > screen.y * MOUSE_BAND_BOTTOM && mouse.y < screen.y * MOUSE_BAND_TOP;
    const bool left = mouse.x<screen.x * MOUSE_EDGE, right = mouse.x> screen.x * (1 - MOUSE_EDGE);
    if (left || right) {
        // At a side edge but above or below the band nothing scrolls, not even by the wheel.
        if (!besideTheBoxes) return;
        // A positive step moves the row right and so brings in the boxes on the left.
        scrollSpeed = left ? MOUSE_EDGE_SPEED : -MOUSE_EDGE_SPEED;
        Scroll();
    } else if (const double wheel = engine::Input::Wheel().y; wheel != 0) {
        // Only the wheel's direction counts, not how far it turned.
        scrollSpeed = wheel < 0 ? -MOUSE_WHEEL_STEP : MOUSE_WHEEL_STEP;
        Scroll();
    }
}

void FancyChapterScroll::PresentNewChapter() {
    if (IsSteamEdition()) return;
    if (chapterToIntroduce <= 0 || ProgressManager::HaveIntroducedNewChapter(chapterToIntroduce)) return;
    if (chapterToIntroduce >= int(boxes.size())) return;
    // Set before the routine starts, so no touch can move the row in between.
    isBusy = true;
    StartRoutine("PresentNewChapterRoutine", PresentNewChapterRoutine(chapterToIntroduce));
}

engine::Routine FancyChapterScroll::PresentNewChapterRoutine(int index) {
    Ref<SceneObject> newBox = boxes[index];
    const Vec3 start = newBox->transform().LocalPosition();
    newBox->transform().SetLocalPosition({start.x, start.y, OUT_OF_SIGHT_Z});
    // The way that brings the new box to where the starting chapter stands: from 300 to 0 the
    // whole row moves by -300.
    const float distance = float(boxes[chapterInFocusOnStart]->transform().LocalPosition().x - start.x);

    double elapsed = 0;
    float previous = 0;
    while (elapsed < NEW_CHAPTER_SLIDE_TIME) {
        co_await engine::NextFrame();
        // Held at the full slide time, so the last step ends exactly on distance.
        elapsed = std::min(elapsed + engine::Time::SmoothDelta(), NEW_CHAPTER_SLIDE_TIME);
        const float p = EaseInOutSine(float(elapsed), 0, distance, float(NEW_CHAPTER_SLIDE_TIME));
        for (const Ref<SceneObject>& box : boxes)
            box->transform().SetLocalPosition(box->transform().LocalPosition() + Vec3(p - previous, 0, 0));
        previous = p;
        Rescale();
    }

    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("cannon_shot");
    Ref<SceneObject> burst = engine::Templates::Instantiate("Effects/MenuStarBurstBig", NEW_CHAPTER_BURST_POSITION,
                                                            engine::Quat(1, 0, 0, 0));
    const Vec3 position = newBox->transform().LocalPosition();
    newBox->transform().SetLocalPosition({position.x, position.y, 0});
    // Read after the last Rescale and before the box is set to zero, as it is the size to grow
    // back to.
    const Vec3 scale = newBox->transform().LocalScale();
    newBox->transform().SetLocalScale(Vec3(0));
    engine::Tweens::Scale(newBox->transform(), scale, NEW_CHAPTER_GROW_TIME).SetEase(engine::Ease::OutBack);
    co_await engine::Seconds(NEW_CHAPTER_GROW_TIME);

    Ref<SceneObject> sparkles = engine::Templates::Instantiate("Effects/ChapterSparkles", &newBox->transform());
    engine::Templates::Instantiate("Effects/ChapterSparklesSubtle", &newBox->transform());
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("sparkle_tingeling");
    // Hung under the box so that it travels along when the player scrolls, which is possible again
    // shortly after.
    if (SceneObject* headline = ChapterRewardText::Show(RewardType::Chapter, NEW_CHAPTER_HEADLINE_TIME))
        headline->transform().SetParent(&newBox->transform());
    // Reported only once the box is shown, so a presentation cut short before this comes again.
    ProgressManager::ReportNewChapterIntroduced(chapterToIntroduce);
    isBusy = false;
    co_await engine::Seconds(NEW_CHAPTER_SPARKLE_TIME);

    // The subtle sparkles were not kept in a variable because they stay on the box.
    SceneObject::Destroy(sparkles.Get());
    SceneObject::Destroy(burst.Get());
}

REGISTER_COMPONENT(FancyChapterScroll);

} // namespace game
