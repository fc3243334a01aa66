/*
 * Runs the sliding side menu as a small state machine of two flags: `open` is true only at rest in
 * the open place, and `isTweening` covers a slide either way. Start fixes the two resting places
 * and adapts the buttons to the edition; afterwards one ray per touch decides between sliding the
 * strip, changing the window and asking about quitting. Questions are answered later through popup
 * events, so quitting and clearing progress happen in their handlers and not in the touch.
 */
#include "game/screens/menu_strip.h"

#include "game/online/database_consistency_manager.h"

#include "engine/animation/tweens.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/analytics.h"
#include "game/app/base_components_settings.h"
#include "game/app/fade_screen.h"
#include "game/app/log_window.h"
#include "game/app/scene_transition_manager.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/invention/storage_control.h"
#include "game/progress/fancy_chapter_scroll.h"
#include "game/progress/progress_manager.h"
#include "game/screens/event_message.h"
#include "game/screens/localizations.h"
#include "game/screens/menu_strip_button.h"
#include "game/screens/parental_gate.h"
#include "game/screens/window_content.h"
#include "game/screens/yes_no_popup.h"

namespace game {

REGISTER_COMPONENT(MenuStrip);

namespace {
using Edition = BaseComponentsSettings::AppSuffix;

// In the DODARERO edition the rate button is gone, and the buttons before it close up the gap.
const engine::Vec3 NO_RATE_BUTTON_SHIFT{75, 0, 0};
// Touches on the screen that open the request log for a developer while the settings show.
constexpr int LOG_WINDOW_TOUCHES = 3;
// OnBeganTouch knows the dim by this name alone; if the plane were named otherwise, touching
// beside the strip would no longer close it.
constexpr const char* FADE_PLANE_NAME = "FadePlane";

bool IsEdition(Edition edition) { return BaseComponentsSettings::appSuffix == edition; }
} // namespace

void MenuStrip::Describe(engine::Fields& fields) {
    fields("textDropShadowColor", textDropShadowColor)("menuFlap", menuFlap)("quillomarButton", quillomarButton)(
        "settingsButton", settingsButton)("infoButton", infoButton)("languageButton", languageButton)(
        "rateButton", rateButton)("quitButton", quitButton)("quillomarWindowContent", quillomarWindowContent)(
        "languageWindowContent", languageWindowContent)("infoWindowContent", infoWindowContent)(
        "settingsWindowContent", settingsWindowContent)("rateUsWindowContent", rateUsWindowContent);
}

void MenuStrip::Awake() {
    instance = this;
    // The gate is created in code, which is why Describe has no field for it.
    parentalGate = &object().AddComponent<ParentalGate>();
}

void MenuStrip::Start() {
    TouchHandler::Start();
    // The closed place is wherever the strip stands at the start, so moving it in the scene moves
    // both ends: closed at x = -900, it opens to x = -200.
    closedPosition = transform().Position();
    openPosition = closedPosition + engine::Vec3(OPEN_DISTANCE, 0, 0);
    if (quillomarButton) quillomarButton->Select(true);
    if (quillomarWindowContent) quillomarWindowContent->Activate(true);
    // Depth of the closing dim, measured from the camera to one unit past the strip. With the
    // strip at z = 200 and the camera at z = -100 it is 301. Without a main camera it stays 0.
    if (engine::Camera* camera = engine::Camera::Main())
        fadeOffset = closedPosition.z - camera->transform().Position().z + 1;
    if (FancyChapterScroll* carousel = FancyChapterScroll::instance) {
        carousel->Init();
        carousel->PresentNewChapter();
    }
    if (DatabaseConsistencyManager::InstanceExists())
        DatabaseConsistencyManager::Instance().RetryFailedEmailRegistrations();
    if (IsEdition(Edition::DODARERO)) {
        if (rateButton) rateButton->object().SetActive(false);
        // Shifting the parent moves all the buttons under it together and keeps their spacing.
        if (quillomarButton && quillomarButton->transform().Parent()) {
            engine::Transform& row = *quillomarButton->transform().Parent();
            row.SetLocalPosition(row.LocalPosition() + NO_RATE_BUTTON_SHIFT);
        }
    }
    if (IsEdition(Edition::STEAM)) {
        if (rateButton) rateButton->object().SetActive(false);
        if (quitButton) quitButton->object().SetActive(true);
    }
}

void MenuStrip::OnDestroy() {
    // A newer strip may already have put itself here in Awake, and the old one's end must not
    // clear it.
    if (instance == this) instance = nullptr;
    onMenuOpened.Clear();
    onResetProgress.Clear();
}

void MenuStrip::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    // The count must be exactly three. The touch is not used up by this and goes on to the hit
    // test below.
    if (open && settingsWindowContent && settingsWindowContent->IsActive() &&
        engine::Input::TouchCount() == LOG_WINDOW_TOUCHES)
        LogWindow::Show();

