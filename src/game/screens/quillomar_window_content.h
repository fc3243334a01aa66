#pragma once
/// The maker page of the side menu: four captioned buttons that lead out of the game, to the maker's
/// home page, the newsletter sign-up, the support page and the privacy page. Each first passes the
/// strip's parental gate, which stays open until the strip opens again; then the button acts after a
/// short moment.
///
/// Its object in the strip's template holds the four buttons, each with a collider and a child
/// "TextBoxAnchor" where its caption begins.

#include "engine/core/object.h"
#include "engine/scene/routine.h"
#include "game/screens/button_action.h"
#include "game/screens/window_content.h"

namespace engine {
class SceneObject;
}

namespace game {

class MenuTextBox;

class QuillomarWindowContent : public WindowContent {
public:
    void Describe(engine::Fields& fields) override;

    /// The captions beside the buttons, in window units: as wide as the panel leaves, less a margin for
    /// the wrap, which counts every letter as wide as the average one.
    static constexpr engine::Vec2 CAPTION_SIZE{450, 450};
    static constexpr float CAPTION_CHARACTER_SIZE = 5;
    static constexpr engine::Color CAPTION_SHADOW{0, 0, 0, 59 / 255.0f};
    /// A touched button's punch, and the moment an open gate leaves before the button acts, in seconds.
    static constexpr engine::Vec3 BUTTON_PUNCH{0.5, 0.5, 0};
    static constexpr double BUTTON_PUNCH_TIME = 0.2;
    static constexpr double ACTION_DELAY = 0.1;
    static constexpr double TOUCH_RAY_DEPTH = 1000;

    void Activate(bool activate) override;
    /// Gives every caption its words in the current language.
    void LocalizeContent();

    /// The gate let the player through: does the waiting action if this window shows, and waits no more.
    void OnParentalGateUnlocked();
    /// An attempt at the gate ended, passed or not: nothing waits any longer.
    void OnParentalGateEntryAttemptCompleted(bool success);

    engine::Ref<engine::SceneObject> facebookButton, newsletterButton, supportButton, privacyPolicyButton;
    engine::Ref<MenuTextBox> fbButtonText, newsletterButtonText, supportButtonText, ppButtonText;
    ButtonAction performButtonActionOnPGUnlock = ButtonAction::None;
    engine::Ref<engine::SceneObject> targetButton;
    bool waitingToPerformButtonAction = false;

protected:
    void Start() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;

private:
    engine::Routine PerformAfterDelay();
    void Perform(ButtonAction action);
    static void OpenPrivacyPolicy();
    /// The newsletter's sign-up, as its button's action does.
    static void GoToNewsletterSignup();
    engine::Ref<MenuTextBox> AddCaption(engine::SceneObject* button, const std::string& text);
};

} // namespace game
