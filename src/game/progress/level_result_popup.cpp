#include "game/progress/level_result_popup.h"

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/utf8.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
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
#include "game/parts/goals/star_controll.h"
#include "game/progress/map_database.h"
#include "game/progress/progress_manager.h"
#include "game/screens/fade_master.h"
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
// this far (in popup units, about a screen point each) from the place of the button it takes.
constexpr double CLOSE_UP_OFFSET = 95;
// A headline longer than this many characters is shrunk to fit the banner (Japanese glyphs are wider).
constexpr size_t BANNER_MAX_LENGTH = 11;
constexpr size_t BANNER_MAX_LENGTH_JAPANESE = 6;
// The item-unlocked text breaks into lines of at most this many characters.
constexpr size_t ITEM_UNLOCKED_LINE = 25;
constexpr size_t ITEM_UNLOCKED_LINE_JAPANESE = 13;
// Three star pictures, so no more than three are shown, whatever an invention holds.
constexpr int MAX_STARS = 3;

const char* const STAR_SOUNDS[MAX_STARS] = {SFX::star_Reward1, SFX::star_Reward2, SFX::star_Reward3};

void Play(const char* sound) {
    if (SoundManager* manager = SoundManager::Instance()) manager->PlaySound(sound);
}

/// From a star toward the camera that looks at it, `STAR_BURST_TOWARD_CAMERA` long.
Vec3 TowardTheView() {
    const engine::Camera* camera = engine::Camera::Main();
    const Vec3 forward = camera ? camera->transform().Forward() : Vec3(0, 0, 1);
    return -forward * STAR_BURST_TOWARD_CAMERA;
}

bool IsJapanese() { return MenuStripConfig::Instance().LanguageUsed() == Language::Japanese; }

/// Breaks a text at spaces so that no line passes `limit` characters (a longer word stands alone).
std::string WrapAtWords(const std::string& text, size_t limit) {
    std::string wrapped;
    size_t lineLength = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        start = end + 1;
        if (word.empty()) continue;
        const size_t length = engine::utf8::Length(word);
        if (lineLength + length > limit) {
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

/// Breaks a text without spaces every `limit` characters of the growing text.
std::string WrapEvery(const std::string& text, size_t limit) {
    const size_t length = engine::utf8::Length(text);
    std::string wrapped = text;
    const size_t breaks = (length + limit - 1) / limit - 1;
    for (size_t i = 1; i <= breaks; ++i) {
        const size_t at = i * limit;
        wrapped = engine::utf8::Substring(wrapped, 0, at) + "\n" + engine::utf8::Substring(wrapped, at);
    }
    return wrapped;
}

void SetTexts(SceneObject* root, const std::string& text) {
    if (!root) return;
    for (engine::TextMesh* mesh : root->GetComponentsInChildren<engine::TextMesh>(true)) mesh->text = text;
}

} // namespace

void LevelResultPopup::Describe(engine::Fields& fields) {
    fields("nextButton", nextButton)("replayButton", replayButton)("mapButton", mapButton)("bannerText", bannerText)(
        "resultText", resultText)("resultTextDropShadow", resultTextDropShadow)("stars", stars)(
        "itemUnlockedText", itemUnlockedText)("addNewStarsToStaroMeter", addNewStarsToStaroMeter);
}

// ---- the one popup

void LevelResultPopup::CreateInstance() {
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
    engine::Scenes::Keep(object());
    engine::Scenes::Loaded().Subscribe(this, &LevelResultPopup::OnSceneLoaded);
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true))
        renderer->sortingOrder = INVENTION_SORTING_ORDER;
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
    orgScale = transform().LocalScale();
    _ready = true;
    object().SetActive(false);
}

void LevelResultPopup::OnEnable() {
    pressed = false;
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
    OnDisable();
    PopupWindow::OnDestroy();
    if (instance == this) instance = nullptr;
    cancel = false;
    waitingToShow = false;
}

