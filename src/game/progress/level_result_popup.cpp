/*
 * Shows the result of a won level in one popup that is created once, kept across scenes and hidden
 * between uses. Show prepares the texts, stars, meter and buttons, optionally waits, and grows the
 * popup in; the end of that tween starts the star sequence. The star sequence records the progress
 * and moves the chapter's star meter for each new star, and a full meter plays the gift show
 * before the next star appears. The buttons stay dead until no gift can be interrupted. Start must
 * have remembered the original layout before the first show, since each show begins by restoring
 * it.
 */
#include "game/progress/level_result_popup.h"

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/utf8.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/analytics.h"
#include "game/app/scene_transition_manager.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/editor/invention_start_stop_button.h"
#include "game/invention/invention_controller.h"
#include "game/invention/storage_control.h"
#include "game/online/steam_user_local_user_info.h"
#include "game/parts/goals/star_controll.h"
#include "game/progress/map_database.h"
#include "game/progress/progress_manager.h"
#include "game/progress/star_meter_slider.h"
#include "game/screens/fade_master.h"
#include "game/screens/fade_master_fade_plane.h"
#include "game/screens/line_breaks.h"
#include "game/screens/localizations.h"
#include "game/screens/menu_strip_config.h"

#include <algorithm>
#include <vector>

