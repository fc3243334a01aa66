#pragma once
/// The side menu of the chapter screen: a painted board that waits at the left edge with only its flap
/// showing. A touch on the flap slides it 700 units in over a dimmed screen; a second touch on the flap,
/// or one on the dim beside it, slides it back. Its buttons show one window at a time: the maker page
/// (shown first, also while the strip is closed), settings, information, language and rating, and in
/// the Steam edition a quit button.
///
///     if (MenuStrip* strip = MenuStrip::instance) strip->onResetProgress.Subscribe(this, &Box::Relock);
///
/// The strip hears every touch and makes one hit test for the flap, the dim and its buttons; each
/// window answers its own touches (`WindowContent`). Its template is "MenuStrip/MenuStrip": the board,
/// the flap, the buttons and the windows, which it names in its fields.

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/app/touch_handler.h"

#include <string>

namespace engine {
class SceneObject;
}

namespace game {

class MenuStripButton;
class ParentalGate;
class WindowContent;

class MenuStrip : public TouchHandler {
public:
    void Describe(engine::Fields& fields) override;

    /// The live strip, or null.
    static inline MenuStrip* instance = nullptr;

    /// How far the open strip lies to the right of the closed one, in world units.
    static constexpr double OPEN_DISTANCE = 700;
    /// How long a slide and its dimming take, s.
    static constexpr float SLIDE_TIME = 0.5f;
    /// How dark the screen behind the open strip gets.
    static constexpr float DIM_ALPHA = 0.65f;
    /// Where the dim lies while the strip opens: this far in front of the camera, behind the strip.
    static constexpr double OPENING_FADE_OFFSET = 100;
    /// How far a touch ray looks for the flap, the dim and the buttons, in world units.
    static constexpr double TOUCH_RAY_DEPTH = 1000;
    /// The name of the settings button row that clears all progress.
    static constexpr const char* RESET_BUTTON_NAME = "ResetButton";

    /// True once the strip starts to open; false once it has finished closing.
    engine::Event<bool> onMenuOpened;
    /// After the player has confirmed clearing all progress and it is done.
    engine::Event<> onResetProgress;

    /// Whether the strip is fully open and not sliding; false while it opens.
    bool IsOpen() const { return open; }
    /// True unless the strip is fully open and still; also while it opens.
    bool IsClosedOrClosing() const { return !open || isTweening; }

    /// Slides the strip open over the dim; ignored while it is open or sliding.
    void OpenMenu();
    /// Slides it closed; ignored unless it is open and still.
    void CloseMenu();

    /// What every button of the settings window reports: its object's name and, for a toggle, its new
    /// value. Only the reset button does something here: it asks, and on a yes clears all progress.
    void OnClickedSettingsButton(const std::string& buttonName, bool value);

    /// The colour of the drop shadows under the windows' texts.
    engine::Color textDropShadowColor{0.23f, 0.16f, 0.14f, 0.6f};

    engine::Ref<engine::SceneObject> menuFlap;
    engine::Ref<MenuStripButton> quillomarButton, settingsButton, infoButton, languageButton, rateButton, quitButton;
    engine::Ref<WindowContent> quillomarWindowContent, languageWindowContent, infoWindowContent, settingsWindowContent,
        rateUsWindowContent;
    /// The gate in front of the windows' links out of the game, on the strip's own object. Every opening
    /// of the strip locks it again; closing the strip ends a challenge that shows.
    engine::Ref<ParentalGate> parentalGate;

protected:
    void Awake() override;
    void Start() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
    void OnDestroy() override;

private:
    /// Shows `shown` (given `Activate(true)` first), presses its button, and puts away the others.
    void ShowWindow(MenuStripButton* button, WindowContent* shown);
    void OnResetQuestionAnswered(bool yes);
    void OnQuitQuestionClosed(bool quit);
    /// Turns the flap to point the other way.
    void FlipFlap();

    bool open = false;
    bool isTweening = false;
    engine::Vec3 closedPosition{0};
    engine::Vec3 openPosition{0};
    double fadeOffset = 0;
};

} // namespace game