void LevelResultPopup::OnSceneLoaded(const std::string&) { object().SetActive(false); }

void LevelResultPopup::UnparentInstance() {
    if (!instance) return;
    engine::Log::Info("RESULT POPUP: Unparent Instance");
    instance->transform().SetParent(nullptr);
    engine::Scenes::Keep(instance->object());
}

// ---- showing

void LevelResultPopup::Show(float delay) {
    LevelResultPopup* popup = instance;
    if (!popup || popup->object().IsActiveSelf() || waitingToShow) return;
    SceneTransitionManager& flow = SceneTransitionManager::Instance();
    const float seconds = static_cast<float>(engine::Time::Now() - flow.sceneStartTime);
    const float stars = static_cast<float>(StarControll::GetCompletedStars());
    if (ProgressManager::IsLevelCompleted(flow.GetLoadedLevelName()))
        ANALYTICS::CompletedLevelReplayed(seconds, stars);
    else
        ANALYTICS::CompletedLevelFirstTime(seconds, stars);
    popup->GetReadyToShowLevelResult();
    if (delay > 0)
        popup->StartRoutine("WaitAndShow", popup->WaitAndShow(delay));
    else
        popup->ShowLevelResults();
}

void LevelResultPopup::CancelShow() {
    if (!instance || !waitingToShow) return;
    engine::Log::Info("RESULT POPUP: Cancel Show");
    cancel = true;
}

void LevelResultPopup::GetReadyToShowLevelResult() {
    object().SetActive(true);
    if (engine::Camera* camera = engine::Camera::Main()) transform().SetParent(&camera->transform());
    transform().SetLocalPosition(CAMERA_POSITION);
    SetLocalizedBannerText();
    SetLocalizedItemUnlockedText();
    if (SceneTransitionManager::Instance().CurrentState() == GameState::Level)
        SetLocalizedLevelResultText();
    else
        SetLocalizedLevelResultTextForCustomLevel();
    for (size_t i = 0; i < stars.size(); ++i) {
        if (i < starSequences.size() && starSequences[i]) starSequences[i]->Kill();
        if (stars[i]) stars[i]->transform().SetLocalScale({0, 0, 1});
    }
    ArrangeButtons();
    EnableButtons(false);
}

engine::Routine LevelResultPopup::WaitAndShow(float delay) {
    waitingToShow = true;
    transform().SetLocalScale(Vec3(0));
    double elapsed = 0;
    while (elapsed < delay && !cancel) {
        co_await engine::NextFrame();
        elapsed += engine::Time::Delta();
        // A scene change under way takes the level away: the result would show over the wrong screen.
        if (SceneTransitionManager::Instance().IsTransitioning()) cancel = true;
    }
    if (!cancel) {
        waitingToShow = false;
        ShowLevelResults();
        co_return;
    }
    waitingToShow = false;
    cancel = false;
    object().SetActive(false);
}

void LevelResultPopup::ShowLevelResults() {
    transform().SetLocalScale({0, 0, 1});
    Play(SFX::triumph_fanfare);
    FadeMaster::Fade(0, DIM_ALPHA, SHOW_TIME, transform(), nullptr, INVENTION_SORTING_ORDER);
    engine::Ref<LevelResultPopup> self(this);
    engine::Tweens::Scale(transform(), orgScale, SHOW_TIME).SetEase(engine::Ease::OutBack).OnComplete([self] {
        if (self && self->object().IsActiveInHierarchy()) self->StartRoutine("ShowStars", self->ShowStars());
    });
}