namespace game {

REGISTER_COMPONENT(LevelResultPopup);

using engine::SceneObject;
using engine::Vec3;

namespace {

// The star pop: grow in, then a springy punch.
constexpr double STAR_GROW_TIME = 0.4;                   // s
constexpr Vec3 STAR_PUNCH{0.4, 0.4, 0};                  // added to the scale at the punch's peak
constexpr double STAR_PUNCH_TIME = 0.5;                  // s
constexpr int STAR_PUNCH_VIBRATO = 10;                   // swings
constexpr double STAR_PUNCH_ELASTICITY = 1;              // the swings reach as far back as forward
constexpr double STAR_BURST_DELAY = 0.2;                 // s after a star starts to grow, when it is nearly full
constexpr double STAR_BURST_TOWARD_CAMERA = 0.3;         // world units in front of the star, so it bursts over it
constexpr double STAR_METER_STEP = 0.2;                  // s the chapter's star meter moves for each new star
constexpr double REPEATED_STAR_PAUSE = 0.21;             // s between stars that had been won before
constexpr Vec3 STAR_BOUNCE{0.5, 0.5, 0};                 // a star's bounce when the meter asks for one
constexpr double STAR_BOUNCE_TIME = 0.75;                // s
constexpr Vec3 BUTTON_PRESSED_SCALE_FACTOR{1.1, 1.1, 1}; // a pressed button stays a little bigger
// Outside story levels there is no next level: the other two buttons close up around the middle, each
// this far (in popup units, a little under a screen point each) from the place of the button it takes.
constexpr double CLOSE_UP_OFFSET = 95;
// A headline longer than this many characters is shrunk to fit the banner (Japanese glyphs are wider).
constexpr size_t BANNER_MAX_LENGTH = 11;
constexpr size_t BANNER_MAX_LENGTH_JAPANESE = 6;
// The item-unlocked text breaks into lines of at most this many characters.
constexpr size_t ITEM_UNLOCKED_LINE = 25;
constexpr size_t ITEM_UNLOCKED_LINE_JAPANESE = 13;
// Three star pictures, so no more than three are shown, whatever an invention holds.
constexpr int MAX_STARS = 3;

// ---- the gift's show
constexpr const char* FAKE_TRAY_TEMPLATE = "GUI/FakeInventionMenu";
constexpr const char* GIFT_BURST_TEMPLATE = "Effects/PresentExplotionParticles";
constexpr const char* GIFT_SPARKLE_TEMPLATE = "Effects/SparcleParticles";
constexpr const char* PART_ICONS = "PartIcons/";
constexpr double GIFT_GROW = 1.5;          // the box grows by this in x and y as it comes forward
constexpr double GIFT_WAIT_BEFORE = 0.25;  // s after its sound, before the box moves
constexpr double GIFT_COME_FORWARD = 0.5;  // s
constexpr float GIFT_DIM_IN_FRONT = 5.99f; // the box's dimming, in front of the camera: over the board
constexpr double GIFT_OPEN_PAUSE = 0.3;    // s between the burst and the part
constexpr double GIFT_SHOW_PART = 1;       // s the part is shown over the open box
constexpr double GIFT_TRAY_IN = 0.5;       // s the mock tray takes to rise
// The tray's own rise of 0.5 s is part of this, so it rests for 0.6 s before the part sets off.
constexpr double GIFT_TRAY_PAUSE = 1.1;    // s from the tray's rising to the part's flight
constexpr double GIFT_TO_TRAY = 0.5;       // s the part's flight into the tray
constexpr double GIFT_TRAY_OUT = 1;        // s the tray takes to sink away
constexpr double GIFT_END_PAUSE = 0.5;     // s before the show is cleared away
constexpr Vec3 GIFT_PULSE{1, 1, 0};        // the waiting box's pulse, relative to its scale
constexpr double GIFT_PULSE_TIME = 0.8;    // s of one pulse
// Longer than the pulse itself, which leaves the box still for 0.4 s between two pulses.
constexpr double GIFT_PULSE_PERIOD = 1.2;  // s from one pulse to the next
// The won part over the box, in the popup's units (part art is about a unit across, so this is about
// that many screen points), just in front of the box; its punch is relative to that size.
constexpr Vec3 GIFT_ICON_POSITION{0, 0, -0.06};
constexpr double GIFT_ICON_SIZE = 120;
constexpr double GIFT_ICON_PUNCH = 0.35;   // of the icon's size
constexpr double GIFT_ICON_PUNCH_TIME = 1; // s
constexpr double GIFT_ICON_SHRINK = 0.4;   // its size in the tray, of its size over the box
// Where the part lands: the middle of the tray's row, 4.5 units in front of the camera.
constexpr double GIFT_TRAY_VIEWPORT_X = 0.5, GIFT_TRAY_VIEWPORT_Y = 0.06, GIFT_TRAY_DEPTH = 4.5;
constexpr double SPARKLE_DEPTH = 4.5; // units in front of the camera
// The mock tray hangs 5 units in front of the camera at a scale that makes one of its units a screen
// point there, and rises this far (in its units, screen points) from below the screen.
constexpr Vec3 FAKE_TRAY_POSITION{0, 0, 5};
constexpr double FAKE_TRAY_RISE = 140;
constexpr double LAYOUT_ASPECT = 1.77778;    // the layout's 16:9, kept on very wide screens
constexpr double SCREEN_HEIGHT_POINTS = 720; // the logical screen's height
// The item-unlocked text fades in: its letters and its shadow, in alpha per second.
constexpr float ITEM_TEXT_FADE_IN = 3, ITEM_SHADOW_FADE_IN = 1.2f;

const char* const STAR_SOUNDS[MAX_STARS] = {SFX::star_Reward1, SFX::star_Reward2, SFX::star_Reward3};

void Play(const char* sound) {
    if (SoundManager* manager = SoundManager::Instance()) manager->PlaySound(sound);
}

/// From a star toward the camera that looks at it, `STAR_BURST_TOWARD_CAMERA` long.
Vec3 TowardTheView() {
    // Without a camera the view is taken to run along +z. A camera looking that way gives (0, 0,
    // -0.3), a small step back toward the viewer.
    const engine::Camera* camera = engine::Camera::Main();
    const Vec3 forward = camera ? camera->transform().Forward() : Vec3(0, 0, 1);
    return -forward * STAR_BURST_TOWARD_CAMERA;
}

bool IsJapanese() { return MenuStripConfig::Instance().LanguageUsed() == Language::Japanese; }

/// Breaks a text at spaces so that no line passes `limit` characters (a longer word stands alone).
std::string WrapAtWords(const std::string& text, size_t limit) {
    // Lengths are counted in characters, not bytes, so accented letters count once. With a limit
    // of 25, "You got a new part for your box" reaches 22 after "for"; "your" would make 26, so
    // the result is "You got a new part for" and "your box" on the next line.
    std::string wrapped;
    size_t lineLength = 0;
    for (const std::string_view word : engine::utf8::Words(text)) {
        const size_t length = engine::utf8::Length(word);
        if (lineLength + length > limit) {
            // The check keeps an overlong first word from putting an empty line at the top.
            if (!wrapped.empty()) wrapped += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped += word;
        lineLength += length;
    }
    return wrapped;
}

void SetTexts(SceneObject* root, const std::string& text) {
    // Lets callers pass a reference that the template left unset.
    if (!root) return;
    for (engine::TextMesh* mesh : root->GetComponentsInChildren<engine::TextMesh>(true)) mesh->text = text;
}

} // namespace

void LevelResultPopup::Describe(engine::Fields& fields) {
    fields("nextButton", nextButton)("replayButton", replayButton)("mapButton", mapButton)("bannerText", bannerText)(
        "resultText", resultText)("resultTextDropShadow", resultTextDropShadow)("stars", stars)("itemUnlockedText",
                                                                                                itemUnlockedText)(
        "staroMeter", staroMeter)("staroMeterSlider", staroMeterSlider)("staroMeterText", staroMeterText)("gift", gift);
}

// ---- the one popup

void LevelResultPopup::CreateInstance() {
    // The pointer is set in Start, not here. Until the new object's Start has run, Show finds no
    // popup and does nothing.
    if (instance) return;
    SceneObject* made = engine::Templates::Instantiate(TEMPLATE);
    if (!made || !made->GetComponent<LevelResultPopup>()) engine::Log::Error("{} has no LevelResultPopup", TEMPLATE);
}

void LevelResultPopup::Awake() {
    // Shown many times, it counts itself open only while it shows.
    windowIsOpenOnStart = false;
}

void LevelResultPopup::Start() {
    PopupWindow::Start();
    instance = this;
    // The popup outlives the scene it was made in, so the next level finds it through the same
    // pointer.
    engine::Scenes::Keep(object());
    engine::Scenes::Loaded().Subscribe(this, &LevelResultPopup::OnSceneLoaded);
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true))
        renderer->sortingOrder = INVENTION_SORTING_ORDER;
    // Positions and scales are remembered now, while they are still the template's. Later code
    // moves, enlarges and shrinks these objects, and ArrangeButtons returns to these values.
    if (nextButton) {
        nextButtonOrgPos = nextButton->transform().LocalPosition();
        nextButtonOrgScale = nextButton->transform().LocalScale();
    }
    if (replayButton) {
        replayButtonOrgPos = replayButton->transform().LocalPosition();
        replayButtonOrgScale = replayButton->transform().LocalScale();
    }
    if (mapButton) {
        mapButtonOrgPos = mapButton->transform().LocalPosition();
        mapButtonOrgScale = mapButton->transform().LocalScale();
    }
    if (bannerText) bannerOrgScale = bannerText->transform().LocalScale();
    if (gift) {
        giftOrgScale = gift->transform().LocalScale();
        giftOrgPos = gift->transform().LocalPosition();
        // The gift holds both pictures, closed and open. Each show starts with the closed one and
        // swaps them when the box bursts.
        if (engine::Transform* open = gift->transform().Find("PresentOpenGraphics")) openGift = &open->object();
        if (engine::Transform* closed = gift->transform().Find("PresentGraphics")) closedGift = &closed->object();
    }
    if (itemUnlockedText && itemUnlockedText->transform().ChildCount() > 0)
        if (auto* shadow = itemUnlockedText->transform().Child(0).object().GetComponent<engine::TextMesh>())
            orgShadowColor = shadow->color;
    // The size the popup grows to on each show. It must be read before the first show, which sets
    // the scale to zero.
    orgScale = transform().LocalScale();
    UnlockGiftsAlreadyEarned();
    // Set last: enabling during the setup is not counted as an open window. The line below then
    // disables the popup, and since it was not counted, the count of open windows is not lowered
    // either.
    _ready = true;
    object().SetActive(false);
}

void LevelResultPopup::OnEnable() {
    pressed = false;
    // The flag ties each increase of the shared count to one decrease, so repeated enabling or
    // disabling cannot make the count drift.
    if (_ready && !_countedOpen) {
        ++windowsOpen;
        _countedOpen = true;
    }
}