    engine::SceneObject* target = Raycast(touch, TOUCH_RAY_DEPTH);
    if (!target) return;
    // The dim behind the open strip closes it; a dim of something else (the crowning's) never opens it.
    const bool dimBehindStrip =
        open && target->Name() == FADE_PLANE_NAME && target->transform().Position().z > transform().Position().z;
    if (target == menuFlap.Get() || dimBehindStrip) {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SFX::menu_slide);
        if (open)
            CloseMenu();
        else
            OpenMenu();
    }
    // After a touch on the flap or the dim, `open` is false here in both directions: OpenMenu sets
    // it only when the slide ends, CloseMenu clears it at once. Such a touch therefore never
    // reaches the buttons, nor does one made during a slide.
    if (!open) return;
    ANALYTICS::ClickedButton(target->Name());

    const auto hits = [target](const engine::Ref<MenuStripButton>& button) { return button && button->Equals(target); };
    if (hits(quillomarButton))
        ShowWindow(quillomarButton.Get(), quillomarWindowContent.Get());
    else if (hits(settingsButton))
        ShowWindow(settingsButton.Get(), settingsWindowContent.Get());
    else if (hits(infoButton))
        ShowWindow(infoButton.Get(), infoWindowContent.Get());
    else if (hits(languageButton))
        ShowWindow(languageButton.Get(), languageWindowContent.Get());
    else if (hits(rateButton))
        ShowWindow(rateButton.Get(), rateUsWindowContent.Get());
    else if (hits(quitButton)) {
        // Quitting has no window of its own, so the button is released at once and the window that
        // shows stays.
        quitButton->ClickButton();
        quitButton->Select(false);
        if (YesNoPopup* question = YesNoPopup::Open(Localizations::ReallyQuitGamePopup()))
            question->onPopupClosed.Subscribe(this, &MenuStrip::OnQuitQuestionClosed);
    }
}

// `button` must not be null, which the hit test ensures; `shown` may be, and then all the windows
// are put away. Touching the button of the current window activates that window again, as it is
// skipped only when putting away.
void MenuStrip::ShowWindow(MenuStripButton* button, WindowContent* shown) {
    if (shown) shown->Activate(true);
    button->ClickButton();
    for (MenuStripButton* other :
         {quillomarButton.Get(), settingsButton.Get(), rateButton.Get(), languageButton.Get(), infoButton.Get()})
        if (other && other != button) other->Select(false);
    for (WindowContent* other : {quillomarWindowContent.Get(), languageWindowContent.Get(), infoWindowContent.Get(),
                                 settingsWindowContent.Get(), rateUsWindowContent.Get()})
        if (other && other != shown) other->Activate(false);
}

void MenuStrip::OpenMenu() {
    if (open || isTweening) return;
    ANALYTICS::ClickedButton("MenuFlapp");
    // Set before the event is raised, so a listener that calls OpenMenu again is turned away by
    // the check above.
    isTweening = true;
    onMenuOpened.Raise(true);
    if (parentalGate) parentalGate->Lock();
    FadeScreen::Fade(0, DIM_ALPHA, SLIDE_TIME, OPENING_FADE_OFFSET);
    // The slide can outlive the strip, for instance when the scene changes, so the callback holds
    // a reference it can test and not a bare `this`.
    engine::Ref<MenuStrip> self(this);
    engine::Tweens::Move(transform(), openPosition, SLIDE_TIME).SetEase(engine::Ease::InOutBack).OnComplete([self] {
        if (!self) return;
        self->FlipFlap();
        self->isTweening = false;
        self->open = true;
    });
}

void MenuStrip::CloseMenu() {
    if (!open || isTweening) return;
    if (parentalGate) parentalGate->OnManualClose();
    isTweening = true;
    FadeScreen::Fade(DIM_ALPHA, 0, SLIDE_TIME, fadeOffset);
    // Cleared at the start of the slide, so the buttons stop answering while the strip is still
    // moving away.
    open = false;
    engine::Ref<MenuStrip> self(this);
    engine::Tweens::Move(transform(), closedPosition, SLIDE_TIME).SetEase(engine::Ease::InOutBack).OnComplete([self] {
        if (!self) return;
        self->FlipFlap();
        // Listeners run while `isTweening` is still true; an OpenMenu called from one is ignored.
        self->onMenuOpened.Raise(false);
        self->isTweening = false;
    });
}

// Mirrors the flap by negating its x scale: 0.8 becomes -0.8, and the next call brings back 0.8.
// It runs once at the end of each slide, so the direction stays in step with the strip.
void MenuStrip::FlipFlap() {
    if (!menuFlap) return;
    engine::Vec3 scale = menuFlap->transform().LocalScale();
    scale.x = -scale.x;
    menuFlap->transform().SetLocalScale(scale);
}

void MenuStrip::OnClickedSettingsButton(const std::string& buttonName, bool) {
    if (buttonName != RESET_BUTTON_NAME) return;
    if (YesNoPopup* question = YesNoPopup::Open(Localizations::GetResetProgressConfirmMessage()))
        question->onQuestionAnswered.Subscribe(this, &MenuStrip::OnResetQuestionAnswered);
}

// The event comes last, so its listeners find the progress already cleared and the items locked. A
// no changes nothing.
void MenuStrip::OnResetQuestionAnswered(bool yes) {
    if (!yes) return;
    ProgressManager::ClearAllProgress();
    StorageControl::LockAllItems();
    EventMessage::Show(EventMessageType::ProgressCleared);
    onResetProgress.Raise();
}

// Passes on both answers; the scene manager decides what a no means.
void MenuStrip::OnQuitQuestionClosed(bool quit) { SceneTransitionManager::Instance().OnClickedQuitButton(quit); }

} // namespace game
