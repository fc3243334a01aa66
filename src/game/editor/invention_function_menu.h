#pragma once
/// The function menu: the column of big buttons that slides out from the top left of both level scenes.
///
/// Closed, only its handle peeks out of the screen's left edge. A tap on the handle stops a run and slides
/// the menu out over a dimming plane (or back in); a tap on the dim slides it back in. Which buttons the
/// column holds depends on what the player is doing (`MenuType`): a story level offers map, reset and
/// next; the player's own invention in play mode map, edit and replay; an invention being built map,
/// play, save and trash, a little smaller; a friend's invention map, download and replay.
///
///     if (InventionFunctionMenu::IsOpen()) return;   // the editor's other controls rest while it is out
///
/// The scene's invention controller makes the menu once, with `Create`, when the scene starts. While it
/// is out the level camera is off.
///
/// The buttons' actions, saving with its thumbnail among them, are in invention_function_menu_actions.cpp.
/// A save writes the slot file at once; the thumbnail follows over the next frames, and only then does
/// "Saving..." go and "Invention saved!" come. A slot file that cannot be written is reported to the
/// player, and nothing that follows it (the thumbnail, the saved message, leaving the editor) happens.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/app/touch_handler.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
class Transform;
class Tween;
} // namespace engine

namespace game {

class FadeMasterFadePlane;
class MenuHint;
enum class HintType;

/// What the player is doing in the level scene, which decides the menu's buttons.
enum class MenuType {
    Invention = 0,         // a story level: map, reset, next
    EditableInvention = 1, // the player's own invention, played: map, edit, replay
    CustomInvention = 2,   // the player's own invention, built: map, play, save, trash (small)
    FriendsInvention = 3,  // a friend's invention: map, download, replay
};

class InventionFunctionMenu : public TouchHandler {
public:
    void Describe(engine::Fields& fields) override;

    static constexpr std::string_view TEMPLATE = "GUI/FunctionMenu";
    static constexpr std::string_view BUTTON_TEMPLATE = "GUI/FunctionMenuButtonSprites/GeneralButton";
    static constexpr std::string_view ICON_TEMPLATE_PREFIX = "GUI/FunctionMenuButtonSprites/";
    static constexpr std::string_view CAPTION_TEMPLATE = "MenuStrip/Settings/ButtonDescription";
    /// The save text of an invention without parts; it stands for a slot that has no file yet.
    static constexpr std::string_view EMPTY_INVENTION = "[Q]::[Q][BG]:BgHills:[BG]";
    /// The player's invention slots, numbered from 1.
    static constexpr int NR_OF_INVENTION_SLOTS = 16;

    /// The menu of the current scene; null when there is none.
    static inline InventionFunctionMenu* instance = nullptr;
    /// The object made from the menu's template.
    static inline engine::Ref<engine::SceneObject> menuRoot;

    /// Builds the menu of the current scene, closed, with the buttons of the game state. Null (with an
    /// error) when the template cannot be made or there is no main camera.
    static InventionFunctionMenu* Create();
    /// Whether the menu of the current scene is out (or sliding out).
    static bool IsOpen() { return instance && instance->isOpen; }

    /// Slides the menu out over a new dimming plane; nothing when it is out already.
    void Open();
    /// Slides the menu in; with `doFade` false the dim goes at once instead of fading. Nothing when in.
    void Close(bool doFade);

    MenuType Type() const { return menuType; }
    /// The button objects, top to bottom.
    const std::vector<engine::Ref<engine::SceneObject>>& MenuButtons() const { return menuButtons; }
    /// The button named `name`, or null.
    engine::SceneObject* Button(std::string_view name) const;

    // ---- the buttons' actions (invention_function_menu_actions.cpp)

    /// Saves the invention being built into the selected slot, with its thumbnail; with
    /// `showOnCompleteMessage` "Invention saved!" floats up once the thumbnail is written, otherwise only
    /// the save sound plays. False when the slot file could not be written: then the player is told so,
    /// and no thumbnail and no success follow.
    bool ButtonFunctionSaveLevel(bool showOnCompleteMessage);
    /// The same, at once and quietly, before play mode; false when the file could not be written.
    bool SaveImmediate();
    /// Play mode of the invention being built, saved first when it has changed. A failed save keeps the
    /// player in the editor.
    void ButtonFunctionPlayEditableLevel();
    /// Back to editing the invention being played; nothing in any other state.
    void ButtonFunctionEditLevel();
    /// A story level's reset button reloads it; the invention being built is cleared: its parts go back
    /// to the tray and the menu slides in.
    void ButtonFunctionTrash();
    /// Copies a friend's invention into the player's lowest free slot, once per visit.
    void ButtonFunctionSaveFriendsLevel();