void LevelResultPopup::OnDisable() {
    if (_countedOpen) --windowsOpen;
    _countedOpen = false;
}

void LevelResultPopup::OnDestroy() {
    engine::Log::Info("!!!!!!!!!!_________RESULT POPUP WAS DESTROYED______________!!!!!!!!!!!!");
    // Gives back the popup's share of the open-window count if it is destroyed while showing. If
    // it was disabled before, the flag makes this call change nothing.
    OnDisable();
    PopupWindow::OnDestroy();
    if (instance == this) instance = nullptr;
    // Both flags are shared by the class and outlive the object. If the popup died while waiting,
    // a leftover waitingToShow would make Show ignore later wins.
    cancel = false;
    waitingToShow = false;
}

// Since the popup survives scene changes, it has to be hidden when a new scene arrives, or the old
// result would still be on display there.
void LevelResultPopup::OnSceneLoaded(const std::string&) { object().SetActive(false); }

void LevelResultPopup::UnparentInstance() {
    if (!instance) return;
    engine::Log::Info("RESULT POPUP: Unparent Instance");
    // While showing, the popup is a child of the camera and would be destroyed with it when the
    // scene goes. It is detached first, then kept again as an object of its own.
    instance->transform().SetParent(nullptr);
    engine::Scenes::Keep(instance->object());
}

// ---- showing

void LevelResultPopup::Show(float delay) {
    LevelResultPopup* popup = instance;
    // Further calls are dropped while the popup is visible or waiting, so one win cannot start two
    // shows or be reported twice.
    if (!popup || popup->object().IsActiveSelf() || waitingToShow) return;
    SceneTransitionManager& flow = SceneTransitionManager::Instance();
    const float seconds = static_cast<float>(engine::Time::Now() - flow.sceneStartTime);
    const float stars = static_cast<float>(StarControll::GetCompletedStars());
    // Asked before ShowStars records the result. Later the level would count as completed even on
    // the first win, and every win would look like a replay.
    if (ProgressManager::IsLevelCompleted(flow.GetLoadedLevelName()))
        ANALYTICS::CompletedLevelReplayed(seconds, stars);
    else
        ANALYTICS::CompletedLevelFirstTime(seconds, stars);
    SteamUserLocalUserInfo::SteamFinishedFriendLevelAchievement();
    popup->GetReadyToShowLevelResult();
    // A delay of zero or less skips the waiting routine altogether.
    if (delay > 0)
        popup->StartRoutine("WaitAndShow", popup->WaitAndShow(delay));
    else
        popup->ShowLevelResults();
}

void LevelResultPopup::CancelShow() {
    // Works only during the delay before the popup appears. It merely raises a flag; WaitAndShow
    // sees it, clears it and hides the popup. A popup that is already growing in is not affected.
    if (!instance || !waitingToShow) return;
    engine::Log::Info("RESULT POPUP: Cancel Show");
    cancel = true;
}

void LevelResultPopup::GetReadyToShowLevelResult() {
    object().SetActive(true);
    if (engine::Camera* camera = engine::Camera::Main()) transform().SetParent(&camera->transform());
    // Set after the parent, because the position is relative to the camera.
    transform().SetLocalPosition(CAMERA_POSITION);
    SetLocalizedBannerText();
    SetLocalizedItemUnlockedText();
    if (SceneTransitionManager::Instance().CurrentState() == GameState::Level)
        SetLocalizedLevelResultText();
    else
        SetLocalizedLevelResultTextForCustomLevel();
    for (size_t i = 0; i < stars.size(); ++i) {
        // A star sequence left from an earlier show is stopped before its star is set to zero;
        // otherwise it would go on scaling the star.
        if (i < starSequences.size() && starSequences[i]) starSequences[i]->Kill();
        if (stars[i]) stars[i]->transform().SetLocalScale({0, 0, 1});
    }
    SetupGiftAndStarSlider();
    ArrangeButtons();
    // Runs after ArrangeButtons, and the buttons stay dead through the growing-in. ShowStars or
    // GiveGift brings them back to life.
    EnableButtons(false);
}

engine::Routine LevelResultPopup::WaitAndShow(float delay) {
    waitingToShow = true;
    // The object has to be active for the routine to run, so it is made invisible by its scale
    // instead of being switched off.
    transform().SetLocalScale(Vec3(0));
    double elapsed = 0;
    while (elapsed < delay && !cancel) {
        co_await engine::NextFrame();
        elapsed += engine::Time::Delta();
        // A scene change under way takes the level away: the result would show over the wrong screen.
        if (SceneTransitionManager::Instance().IsTransitioning()) cancel = true;
    }
    if (!cancel) {
        // Cleared before the popup appears, so from here on CancelShow has no effect.
        waitingToShow = false;
        ShowLevelResults();
        co_return;
    }
    // Both flags are reset on the cancelled path too; a cancel left standing would end the next
    // wait at once.
    waitingToShow = false;
    cancel = false;
    object().SetActive(false);
}

void LevelResultPopup::ShowLevelResults() {
    transform().SetLocalScale({0, 0, 1});
    Play(SFX::triumph_fanfare);
    FadeMaster::Fade(0, DIM_ALPHA, SHOW_TIME, transform(), nullptr, INVENTION_SORTING_ORDER);
    // The callback runs after the tween, when the popup may have been destroyed or hidden. In that
    // case no stars are shown, and the progress that ShowStars would record is not recorded.
    engine::Ref<LevelResultPopup> self(this);
    engine::Tweens::Scale(transform(), orgScale, SHOW_TIME).SetEase(engine::Ease::OutBack).OnComplete([self] {
        if (self && self->object().IsActiveInHierarchy()) self->StartRoutine("ShowStars", self->ShowStars());
    });
}