engine::Routine LevelResultPopup::ShowStars() {
    // An invention may hold more stars than the three pictures: those beyond are not shown nor counted.
    showNrofStars = std::clamp(StarControll::GetCompletedStars(), 0, MAX_STARS);
    SceneTransitionManager& flow = SceneTransitionManager::Instance();
    nrofNewStars = ProgressManager::ReportLevelProgress(flow.currentChapterId, flow.currentLevelId, showNrofStars,
                                                        flow.GetLoadedLevelName());
    EnableButtons(true);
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
        starSequences[size_t(i)] = &sequence;
        co_await engine::Seconds(STAR_BURST_DELAY);
        StartRoutine("ShowStarBurst", ShowStarBurst(star->transform().Position() + TowardTheView()));
        if (skip == 0 && addNewStarsToStaroMeter) {
            co_await engine::Seconds(STAR_METER_STEP);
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
    if (made) SceneObject::Destroy(made.Get());
}

void LevelResultPopup::BounceStar(int index) {
    if (!object().IsActiveInHierarchy() || index < 0 || index >= int(stars.size()) || !stars[size_t(index)]) return;
    engine::Tweens::PunchScale(stars[size_t(index)]->transform(), STAR_BOUNCE, STAR_BOUNCE_TIME);
}

// ---- buttons

void LevelResultPopup::ArrangeButtons() {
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
    if (replayButton) replayButton->transform().SetLocalPosition(nextButtonOrgPos - Vec3(CLOSE_UP_OFFSET, 0, 0));
    if (mapButton) mapButton->transform().SetLocalPosition(mapButtonOrgPos + Vec3(CLOSE_UP_OFFSET, 0, 0));
}

void LevelResultPopup::EnableButtons(bool enable) {
    const auto setHittable = [](const engine::Ref<SceneObject>& button, bool hittable) {
        if (!button) return;
        for (engine::Collider* collider : button->GetComponents<engine::Collider>()) collider->SetEnabled(hittable);
    };
    setHittable(nextButton, enable && nextButton && nextButton->IsActiveSelf());
    setHittable(replayButton, enable);
    setHittable(mapButton, enable);
}

void LevelResultPopup::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    if (pressed || !object().IsActiveInHierarchy()) return;
    SceneObject* hit = Raycast(touch, BUTTON_RAY_LENGTH);
    if (!hit) return;
    SceneTransitionManager& flow = SceneTransitionManager::Instance();
    if (hit == nextButton.Get()) {
        ApplyButtonEffect(*hit);
        RemoveDimmingAtOnce();
        UnparentInstance();
        const MapDatabase* catalogue = MapDatabase::Instance();
        if (catalogue && catalogue->IsLastLevelOnMap(flow.GetLoadedLevelName()))
            flow.GoBack();
        else
            flow.GoToNextLevel();
    } else if (hit == replayButton.Get()) {
        ApplyButtonEffect(*hit);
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
    if (InventionController::isInInvention)
        FadeMaster::Fade(DIM_ALPHA, 0, 0, transform(), nullptr, INVENTION_SORTING_ORDER);
}

void LevelResultPopup::HideAndDisable() {
    EnableButtons(false);
    FadeMaster::Fade(DIM_ALPHA, 0, SHOW_TIME, transform(), nullptr,
                     InventionController::isInInvention ? INVENTION_SORTING_ORDER : 0);
    engine::Ref<LevelResultPopup> self(this);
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
        const double shrink = double(limit) / double(length);
        scale.x *= shrink;
        scale.y *= shrink;
    }
    bannerText->transform().SetLocalScale(scale);
}

void LevelResultPopup::SetLocalizedLevelResultText() {
    int chapter = 0, level = 0;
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
    const std::string message = Localizations::GetItemUnlockedMessage();
    const size_t length = engine::utf8::Length(message);
    std::string shown = message;
    if (IsJapanese()) {
        if (length > ITEM_UNLOCKED_LINE_JAPANESE) shown = WrapEvery(message, ITEM_UNLOCKED_LINE_JAPANESE);
    } else if (length > ITEM_UNLOCKED_LINE) {
        shown = WrapAtWords(message, ITEM_UNLOCKED_LINE);
    }
    SetTexts(itemUnlockedText.Get(), shown);
    if (itemUnlockedText) itemUnlockedText->SetActive(false);
}

} // namespace game
