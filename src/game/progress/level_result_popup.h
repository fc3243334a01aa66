#pragma once
/// The popup that comes up when a level is won: a headline, the level's line, the stars of the run
/// popping in one by one, and three big buttons (next level, replay, map).
///
///     LevelResultPopup::CreateInstance();   // once, by the app root
///     LevelResultPopup::Show(2.5f);          // by the goal: appears 2.5 s later, the run going on beneath
///     LevelResultPopup::CancelShow();        // by a stop: a popup still waiting does not appear
///
/// One popup serves the whole game: made once from `TEMPLATE`, kept across scene loads and hidden
/// between uses. It counts as an open popup only while it is shown. Before each scene change the scene
/// flow takes it off the camera (`UnparentInstance`), and every scene load hides it.
///
/// The stars of the run are stored in the progress store as they start to pop, so that the map shows
/// them at once and after a restart. In a story level each star that counts for the first time then
/// moves the chapter's star meter on; at every tenth star of a chapter the meter's gift, the chapter's
/// next star gift, is handed over with a show: the box pulses until the player presses anywhere, bursts
/// open, and the part flies into a mock parts tray and is unlocked for building.

#include "engine/core/math.h"
#include "game/screens/popup_window.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Sequence;
class TextMesh;
} // namespace engine

namespace game {

class FadeMasterFadePlane;
class StarMeterSlider;

class LevelResultPopup : public PopupWindow {
public:
    void Describe(engine::Fields& fields) override;

    static constexpr std::string_view TEMPLATE = "GameMenu/ResultPopup";
    static constexpr std::string_view STAR_BURST_TEMPLATE = "Effects/ResultStarBurst";

    /// The one popup, or null.
    static inline LevelResultPopup* instance = nullptr;
    /// The popup waits out its delay.
    static inline bool waitingToShow = false;
    /// The waiting popup shall hide instead of appearing.
    static inline bool cancel = false;

    /// Makes the popup unless there is one.
    static void CreateInstance();
    /// Gets the popup ready and shows it after `delay` seconds. Nothing without a popup, while it shows,
    /// or while it waits.
    static void Show(float delay);
    /// A popup waiting out its delay hides instead.
    static void CancelShow();
    /// Takes the popup off the camera and keeps it through the coming scene load.
    static void UnparentInstance();

    /// Lets the buttons be hit or not; the next button only while it is shown.
    void EnableButtons(bool enable);
    /// While the popup is active, a bounce of that star.
    void BounceStar(int index);

    /// Unlocks every star gift whose chapter has reached its threshold and that is still locked: a game
    /// closed during a gift's show keeps the stars and would otherwise lose the gift.
    static void UnlockGiftsAlreadyEarned();

    /// The meter's next threshold: the next multiple of the gift step above its count.
    int GetStaroMeterMaxValue() const;
    /// The new stars cross no gift threshold, so the buttons need not wait for a gift.
    bool CanInterruptStarsRoutine() const;
    /// The gift's show is under way; the buttons wait for its end.
    bool IsShowingGift() const { return _showingGift; }

    /// Stars of the run being shown, and those of them that count for the first time.
    int ShownStars() const { return showNrofStars; }
    int NewStars() const { return nrofNewStars; }
    /// A button was pressed since the popup was last shown.
    bool WasPressed() const { return pressed; }

    // ---- set in the template
    engine::Ref<engine::SceneObject> nextButton, replayButton, mapButton;
    engine::Ref<engine::SceneObject> bannerText;
    engine::Ref<engine::TextMesh> resultText, resultTextDropShadow;
    /// The three star pictures, left to right.
    std::vector<engine::Ref<engine::SceneObject>> stars;
    engine::Ref<engine::SceneObject> itemUnlockedText;
    engine::Ref<engine::SceneObject> staroMeter;
    engine::Ref<StarMeterSlider> staroMeterSlider;
    /// Holds the meter's label: every text mesh under it.
    engine::Ref<engine::SceneObject> staroMeterText;
    engine::Ref<engine::SceneObject> gift;

    // ---- the meter's state for the result being shown
    /// The part given when the meter fills; none outside story levels.
    std::string giftObject;
    int currentStaroMeterValue = 0, currentStaroMeterMaxValue = 0;
    /// After the gift the meter counts on toward the next one (else it hides).
    bool startNewStarCountWhenMeterIsFull = true;

    /// Where to put the popup under the main camera: far enough in front to be above every editor
    /// control, near enough for the button ray.
    static constexpr engine::Vec3 CAMERA_POSITION{0, 0, 6};
    /// How far the button ray reaches, in world units.
    static constexpr double BUTTON_RAY_LENGTH = 10;
    /// Seconds a star burst lives.
    static constexpr double STAR_BURST_TIME = 1;
    /// Above the popup and its stars.
    static constexpr int STAR_BURST_SORTING_ORDER = 7777;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
    void OnDestroy() override;

private:
    void GetReadyToShowLevelResult();
    engine::Routine WaitAndShow(float delay);
    void ShowLevelResults();
    engine::Routine ShowStars();
    engine::Routine ShowStarBurst(engine::Vec3 position);

    // ---- the star meter and its gift
    void SetupGiftAndStarSlider();
    void ResetAndHideGift();
    /// Shows the closed box when a gift is waiting, else hides the gift. The set-up shows the box with
    /// the meter instead, so nothing calls this.
    void SetupGift();
    void SetMeterLabel();
    engine::Routine IncreaseStaroMeter(float timeToFill);
    engine::Routine GiveGift();
    engine::Routine PulseWhileWaitingForInput(engine::Ref<engine::SceneObject> target);
    engine::Routine ShowItemUnlockedTextRoutine();
    engine::SceneObject* LoadCreateMenu();
    /// Inside an invention, draws everything under `target` with the popups' sorting order.
    static void SetSortingOrder(engine::SceneObject& target);
    void HideAndDisable();
    void ArrangeButtons();
    void ApplyButtonEffect(engine::SceneObject& button);
    void RemoveDimmingAtOnce();
    void OnSceneLoaded(const std::string& scene);

    void SetLocalizedBannerText();
    void SetLocalizedLevelResultText();
    void SetLocalizedLevelResultTextForCustomLevel();
    void SetLocalizedItemUnlockedText();
    /// Japanese is wrapped every few characters, having no spaces between its words.
    void SetLocalizedItemUnlockedTextJapanese();
    /// Puts the wrapped text on every text mesh of the item-unlocked line, which then waits hidden.
    void ShowItemUnlockedText(const std::string& text);
    void SetResultText(const std::string& text);

    std::array<engine::Ref<engine::Sequence>, 3> starSequences;
    int showNrofStars = 0;
    int nrofNewStars = 0;
    engine::Vec3 nextButtonOrgPos{0}, nextButtonOrgScale{1}, replayButtonOrgPos{0}, replayButtonOrgScale{1},
        mapButtonOrgPos{0}, mapButtonOrgScale{1};
    engine::Vec3 bannerOrgScale{1};
    engine::Vec3 orgScale{1};
    engine::Ref<engine::SceneObject> openGift, closedGift;
    engine::Vec3 giftOrgScale{1}, giftOrgPos{0};
    engine::Color orgShadowColor{0, 0, 0, 1};
    bool addNewStarsToStaroMeter = true;
    bool pressed = false;

    bool _ready = false;       // started: remembered its layout and hid itself
    bool _countedOpen = false; // counted in `windowsOpen` while shown
    bool _showingGift = false;
};

} // namespace game