engine::Routine LevelResultPopup::ShowStars() {
    // An invention may hold more stars than the three pictures: those beyond are not shown nor counted.
    showNrofStars = std::clamp(StarControll::GetCompletedStars(), 0, MAX_STARS);
    SceneTransitionManager& flow = SceneTransitionManager::Instance();
    // The level's result is stored here, before the first star is seen, so leaving during the
    // sequence does not lose it. The return value is the number of stars gained over the earlier
    // best.
    nrofNewStars = ProgressManager::ReportLevelProgress(flow.currentChapterId, flow.currentLevelId, showNrofStars,
                                                        flow.GetLoadedLevelName());
    // The buttons come alive at once unless this result will fill the meter; in that case GiveGift
    // enables them at its end. The check needs nrofNewStars, so it must follow the report above.
    if (CanInterruptStarsRoutine()) EnableButtons(true);
    // The stars won before are shown first. With 3 stars now and 1 earlier, nrofNewStars is 2 and
    // skip is 1: the first star is a repeat, and the second and third move the meter.
    int skip = showNrofStars - nrofNewStars;
    for (int i = 0; i < showNrofStars && i < int(stars.size()); ++i) {
        SceneObject* star = stars[size_t(i)].Get();
        if (!star) continue;
        Play(STAR_SOUNDS[i]);
        engine::Sequence& sequence = engine::Tweens::NewSequence(*star);
        sequence.Append(
            engine::Tweens::Scale(star->transform(), Vec3(1), STAR_GROW_TIME).SetEase(engine::Ease::InCubic));
        sequence.Append(engine::Tweens::PunchScale(star->transform(), STAR_PUNCH, STAR_PUNCH_TIME, STAR_PUNCH_VIBRATO,
                                                   STAR_PUNCH_ELASTICITY));
        // Remembered so that the next show can stop it.
        starSequences[size_t(i)] = &sequence;
        co_await engine::Seconds(STAR_BURST_DELAY);
        // Runs as a routine of its own, because the burst lasts longer than the step to the next
        // star and must not hold it up.
        StartRoutine("ShowStarBurst", ShowStarBurst(star->transform().Position() + TowardTheView()));
        // A new star takes 0.2 + 0.2 = 0.4 s and a repeated one 0.2 + 0.21 = 0.41 s, so the rhythm
        // stays nearly even. The awaited meter step also includes the gift show, during which the
        // remaining stars wait.
        if (skip == 0 && addNewStarsToStaroMeter) {
            co_await IncreaseStaroMeter(float(STAR_METER_STEP));
        } else {
            --skip;
            co_await engine::Seconds(REPEATED_STAR_PAUSE);
        }
        const Vec3 position = star->transform().Position();
        const Vec3 scale = star->transform().LocalScale();
        engine::Log::Info("{} ({}, {}, {}) scale ({}, {}, {})", star->Name(), position.x, position.y, position.z,
                          scale.x, scale.y, scale.z);
    }
}

engine::Routine LevelResultPopup::ShowStarBurst(Vec3 position) {
    SceneObject* burst = engine::Templates::Instantiate(STAR_BURST_TEMPLATE, position, engine::Quat(1, 0, 0, 0));
    if (!burst) co_return;
    engine::Ref<SceneObject> made(burst);
    for (engine::Renderer* renderer : burst->GetComponentsInChildren<engine::Renderer>(true))
        renderer->sortingOrder = STAR_BURST_SORTING_ORDER;
    co_await engine::Seconds(STAR_BURST_TIME);
    // The burst may have gone with its scene during the wait, hence the test through the Ref.
    if (made) SceneObject::Destroy(made.Get());
}

void LevelResultPopup::BounceStar(int index) {
    // Callers may pass any index at any time: a hidden popup, an index out of range or an unset
    // star is ignored.
    if (!object().IsActiveInHierarchy() || index < 0 || index >= int(stars.size()) || !stars[size_t(index)]) return;
    engine::Tweens::PunchScale(stars[size_t(index)]->transform(), STAR_BOUNCE, STAR_BOUNCE_TIME);
}

// ---- the star meter and its gift

void LevelResultPopup::UnlockGiftsAlreadyEarned() {
    const MapDatabase* catalogue = MapDatabase::Instance();
    if (!catalogue) return;
    for (const MapData& chapter : catalogue->GetAllMapData()) {
        // ShowStars stores the stars before GiveGift unlocks the part. A game left between the two
        // has the stars but not the gift, and this pass at the popup's start makes up for it.
        const int collected = ProgressManager::GetChapterStarsCollected(chapter.id);
        for (size_t k = 0; k < chapter.giftsAtEvery10Stars.size(); ++k) {
            // Gift k is due at step * (k + 1) stars. With a step of 10 and 23 stars collected, the
            // gifts for 10 and 20 are unlocked and the one for 30 is not.
            const int threshold = MapDatabase::StarsNeedeForGift() * int(k + 1);
            const std::string& part = chapter.giftsAtEvery10Stars[k];
            if (collected < threshold || part.empty() || StorageControl::IsItemUnlocked(part)) continue;
            engine::Log::Info("Unlocking {}, earned with {} stars of chapter {}", part, threshold, chapter.id);
            StorageControl::UnlockItem(part);
        }
    }
}

int LevelResultPopup::GetStaroMeterMaxValue() const {
    const int step = MapDatabase::StarsNeedeForGift();
    // The next multiple of the step above the current value, by whole-number division. With a step
    // of 10, 7 gives 10, 10 gives 20 and 23 gives 30, so a value on a threshold already aims at
    // the following one.
    return step + step * (currentStaroMeterValue / step);
}

bool LevelResultPopup::CanInterruptStarsRoutine() const {
    if (!addNewStarsToStaroMeter) return true;
    const int step = MapDatabase::StarsNeedeForGift();
    // Compares how many full steps lie behind the player before and after the new stars. With a
    // step of 10 and 8 stars, one new star stays within the step and gives true; two reach 10, a
    // gift is due, and the answer is false. The meter value must still be the one from before the
    // new stars.
    return currentStaroMeterValue / step >= (currentStaroMeterValue + nrofNewStars) / step;
}