    /// The selected slot has no file yet.
    bool IsATotalyNewSavedInvention() const;
    /// The scene's save text differs from the slot's file (or from the empty invention, without one).
    bool LevelHasUnsavedContent() const;
    /// The parts root holds any part.
    bool LevelHasContent() const;
    /// Leaving or clearing asks first: an invention is being built and it has unsaved changes.
    bool ShowConfirmPopup() const;

    /// The save question of the map button: save (true) saves without the saved message.
    void OnMenuConfirmPopupAnswered(bool answer);
    /// After the save question closed: leaves unless cancelled, or unless the save failed.
    void OnMenuConfirmPopupClosed(bool userCanceled);
    /// The trash question: yes clears, no undoes the button's press.
    void OnTrashConfirmPopupAnswered(bool answer);

    /// How long a full slide takes, s.
    static constexpr double SLIDE_TIME = 0.5;
    /// The dim behind the open menu.
    static constexpr float DIM_ALPHA = 0.65f;
    /// A pressed button grows by this much and stays so until the menu opens again.
    static constexpr double PRESS_SCALE = 1.15;
    /// How long a pressed button stays grown when it springs back by itself, s.
    static constexpr double PRESS_SPRING_BACK_TIME = 0.337;
    /// Rows lie this many button heights apart.
    static constexpr double ROW_SPACING = 1.25;
    /// The first row of the smaller buttons lies this much nearer the top.
    static constexpr double SMALL_FIRST_ROW = 0.75;
    /// How far the buttons' ray reaches, world units: past the menu and its dim, short of the play area.
    static constexpr double BUTTON_RAY_LENGTH = 10;
    /// On screens twice as wide as high or more the menu keeps to the centred band of this aspect.
    static constexpr double LAYOUT_ASPECT = 1.77778;
    /// Above every part and every handle of the play area.
    static constexpr int SORTING_ORDER = 5000;
    static constexpr const char* HINT_ANCHOR = "HintAnchor";
    static constexpr const char* HINT_TEMPLATE = "GUI/MenuHint";
    /// The bubbles' sizes in their buttons' units: about one screen pixel to a unit of the bubble's art
    /// on both kinds of button.
    static constexpr double PLAY_HINT_SCALE = 70, EDIT_HINT_SCALE = 60;
    /// The play button's hint hangs this much further out, past the caption of the smaller buttons.
    static constexpr double PLAY_HINT_ANCHOR_STRETCH = 1.18;
    /// The size a save's thumbnail is stored at, pixels.
    static constexpr engine::Vec2 THUMBNAIL_SIZE{640, 480};
    static constexpr const char* THUMBNAIL_FOLDER = "Thumbnails";

protected:
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
    void OnDestroy() override;

private:
    void Position();
    /// A button of the menu with its icon and caption: at full size, or at the workshop's smaller size.
    void CreateButton(const std::string& name, const std::string& icon, const std::string& caption);
    void CreateSmallButton(const std::string& name, const std::string& icon, const std::string& caption);
    void BuildButton(const std::string& name, const std::string& icon, const std::string& caption, bool small);
    void CreateMenu();
    /// The hint bubble of the play-mode or edit-mode button, hidden until the menu is out, while the player
    /// has not yet pressed that button.
    void AddMenuHint(HintType type);
    /// The next button shows only where the level is not its chapter's last.
    void SetButtonVisibilty();
    void OnButton(engine::SceneObject& button);
    void ApplyButtonEffect(engine::SceneObject& button, bool springBack);
    void RevertButtonEffect(engine::SceneObject& button);
    void RevertAllButtonEffects();
    engine::Routine SetBackScaleToNormal(engine::Ref<engine::SceneObject> button);
    /// Writes the slot file; on failure tells the player. The shared first half of every save.
    bool WriteSlot(const std::string& slot);
    static void ReportSaveFailure();
    /// The selected invention slot.
    static std::string Slot();

    // ---- set in the template
    float buttonSize = 1;
    float smallButtonSize = 1;
    /// How far in front of the main camera the menu hangs, world units.
    float cameraOffset = 9;

    MenuType menuType = MenuType::Invention;
    std::vector<engine::Ref<engine::SceneObject>> menuButtons;
    /// The hint bubbles made for this menu.
    std::vector<engine::Ref<MenuHint>> menuHints;
    bool isOpen = false;
    engine::SceneObject* _sceneObject = nullptr;
    engine::Transform* _transform = nullptr;
    engine::Vec3 closedPosition{0}, openPosition{0};
    engine::Ref<engine::Tween> currentTweener;
    engine::Vec3 buttonScale{1}, smallButtonScale{1}, currentButtonScale{1};
    engine::Ref<FadeMasterFadePlane> _fadePlane;
    /// A friend's invention has been copied into a slot of the player's in this visit.
    bool inventionDownloaded = false;
    /// The save answer of the leave question could not write the file: the player stays.
    bool _leaveSaveFailed = false;
};

} // namespace game
