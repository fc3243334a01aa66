/*
 * Builds the rating page on its first showing, refreshes its texts and layout on later ones, and
 * leads a tap on the button through the parental gate to the store page. Once that page has been
 * asked for, a pause of the application is taken as the player leaving to rate and is reported to
 * ProgressManager. openedRateWindow links the two steps, and Activate clears it.
 */
#include "game/screens/rate_us_window_content.h"

#include "engine/animation/tweens.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/net/url.h"
#include "engine/physics/collider.h"
#include "engine/platform/browser.h"
#include "engine/platform/platform_settings.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/base_components_settings.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/progress/progress_manager.h"
#include "game/screens/localizations.h"
#include "game/screens/menu_strip.h"
#include "game/screens/menu_text_box.h"
#include "game/screens/parental_gate.h"
#include "game/screens/text_drop_shadow.h"

namespace game {

using engine::SceneObject;
using engine::Vec3;

REGISTER_COMPONENT(RateUsWindowContent);

namespace {
using Edition = BaseComponentsSettings::AppSuffix;
bool IsEdition(Edition edition) { return BaseComponentsSettings::appSuffix == edition; }
// The caption hangs this many of the button's half-heights under the button's middle, and the button
// three of them under the request text.
constexpr double CAPTION_DROP = 1.15, BUTTON_DROP = 3;
} // namespace

void RateUsWindowContent::Start() {
    WindowContent::Start();
    if (MenuStrip* strip = MenuStrip::instance; strip && strip->parentalGate)
        strip->parentalGate->onGateUnlocked.Subscribe(this, &RateUsWindowContent::OnParentalGateOpened);
    engine::Input::System().applicationPaused.Subscribe(this, &RateUsWindowContent::OnApplicationPaused);
}

void RateUsWindowContent::Activate(bool activate) {
    isActive = activate;
    object().SetActive(activate);
    // Clearing both flags ties a report to the present showing: a pause after the window was
    // hidden or shown again does not count until the store page is asked for anew.
    openedRateWindow = false;
    appPaused = false;
    if (!activate) return;
    // The content is made once. Later showings only renew the texts, whose heights can change with
    // the language, so PlaceButton must run after them.
    if (!content) {
        CreateContent();
        return;
    }
    if (textBlock) textBlock->UpdateText(Localizations::GetRateUsWindowInfoTextBeforeRatingNoReward());
    if (header) header->UpdateText(Localizations::GetRateUsWindowHeader());
    if (buttonText && buttonText->object().IsActiveSelf()) buttonText->UpdateText(Localizations::GetRateUsButtonText());
    PlaceButton();
}

void RateUsWindowContent::CreateContent() {
    SceneObject& made = SceneObject::Create("Content", &transform());
    made.transform().SetLocalPosition(Vec3(0));
    content = &made;

    header = MenuTextBox::Create(HEADER_SIZE, Localizations::GetRateUsWindowHeader(), MenuTextBoxTextStyle::Header1);
    if (header) {
        header->transform().SetParent(&made.transform());
        header->transform().SetLocalPosition(Vec3(0));
        header->AddDropShadow(TextDropShadow::WindowColor());
    }
    textBlock = MenuTextBox::Create(TEXT_SIZE, Localizations::GetRateUsWindowInfoTextBeforeRatingNoReward(),
                                    MenuTextBoxTextStyle::Normal);
    if (textBlock) {
        // Puts the request half a row below the header's box: a row height of 40 and a header 60
        // high give 20 + 60 = 80, so y is -80. Without a header the request takes its place at the
        // top.
        const double below = header ? 0.5 * header->rowHeight + header->GetSize().y : 0;
        textBlock->transform().SetParent(&made.transform());
        textBlock->transform().SetLocalPosition({0, -below, 0});
    }
    rateUsButton = engine::Templates::Instantiate(RATE_BUTTON_TEMPLATE, &made.transform());
    buttonText = MenuTextBox::Create(CAPTION_SIZE, Localizations::GetRateUsButtonText(),
                                     MenuTextBoxTextStyle::CookiesCentered, CAPTION_CHARACTER_SIZE);
    if (buttonText) {
        buttonText->AddDropShadow(CAPTION_SHADOW);
        buttonText->transform().SetParent(&made.transform());
    }
    // Comes last, as it measures the text block and the button made above.
    PlaceButton();
}

void RateUsWindowContent::PlaceButton() {
    if (!rateUsButton || !textBlock) return;
    const auto* collider = rateUsButton->GetComponent<engine::Collider>();
    const double h = collider ? collider->WorldBounds().Extents().y : 0;
    const Vec3 t = textBlock->transform().LocalPosition();
    // With the text at x 0, y -80, 200 high, and h = 30, the button goes to x 300, y -80 - (200 +
    // 3 * 30) = -370, and its caption to y -370 - 1.15 * 30 = -404.5. Without a collider h is 0,
    // and both land on the same spot just under the text.
    const Vec3 at{t.x + BUTTON_X, t.y - (textBlock->GetSize().y + BUTTON_DROP * h), t.z};
    rateUsButton->transform().SetLocalPosition(at);
    if (buttonText) buttonText->transform().SetLocalPosition({at.x, at.y - CAPTION_DROP * h, t.z});
}

void RateUsWindowContent::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    if (!rateUsButton || !TouchHitSceneObject(touch, rateUsButton.Get())) return;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SFX::button_click);
    engine::Tweens::PunchScale(rateUsButton->transform(), BUTTON_PUNCH, BUTTON_PUNCH_TIME);
    // In this edition the tap has its sound and punch but leads nowhere, in keeping with the empty
    // StorePage.
    if (IsEdition(Edition::DODARERO)) return;
    ParentalGate* gate = MenuStrip::instance ? MenuStrip::instance->parentalGate.Get() : nullptr;
    // A locked gate answers through onGateUnlocked, to which Start subscribed; with an open or
    // missing gate the same method is called at once.
    if (gate && gate->IsLocked())
        gate->TryEnter();
    else
        OnParentalGateOpened();
}

std::string RateUsWindowContent::StorePage() {
    if (IsEdition(Edition::DODARERO)) return {};
    const bool amazon = IsEdition(Edition::AMAZON);
    std::string page(amazon ? AMAZON_STORE_PAGE : PLAY_STORE_PAGE);
    // A platform setting replaces the built-in address as a whole; without the setting, or without
    // an engine, the built-in one stands. Either must end where the product id begins, since the
    // escaped id is simply appended.
    if (engine::Engine* engine = engine::Engine::CurrentOrNull())
        page = engine->settings().Value(amazon ? AMAZON_STORE_SETTING : PLAY_STORE_SETTING).value_or(page);
    return page + engine::Url::Escape(PRODUCT_ID);
}

void RateUsWindowContent::OnParentalGateOpened() {
    // The strip's windows share one gate, so it may be unlocked while this window is hidden.
    if (!isActive) return;
    // Set before the browser opens, so that a pause caused by the opening is already recognized.
    openedRateWindow = true;
    const std::string page = StorePage();
    if (!page.empty()) engine::Engine::Current().browser().Open(page);
}

void RateUsWindowContent::OnApplicationPaused(bool paused) {
    // A resume arrives with paused false and is ignored, as is a pause before the store page was
    // asked for.
    if (!paused || !openedRateWindow) return;
    appPaused = true;
    ProgressManager::ReportLeftAppForRating();
}

} // namespace game