void LevelResultPopup::SetupGiftAndStarSlider() {
    // Everything starts switched off, so the meter stays hidden outside story levels and in a
    // chapter where the last gift has been reached.
    addNewStarsToStaroMeter = false;
    _showingGift = false; // a show cut short by a hidden popup is over
    giftObject.clear();
    int chapter = 0, level = 0;
    const MapDatabase* catalogue = MapDatabase::Instance();
    int stars = 0;
    if (catalogue && SceneTransitionManager::Instance().GetCurrentLevelAndMapIDs(chapter, level)) {
        const int last = catalogue->GetNrofStarsNeededForLastGift(chapter);
        stars = ProgressManager::GetChapterStarsCollected(chapter);
        if (stars < last) {
            // The count from before this win, because ShowStars records the new stars later. The
            // sequence then adds them one by one.
            currentStaroMeterValue = stars;
            currentStaroMeterMaxValue = GetStaroMeterMaxValue();
            addNewStarsToStaroMeter = true;
            // True if another gift follows the one being filled. With a step of 10 and the last
            // gift at 30, 17 stars leave 13 and the meter starts over after 20; 20 stars leave
            // exactly 10, so the gift at 30 is the last.
            startNewStarCountWhenMeterIsFull = last - stars > MapDatabase::StarsNeedeForGift();
            giftObject = catalogue->GetGiftGivenAtNrofStars(chapter, stars);
        }
    }
    // Must come before the activation below, since it ends by hiding the gift.
    ResetAndHideGift();
    if (staroMeter) staroMeter->SetActive(addNewStarsToStaroMeter);
    if (gift) gift->SetActive(addNewStarsToStaroMeter);
    if (!addNewStarsToStaroMeter) return;
    const int step = MapDatabase::StarsNeedeForGift();
    // Only the part within the current step is shown: 17 stars with a step of 10 set the slider to
    // 0.7.
    if (staroMeterSlider) staroMeterSlider->SetValue(float(stars % step) / float(step));
    SetMeterLabel();
    if (closedGift) closedGift->SetActive(true);
    if (openGift) openGift->SetActive(false);
}

void LevelResultPopup::SetupGift() {
    if (!gift) return;
    gift->SetActive(!giftObject.empty());
    if (giftObject.empty()) return;
    if (closedGift) closedGift->SetActive(true);
    if (openGift) openGift->SetActive(false);
}

void LevelResultPopup::ResetAndHideGift() {
    if (!gift) return;
    // Running tweens are stopped before the values are restored; otherwise they would overwrite
    // the scale and position on the next frame.
    engine::Tweens::Kill(*gift);
    gift->transform().SetLocalScale(giftOrgScale);
    gift->transform().SetLocalPosition(giftOrgPos);
    // The gift show fades the open box out completely, so its colour is set back to opaque for the
    // next time.
    if (openGift)
        if (auto* sprite = openGift->GetComponent<engine::SpriteRenderer>()) sprite->color = engine::Color(1, 1, 1, 1);
    gift->SetActive(false);
}

void LevelResultPopup::SetMeterLabel() {
    SetTexts(staroMeterText.Get(),
             std::to_string(currentStaroMeterValue) + "/" + std::to_string(currentStaroMeterMaxValue));
}

engine::Routine LevelResultPopup::IncreaseStaroMeter(float timeToFill) {
    ++currentStaroMeterValue;
    const int step = MapDatabase::StarsNeedeForGift();
    const float start = staroMeterSlider ? staroMeterSlider->Value() : 0;
    // A full meter needs its own case: at 10 of 10 the remainder is 0, and the slider would run
    // back to empty just when it should fill up.
    const float target =
        currentStaroMeterValue == currentStaroMeterMaxValue ? 1 : float(currentStaroMeterValue % step) / float(step);
    double elapsed = 0;
    while (elapsed < timeToFill) {
        elapsed += engine::Time::Delta();
        // The clamp makes the last step land exactly on the target even after a long frame. From
        // 0.7 to 0.8, half the time gives 0.75.
        const float t = std::clamp(float(elapsed / timeToFill), 0.0f, 1.0f);
        if (staroMeterSlider) staroMeterSlider->SetValue(start + (target - start) * t);
        co_await engine::NextFrame();
    }
    SetMeterLabel();
    if (currentStaroMeterValue != currentStaroMeterMaxValue) co_return;
    engine::Log::Info("giving gift {}", engine::Time::Now());
    // Awaited, so the slider stays full behind the show and the meter is reset only after it.
    co_await GiveGift();
    engine::Log::Info("recalculate slider {}", engine::Time::Now());
    if (startNewStarCountWhenMeterIsFull) {
        if (staroMeterSlider) staroMeterSlider->SetValue(0);
        // The value now stands on the old maximum, so the same formula yields the next one: with a
        // step of 10, a value of 10 gives the label 10/20.
        currentStaroMeterMaxValue = GetStaroMeterMaxValue();
        SetMeterLabel();
    } else {
        if (staroMeter) staroMeter->SetActive(false);
        // Turning this off also changes the star sequence: any stars still to come take the path
        // of repeated stars and leave the meter alone.
        addNewStarsToStaroMeter = false;
    }
}

engine::Routine LevelResultPopup::GiveGift() {
    if (!gift) co_return;
    _showingGift = true;
    engine::Ref<SceneObject> box(gift);
    // 1-2: the box comes forward over a dimmed board.
    Play(SFX::gift_Reward);
    const Vec3 endScale{giftOrgScale.x * GIFT_GROW, giftOrgScale.y * GIFT_GROW, giftOrgScale.z};
    // The box moves to the popup's middle height and keeps its own x and depth.
    const Vec3 endPosition{giftOrgPos.x, 0, giftOrgPos.z};
    co_await engine::Seconds(GIFT_WAIT_BEFORE);
    engine::Tweens::Scale(box->transform(), endScale, GIFT_COME_FORWARD).SetEase(engine::Ease::InCubic);
    engine::Tweens::MoveLocal(box->transform(), endPosition, GIFT_COME_FORWARD).SetEase(engine::Ease::InCubic);
    engine::Ref<FadeMasterFadePlane> dim =
        FadeMaster::Fade(0, DIM_ALPHA, SHOW_TIME, GIFT_DIM_IN_FRONT, nullptr, INVENTION_SORTING_ORDER);
    // Waits for the move and the growth to end before the pulsing begins, because both work on the
    // box's scale.
    co_await engine::Seconds(GIFT_COME_FORWARD);
    // 3: it pulses until the player presses.
    co_await PulseWhileWaitingForInput(box);
    // 4: the part is the player's now; the box bursts open.
    if (!giftObject.empty()) StorageControl::UnlockItem(giftObject);
    StarControll::DeleteGift();
    Play(SFX::cannon_shot);
    engine::Ref<SceneObject> burst = engine::Templates::Instantiate(GIFT_BURST_TEMPLATE);
    if (burst) {
        SetSortingOrder(*burst);
        burst->transform().SetParent(&transform());
        // Slightly in front of the box, so that the burst is not hidden behind it. The position is
        // relative to the popup and must therefore follow SetParent.
        burst->transform().SetLocalPosition(box->transform().LocalPosition() + Vec3(0, 0, GIFT_ICON_POSITION.z));
    }
    if (closedGift) closedGift->SetActive(false);
    if (openGift) openGift->SetActive(true);
    co_await engine::Seconds(GIFT_OPEN_PAUSE);
    // 5: the part rises out of the box, with twinkles over the screen.
    Play(SFX::result_fanfare);
    engine::Ref<SceneObject> icon;
    const std::string iconName = PART_ICONS + giftObject;
    // The template is checked first: a part without an icon only leaves a warning in the log, and
    // the show goes on without the flight.
    if (!giftObject.empty() && engine::Templates::Exists(iconName)) icon = engine::Templates::Instantiate(iconName);
    if (icon) {
        SetSortingOrder(*icon);
        icon->SetName(giftObject);
        icon->transform().SetParent(&transform());
        icon->transform().SetLocalPosition(box->transform().LocalPosition() + GIFT_ICON_POSITION);
        icon->transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
        icon->transform().SetLocalScale({GIFT_ICON_SIZE, GIFT_ICON_SIZE, 1});
        // The punch is added to the scale: 120 * 0.35 = 42, so the icon swells to about 162 at its
        // largest and settles back at 120.
        engine::Tweens::PunchScale(icon->transform(),
                                   {GIFT_ICON_SIZE * GIFT_ICON_PUNCH, GIFT_ICON_SIZE * GIFT_ICON_PUNCH, 0},
                                   GIFT_ICON_PUNCH_TIME);
    } else if (!giftObject.empty()) {
        engine::Log::Warn("The gift {} has no icon {}", giftObject, iconName);
    }
    engine::Ref<SceneObject> sparkle;
    if (engine::Camera* camera = engine::Camera::Main()) {
        const Vec3 at = camera->transform().Position() + camera->transform().Forward() * SPARKLE_DEPTH;
        sparkle = engine::Templates::Instantiate(GIFT_SPARKLE_TEMPLATE, at, engine::Quat(1, 0, 0, 0));
        if (sparkle) SetSortingOrder(*sparkle);
    }
    if (openGift)
        if (auto* sprite = openGift->GetComponent<engine::SpriteRenderer>())
            engine::Tweens::Fade(
                *sprite, [sprite] { return sprite->color; }, [sprite](const engine::Color& c) { sprite->color = c; }, 0,
                GIFT_SHOW_PART);
    co_await engine::Seconds(GIFT_SHOW_PART);
    // 6: the mock tray rises from below.
    engine::Ref<SceneObject> tray = LoadCreateMenu();
    Vec3 trayHome{0};
    if (tray) {
        trayHome = tray->transform().LocalPosition();
        // The rise is given in the tray's own units, so it is multiplied by the tray's scale to
        // get camera units. At a scale of 0.008 the 140 become 1.12.
        const Vec3 below = trayHome - Vec3(0, FAKE_TRAY_RISE * tray->transform().LocalScale().y, 0);
        tray->transform().SetLocalPosition(below);
        engine::Tweens::MoveLocal(tray->transform(), trayHome, GIFT_TRAY_IN).SetEase(engine::Ease::OutCubic);
    }
    co_await engine::Seconds(GIFT_TRAY_PAUSE);
    // 7: the part flies into it.
    if (icon && tray) {
        // As the tray's child, the icon sinks with it afterwards.
        icon->transform().SetParent(&tray->transform());
        if (engine::Camera* camera = engine::Camera::Main()) {
            const Vec3 slot =
                camera->ViewportToWorldPoint({GIFT_TRAY_VIEWPORT_X, GIFT_TRAY_VIEWPORT_Y, GIFT_TRAY_DEPTH});
            engine::Tweens::Move(icon->transform(), slot, GIFT_TO_TRAY);
        }
        // Read after the change of parent, so the factor applies to the icon's scale within the
        // tray.
        engine::Tweens::Scale(icon->transform(), icon->transform().LocalScale() * GIFT_ICON_SHRINK, GIFT_TO_TRAY);
    }
    co_await engine::Seconds(GIFT_TO_TRAY);
    // 8: the tray sinks away and the board is lit again.
    if (tray) {
        const Vec3 below = trayHome - Vec3(0, FAKE_TRAY_RISE * tray->transform().LocalScale().y, 0);
        engine::Tweens::MoveLocal(tray->transform(), below, GIFT_TRAY_OUT).SetEase(engine::Ease::InCubic);
    }
    // Brightens the same plane that was dimmed at the start of the show. It may have been removed
    // in the meantime, hence the test.
    if (dim) dim->Fade(DIM_ALPHA, 0, SHOW_TIME, nullptr);
    co_await engine::Seconds(GIFT_END_PAUSE);
    // 9: the news in words, and everything cleared away.
    StartRoutine("ShowItemUnlockedTextRoutine", ShowItemUnlockedTextRoutine());
    // Puts the box back to its original size and place and hides it, ready for the next gift.
    ResetAndHideGift();
    // References that were never filled are skipped. The icon is listed separately because without
    // a tray it hangs on the popup, which is kept between levels, and so would the icon be.
    for (const engine::Ref<SceneObject>& made : {tray, burst, sparkle, icon})
        if (made) SceneObject::Destroy(made.Get());
    _showingGift = false;
    EnableButtons(true);
}

engine::Routine LevelResultPopup::PulseWhileWaitingForInput(engine::Ref<SceneObject> target) {
    double timer = 0;
    while (true) {
        // Checked every frame: without a box there is nothing to press on, and the wait ends.
        if (!target) co_return;
        // The timer is zero on the first pass and again after each period, so one pulse starts per
        // 1.2 s.
        if (timer == 0) engine::Tweens::PunchScale(target->transform(), GIFT_PULSE, GIFT_PULSE_TIME);
        timer += engine::Time::Delta();
        if (timer > GIFT_PULSE_PERIOD) timer = 0;
        const bool pressed =
            engine::Input::MouseButtonDown(0) ||
            (engine::Input::TouchCount() > 0 && engine::Input::Touches().front().phase == engine::TouchPhase::Began);
        // The press is read before this wait and acted on after it, so the show goes on in the
        // frame after the press. There is no time limit.
        co_await engine::NextFrame();
        if (pressed) co_return;
    }
}

engine::Routine LevelResultPopup::ShowItemUnlockedTextRoutine() {
    if (!itemUnlockedText) co_return;
    itemUnlockedText->SetActive(true);
    Play(SFX::star_Reward3);
    // Its first child is the shadow, the other holds the letters.
    engine::TextMesh* shadow = nullptr;
    engine::TextMesh* letters = nullptr;
    engine::Transform& text = itemUnlockedText->transform();
    for (size_t i = 0; i < text.ChildCount(); ++i)
        if (auto* mesh = text.Child(i).object().GetComponent<engine::TextMesh>()) (i == 0 ? shadow : letters) = mesh;
    // The fade runs over many frames, and the text may be destroyed in between, so the loop tests
    // references instead of plain pointers.
    engine::Ref<engine::TextMesh> shadowRef(shadow), lettersRef(letters);
    if (letters) letters->color = engine::Color(1, 1, 1, 0);
    if (shadow) shadow->color = engine::Color(orgShadowColor.r, orgShadowColor.g, orgShadowColor.b, 0);
    float alpha = 0, shadowAlpha = 0;
    while (alpha < 1) {
        const float dt = float(engine::Time::SmoothDelta());
        // At 3 per second the letters are opaque after a third of a second, about 20 frames at 60
        // per second. The shadow is capped at the alpha it had in the template.
        alpha = std::min(1.0f, alpha + ITEM_TEXT_FADE_IN * dt);
        shadowAlpha = std::min(orgShadowColor.a, shadowAlpha + ITEM_SHADOW_FADE_IN * dt);
        if (lettersRef) lettersRef->color.a = alpha;
        if (shadowRef) shadowRef->color.a = shadowAlpha;
        co_await engine::NextFrame();
    }
}

SceneObject* LevelResultPopup::LoadCreateMenu() {
    engine::Camera* camera = engine::Camera::Main();
    SceneObject* tray = engine::Templates::Instantiate(FAKE_TRAY_TEMPLATE);
    // Without a camera there is nothing to place the tray against, so it is returned as the
    // template made it.
    if (!tray || !camera) return tray;
    SetSortingOrder(*tray);
    tray->transform().SetParent(&camera->transform());
    tray->transform().SetLocalPosition(FAKE_TRAY_POSITION);
    tray->transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
    // One unit a screen point at its depth, so that it spans the screen as the real tray does.
    const double viewHeight = glm::distance(camera->ViewportToWorldPoint({0.5, 0, FAKE_TRAY_POSITION.z}),
                                            camera->ViewportToWorldPoint({0.5, 1, FAKE_TRAY_POSITION.z}));
    // If the camera sees a height of 5.76 units at the tray's depth, one screen point is 5.76 /
    // 720 = 0.008 units.
    const double pointsScale = viewHeight / SCREEN_HEIGHT_POINTS;
    tray->transform().SetLocalScale({pointsScale, pointsScale, 1});
    if (engine::Transform* anchor = tray->transform().Find("CreateLogoAnchor")) {
        double left = 0;
        const engine::Rect area = camera->View().pixelRect;
        // This is a whole-number division, so the branch is taken from a ratio of 2:1 upward. On
        // 2400 by 1080 the 16:9 area is 1920 wide, leaving 480; half of that over the width puts
        // the left edge at 0.1. On 1920 by 1080 it stays 0.
        if (area.height > 0 && int(area.width) / int(area.height) >= 2)
            left = (area.width - LAYOUT_ASPECT * area.height) * 0.5 / area.width;
        // The anchor keeps its own distance from the camera and is only shifted within the
        // picture.
        const double depth = camera->transform().InverseTransformPoint(anchor->Position()).z;
        anchor->SetPosition(camera->ViewportToWorldPoint({left, 0, depth}));
    }
    return tray;
}

void LevelResultPopup::SetSortingOrder(SceneObject& target) {
    // Outside an invention the objects keep the sorting orders of their templates.
    if (!InventionController::isInInvention) return;
    for (engine::Renderer* renderer : target.GetComponentsInChildren<engine::Renderer>(true))
        renderer->sortingOrder = INVENTION_SORTING_ORDER;
}

// ---- buttons

void LevelResultPopup::ArrangeButtons() {
    // The last show may have left the buttons moved, hidden or enlarged by a press, so all three
    // start again from the remembered layout.
    if (nextButton) {
        nextButton->transform().SetLocalPosition(nextButtonOrgPos);
        nextButton->transform().SetLocalScale(nextButtonOrgScale);
        nextButton->SetActive(true);
    }
    if (replayButton) {
        replayButton->transform().SetLocalPosition(replayButtonOrgPos);
        replayButton->transform().SetLocalScale(replayButtonOrgScale);
    }
    if (mapButton) {
        mapButton->transform().SetLocalPosition(mapButtonOrgPos);
        mapButton->transform().SetLocalScale(mapButtonOrgScale);
    }
    if (SceneTransitionManager::Instance().CurrentState() == GameState::Level) return;
    if (nextButton) nextButton->SetActive(false);
    // If the next button belongs at x = 200 and the map button at -200, the two remaining ones end
    // up at 105 and -105, evenly around the middle.
    if (replayButton) replayButton->transform().SetLocalPosition(nextButtonOrgPos - Vec3(CLOSE_UP_OFFSET, 0, 0));
    if (mapButton) mapButton->transform().SetLocalPosition(mapButtonOrgPos + Vec3(CLOSE_UP_OFFSET, 0, 0));
}

void LevelResultPopup::EnableButtons(bool enable) {
    const auto setHittable = [](const engine::Ref<SceneObject>& button, bool hittable) {
        if (!button) return;
        // Only the colliders are switched: the buttons stay visible, but the touch ray no longer
        // hits them.
        for (engine::Collider* collider : button->GetComponents<engine::Collider>()) collider->SetEnabled(hittable);
    };
    // A next button hidden by ArrangeButtons stays dead, so the arranging has to be done before
    // this call.
    setHittable(nextButton, enable && nextButton && nextButton->IsActiveSelf());
    setHittable(replayButton, enable);
    setHittable(mapButton, enable);
}

void LevelResultPopup::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    // After one press the others are ignored until the popup is enabled again, so a double tap
    // cannot start two scene changes.
    if (pressed || !object().IsActiveInHierarchy()) return;
    SceneObject* hit = Raycast(touch, BUTTON_RAY_LENGTH);
    if (!hit) return;
    SceneTransitionManager& flow = SceneTransitionManager::Instance();
    if (hit == nextButton.Get()) {
        ApplyButtonEffect(*hit);
        RemoveDimmingAtOnce();
        // Has to happen before the scene change is started below, while the camera still exists.
        UnparentInstance();
        const MapDatabase* catalogue = MapDatabase::Instance();
        // After the last level of a map there is no next one here, so the button leads back
        // instead.
        if (catalogue && catalogue->IsLastLevelOnMap(flow.GetLoadedLevelName()))
            flow.GoBack();
        else
            flow.GoToNextLevel();
    } else if (hit == replayButton.Get()) {
        ApplyButtonEffect(*hit);
        // Replaying stays in the same scene, so the popup can shrink away at leisure and need not
        // leave the camera.
        HideAndDisable();
        if (InventionController::isInventionRunning && InventionStartStopButton::instance)
            InventionStartStopButton::instance->PressButton(false);
    } else if (hit == mapButton.Get()) {
        ApplyButtonEffect(*hit);
        RemoveDimmingAtOnce();
        UnparentInstance();
        flow.GoBack();
    }
}

void LevelResultPopup::ApplyButtonEffect(SceneObject& button) {
    pressed = true;
    Play(SFX::button_click);
    const Vec3 scale = button.transform().LocalScale();
    button.transform().SetLocalScale(
        {scale.x * BUTTON_PRESSED_SCALE_FACTOR.x, scale.y * BUTTON_PRESSED_SCALE_FACTOR.y, 1});
}

void LevelResultPopup::RemoveDimmingAtOnce() {
    // With a duration of zero the dimming vanishes immediately instead of fading while the scene
    // is already changing.
    if (InventionController::isInInvention)
        FadeMaster::Fade(DIM_ALPHA, 0, 0, transform(), nullptr, INVENTION_SORTING_ORDER);
}

void LevelResultPopup::HideAndDisable() {
    // Comes first, so that no button can be hit while the popup shrinks.
    EnableButtons(false);
    FadeMaster::Fade(DIM_ALPHA, 0, SHOW_TIME, transform(), nullptr,
                     InventionController::isInInvention ? INVENTION_SORTING_ORDER : 0);
    engine::Ref<LevelResultPopup> self(this);
    // The popup is switched off only at the end of the tween, which is also when it stops counting
    // as an open window.
    engine::Tweens::Scale(transform(), {0, 0, 1}, SHOW_TIME).SetEase(engine::Ease::InBack).OnComplete([self] {
        if (self) self->object().SetActive(false);
    });
}

// ---- texts

void LevelResultPopup::SetLocalizedBannerText() {
    const std::string title = Localizations::GetLevelCompletedTitle();
    SetTexts(bannerText.Get(), title);
    if (!bannerText) return;
    // Shrunk from the remembered scale, so that showing it again does not shrink it further.
    const size_t limit = IsJapanese() ? BANNER_MAX_LENGTH_JAPANESE : BANNER_MAX_LENGTH;
    const size_t length = engine::utf8::Length(title);
    Vec3 scale = bannerOrgScale;
    if (length > limit) {
        // A title of 22 characters with a limit of 11 is drawn at half size. Width and height
        // shrink alike, so the letters keep their shape.
        const double shrink = double(limit) / double(length);
        scale.x *= shrink;
        scale.y *= shrink;
    }
    bannerText->transform().SetLocalScale(scale);
}

void LevelResultPopup::SetLocalizedLevelResultText() {
    int chapter = 0, level = 0;
    // The lookup fills both numbers, but the subtitle needs only the level.
    MapDatabase::GetMapAndLevelIndex(SceneTransitionManager::Instance().GetLoadedLevelName(), chapter, level);
    SetResultText(Localizations::GetLevelCompletedSubTitle(level));
}

void LevelResultPopup::SetLocalizedLevelResultTextForCustomLevel() {
    SetResultText(Localizations::GetCustomLevelCompletedSubTitle());
}

void LevelResultPopup::SetResultText(const std::string& text) {
    if (resultText) resultText->text = text;
    if (resultTextDropShadow) resultTextDropShadow->text = text;
}

void LevelResultPopup::SetLocalizedItemUnlockedText() {
    // Japanese is written without spaces, so wrapping at words would find no place to break; it
    // gets its own line breaking and a shorter limit.
    if (IsJapanese()) return SetLocalizedItemUnlockedTextJapanese();
    const std::string message = Localizations::GetItemUnlockedMessage();
    ShowItemUnlockedText(engine::utf8::Length(message) > ITEM_UNLOCKED_LINE ? WrapAtWords(message, ITEM_UNLOCKED_LINE)
                                                                            : message);
}

void LevelResultPopup::SetLocalizedItemUnlockedTextJapanese() {
    const std::string message = Localizations::GetItemUnlockedMessage();
    ShowItemUnlockedText(engine::utf8::Length(message) > ITEM_UNLOCKED_LINE_JAPANESE
                             ? LineBreaks::CutRow(message, ITEM_UNLOCKED_LINE_JAPANESE)
                             : message);
}

void LevelResultPopup::ShowItemUnlockedText(const std::string& text) {
    SetTexts(itemUnlockedText.Get(), text);
    // The text is only prepared here and hidden. It becomes visible when
    // ShowItemUnlockedTextRoutine activates it at the end of a gift show.
    if (itemUnlockedText) itemUnlockedText->SetActive(false);
}

} // namespace game
