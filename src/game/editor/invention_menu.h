#pragma once
/// The parts tray: the strip along the bottom of both level scenes, with its tabs, its rows of part icons
/// and their count badges, and the touch handler that makes, moves and drops parts.
///
/// The tray hangs in front of the main camera as its child, so it moves with the view. It is built on its
/// first frame from the parts catalogue and from the starter parts of the level or invention: in a story
/// level it holds only the Inventory tab with the level's starter parts; in the workshop it holds a tab per
/// catalogue category and the Inventory tab, into which the player drops the parts of a puzzle.
///
/// A touch on an icon makes the part at once, but keeps it out of sight; the part shows under the finger
/// when the finger leaves the tray, and only then is one taken from the tray. Dragged back over the tray it
/// is given back and vanishes. A touch on a placed part picks it up; during a run it first stops the run.
/// Every change of an amount goes through `ValidateAndUpdateItemAmount`.
///
///     InventionMenu::instance->ValidateAndUpdateItemAmount("BeltPart", +1, false);   // a belt came back
///
/// One tray exists per level scene; it publishes itself in `instance` when created.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/app/touch_handler.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class SceneObject;
class Transform;
struct RaycastHit;
} // namespace engine

namespace game {

class InventionPart;
class ItemRotation;
class InventionTab;
class PartCounter;

class InventionMenu : public TouchHandler {
public:
    /// Part name and amount, in the order the icons show (and a saved invention lists its starter parts).
    using Amounts = std::vector<std::pair<std::string, int>>;

    void Describe(engine::Fields& fields) override;

    /// The tray of the current scene; null when there is none.
    static inline InventionMenu* instance = nullptr;

    // ---- set on the scene's tray object
    /// A held part turns to the side the finger moves, when it moves more than `FLIP_THRESHOLD` a frame.
    bool useFlipOnTouchMovement = false;
    /// The workshop's tray; the game state decides the other two flags there.
    bool isSandBoxCreationScene = false;
    bool isPlayerCreatedScene = false;
    bool isEditingPlayerCreatedScene = false;
    /// The tray's height as a share of the screen's.
    float _menuHeightOfScreen = 0.125f;
    /// The gap before every icon, world units at the tray's depth.
    float _menuIconPaddingX = 0.005f;
    /// Smoothing of the icons' glides, of the tray's slide and of a flicked row (see `Smooth`).
    float _menuIconShowHideSmooth = 15, _menuShowHideSmooth = 15, _menuSwipeSmooth = 0.7f;
    /// How often more the crowded-invention warning may show.
    int showTimeCount = 5;

    // ---- tabs and amounts
    const std::vector<engine::Ref<InventionTab>>& menuTabs() const { return _menuTabs; }
    InventionTab* ActiveTab() const;
    /// The amounts of the active tab.
    const Amounts& PartsRuntimeAmounts() const { return *_partsRuntimeAmounts; }
    /// The amounts of all category tabs together.
    const Amounts& RegularPartsRuntimeAmounts() const { return _RegularPartsRuntimeAmounts; }
    /// The Inventory tab's amounts: the invention's starter parts, which a save writes.
    const Amounts& StarterPartsRuntimeAmounts() const { return _StarterPartsRuntimeAmounts; }
    /// The amount of a part in the active tab's table; 0 when it has none.
    int AmountOf(std::string_view name) const;

    /// Builds the tray: geometry and background, then the tabs.
    void Initialize();
    void InitTabs();
    /// Fills one tab's row and amount table.
    void LoadTabContent(InventionTab& tab);
    /// Shows a tab and makes its table the active one; nothing for none.
    void ActivateTab(InventionTab* tab);

    /// Takes one piece (`change` -1) or gives one back (+1). `isClearCall` when the workbench is cleared.
    /// False, changing nothing, when the stored amount is negative or when there is nothing to take.
    bool ValidateAndUpdateItemAmount(std::string_view itemName, int change, bool isClearCall);
    /// The active tab when it lists the part, else the first tab that does; null when none does.
    InventionTab* GetTabContainingItem(std::string_view itemName) const;
    /// Whether a part given back with the Inventory shown becomes a starter part.
    bool CanItemBeAddedToInventory(std::string_view itemName) const;
    /// Shows or hides one icon; its neighbours glide (shown tab) or jump (other tabs) to their places.
    void SetShowMenuItem(bool show, std::string_view itemName);
    /// Appends an Inventory icon for the part, with amount 0, at the row's right end.
    void AddNewInventoryItemStack(std::string_view itemName);
    /// Removes the part's Inventory icon; its right neighbours glide left.
    void RemoveInventoryItemStack(std::string_view itemName);
    void CalculateMenuScrollBounds(InventionTab& tab);
    void CalculateMenuScrollBounds(float widthChange, InventionTab& tab);
    /// Editing an invention: the category amounts lose what the Inventory and the scene already hold.
    void UpdateRegularItemAmounts();
    /// The workshop: parts that are neither offered nor unlocked go to 0.
    void RemoveUnavailableItems();
    /// The category amounts become the table, the Inventory the same names at 0; the copy comes back.
    Amounts LoadStarterItemsFromDictionary(const Amounts& table);
    Amounts LoadStarterItems(std::string_view inventionString);

    /// Makes a category icon sparkle when its part is on the sparkle list ("[Name]" in `sparkleList`).
    void AddSparklerForNewItems(engine::SceneObject& icon, engine::Transform& iconTransform, const std::string& name,
                                const std::string& sparkleList);
    /// A badge for the icon, showing `amount`; null (with an error) when the icon has no "CounterPos".
    static PartCounter* InitItemCounter(engine::SceneObject& icon, int amount);
    static PartCounter* SetItemCounter(engine::SceneObject& icon, int amount);
    /// A tray icon for the part: "PartIcons/" + name with a rectangle hit area and a badge, drawn above
    /// the tray. Null, with one warning, for a name that has no icon.
    static engine::SceneObject* MakeIcon(const std::string& name, int amount);

    // ---- where the tray is
    /// Whether a world point lies below the tray's top edge (which follows the tray when it slides).
    bool IsOverMenu(const engine::Vec3& worldPoint) const;
    /// The same for the touch's screen point, at the tray's depth.
    bool MouseIsOverMenuRightNow(const GenericTouch& touch) const;
    /// The transform's world z minus the main camera's.
    static double ZDistanceFromCamera(const engine::Transform& transform);
    static double ZDistanceFromCamera(double z);
    /// Half the tray's width and height, world units.
    static const engine::Vec2& MenuSize() { return _menuSize; }
    engine::SceneObject* Background() const { return menuBG.Get(); }
    engine::SceneObject* ScrollingParent() const { return _scrollingParent.Get(); }

    // ---- parts under fingers
    const std::map<int, engine::Ref<InventionPart>>& FingerToInventionPartMapping() const {
        return _fingerToInventionPartMapping;
    }
    /// Makes the part of the icon `name` under the finger, held and out of view 50000 units up;
    /// `validated` when its piece is already taken. Null when no such part exists.
    InventionPart* CreateInventionPartOnTouch(std::string_view name, const GenericTouch& touch, int fingerId,
                                              bool validated);
    /// Maps the finger to the part, when it holds none yet.
    void AddFingerToInventionPartMapping(int fingerId, InventionPart& part);
    bool CanAddFingerToInventionPartMapping(int fingerId) const;
    /// Forgets which part the finger drags (the rope manager, when a rope ends).
    void RemoveFingerMapping(int fingerId);
    /// Part position minus point in x and y, z 0.
    static engine::Vec3 CalculateGrabOffsetVector(const engine::Transform& part, const engine::Vec3& point);
    /// Whether the level camera follows a dragged part.
    bool IsCameraScrollingWithObject() const;

    /// Only this part can be touched (its ring is open).
    /// Whether the touch is on the shown rotation ring of `part`.
    bool IsInteractingWithThisPartsItemRotator(const GenericTouch& touch, const InventionPart& part) const;
    /// The same, or on any shown ring that the touch's ray meets: such a touch is the ring's, not the tray's.
    bool IsInteractingWithItemRotatorOnAnyPartUnderMyFingerOrMyPart(const GenericTouch& touch,
                                                                    const InventionPart& part) const;
    /// The rings whose colliders the touch's ray meets, nearest first.
    std::vector<ItemRotation*> GetAllItemRotationFromRay(const GenericTouch& touch) const;
    void TurnOffTriggerCollidersOnAllButThisOne(InventionPart& part);
    void TurnOnTriggerCollidersOnAll();
    /// All touchable again; after the next physics step the touch begins once more.
    void TurnOnTriggerCollidersOnAllAndReGrab(const GenericTouch& touch, int fingerId);

    /// Destroys every held part, giving back the pieces of those drawn out, and resets pressed icons.
    void ClearHeldItems();
    /// Slides the tray into view or out of it.
    void ShowMenu(bool show);
    /// A row left of its bound after a change glides back to it.
    void LerpInventoryIfOutOfBounds();
    /// The icon under the finger looks pressed.
    void MenuIconBeganTouch(engine::SceneObject& icon, const GenericTouch& touch, int fingerId);
    void MenuIconEndedTouch(const GenericTouch& touch, int fingerId);
    void ResetMenuIcon(engine::SceneObject& icon);

    /// The too-many-bodies warning shows above this many bodies, outside story levels.
    static constexpr int MAX_RIGIDBODIES_BEFORE_WARNING = 40;
    /// Horizontal touch delta, screen pixels per frame, above which a held part flips.
    static constexpr float FLIP_THRESHOLD = 6;
    /// Smoothed horizontal delta, pixels per frame, above which a released scroll is a flick.
    static constexpr float SWIPE_THRESHOLD = 15;
    /// World units of glide per pixel of that delta.
    static constexpr float SWIPE_SPEED_MULTIPLIER = 0.01f;
    /// How far above its place a part made from an icon waits, unseen, until it leaves the tray.
    static constexpr double HIDDEN_PART_HEIGHT = 50000;
    /// How far the tray's and the parts' ray tests reach, world units: past the level's far clip.
    static constexpr double RAY_LENGTH = 3000;
    /// Icons draw above the tray's art (5000 and up); this is added to their own sorting orders.
    static constexpr int ICON_SORT_ORDER = 5010;
    /// Where tray icons are: "PartIcons/" + the part's name.
    static constexpr const char* ICON_PATH = "PartIcons/";
    /// The finger that scrolls no row.
    static constexpr int NO_FINGER = -1;
    /// How far a started run slides the tray down, in half tray heights.
    static constexpr double HIDE_DISTANCE = 3.5;
    /// The desktop edition's mouse scrolling: the edge columns (share of the width) above the bottom
    /// strip (share of the height) scroll by the edge step, the wheel elsewhere by its step; local x per
    /// frame, not per second.
    static constexpr double MOUSE_EDGE = 0.05337, MOUSE_EDGE_HEIGHT = 0.1;
    static constexpr double MOUSE_EDGE_STEP = 0.0031337, MOUSE_WHEEL_STEP = 0.011337;
    /// The layout keeps to this aspect's centred band on screens twice as wide as high or more.
    static constexpr double LAYOUT_ASPECT = 1.77778;
    /// The sparkle list, read once per set-up.
    const std::string& SparkleList() const { return _sparkleList; }

    // ---- linking trigger parts to their consequences (invention_menu_consequences.cpp)
    //
    // A trigger part (`isConsequenceCharacter`) waits for one chosen part, shown in the bubble above it.
    // Placing a new trigger part, or tapping a placed one, starts picking: the tray slides away, a dialog
    // asks the player to choose and offers a cancel button, and a marker pulses on every part that may be
    // chosen. The next touch on such a part links it.

    /// Starts picking for `trigger`; a trigger still waiting for its pick is superseded.
    void SetNextToAsConsequenceConnectionTo(InventionPart& trigger);
    /// Puts a pick marker on every part that may be chosen (`gift`: any part that is no trigger part), or
    /// removes them all.
    void ShowPossibleConsequenceConnections(bool show, bool gift);
    /// A touch found `part` while picking: an eligible part is linked, anything else is ignored.
    void ConsequencePickingLogic(InventionPart& part);
    /// Links `part` to the trigger being linked when the rules allow; a part that is itself a trigger is
    /// refused for a trigger without a star, and picking goes on.
    void TrySetAsConsequenceConnection(InventionPart& part);
    /// Opens the picking dialog and slides the tray away, or lets the dialog go (the tray comes back).
    void ShowConsequenceDialog(bool show);
    /// Ends picking without a link; the trigger's bubble closes after `delay` s (-1: the normal delay).
    void AbortConsequenceConnection(float delay);
    /// After a touch: the bubble on show closes; a fixed trigger part that is grabbed hides its own.
    void ConsequenceUnPickingLogic(InventionPart* part);
    /// The first step of every touch: the bubbles opened at level start close.
    void FirstTimeConsequenceLogic();
    /// At level start: each trigger part picks again the part its saved link names and shows its bubble
    /// until the first touch. A part with a star or gift stops being a trigger part.
    void StartPossibleConsequenceBubbleIntro(const std::vector<engine::Ref<InventionPart>>* parts);
    /// Records `part` as the one whose bubble the next touch closes.
    void IsShowingConsequenceBubbleWith(InventionPart& part);
    /// A fixed trigger part opened its bubble by a touch: the next touch closes it again.
    void AddOpeningConsequenceBubble(InventionPart& part);

    bool IsSettingConsequenceConnection() const { return settingNextAsConsequenceConnection; }
    InventionPart* ConnectingConsequence() const;
    engine::SceneObject* ConsequenceDialogObject() const { return consequenceDialog.Get(); }
    const std::vector<engine::Ref<engine::SceneObject>>& PickIndicators() const { return pickIndicators; }
    /// The part whose bubble the next touch closes.
    engine::Ref<InventionPart> currentPartShowingConsequenceBubble;

    /// How long a bubble stays after picking ends with a link or is superseded, s.
    static constexpr float CONSEQUENCE_BUBBLE_LINGER = 1.337f;
    /// How long a bubble stays after a cancel or a touch elsewhere, s.
    static constexpr float CONSEQUENCE_BUBBLE_CLOSE = 0.1f;
    /// A pick marker hangs this far in front of its part, toward the camera, world units.
    static constexpr double PICK_INDICATOR_TOWARD_CAMERA = 2;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
    void OnMovedTouch(const GenericTouch& touch, int fingerId) override;
    void OnEndedTouch(const GenericTouch& touch, int fingerId) override;
    void OnCanceledTouch(const GenericTouch& touch, int fingerId) override;
    void OnStationaryTouch(const GenericTouch& touch, int fingerId) override;
    void OnDestroy() override;

private:
    // ---- set-up
    void SetModeFlags();
    Amounts InventoryContent() const;
    void PlaceTab(engine::SceneObject& tabObject, InventionTab& tab);
    void ComputeGeometry();
    void ShowHelp(engine::SceneObject* help, const std::string& text);
    engine::Routine DoBeganTouchRoutine(GenericTouch touch, int fingerId);

    // ---- touches
    void DoBeganTouch(const GenericTouch& touch, int fingerId);
    /// The icon under the point (hit areas of the shown row first) or else the object of the nearest
    /// collider on the camera ray; false when nothing is there.
    bool SpecialRaycast(const engine::Vec3& screenPoint, engine::SceneObject*& hitObject, engine::RaycastHit& hit,
                        double depth) const;
    void HitInInventionAreaWhileInventionIsStopped(const GenericTouch& touch, int fingerId,
                                                   const engine::Vec3& hitPoint);
    std::vector<engine::RaycastHit> GetPlaceableTypes(const std::vector<engine::RaycastHit>& hits) const;
    void WarnIfTooManyBodies(const InventionPart& part);
    engine::Vec3 TouchAtMenuDepth(const GenericTouch& touch) const;
    InventionPart* HeldPart(int fingerId) const;

    // ---- scrolling and sliding
    void HandleMenuScrolling(const GenericTouch& touch, int fingerId);
    /// The desktop edition scrolls the row while the mouse rests at the tray's ends or the wheel turns.
    void MouseScrolling();
    void MenuLerpings();
    void OnStartInventionEvent();
    void OnStopInventionEvent() {}

    // ---- amounts
    Amounts& RegularOrStarter(bool starter) {
        return starter ? _StarterPartsRuntimeAmounts : _RegularPartsRuntimeAmounts;
    }
    static int* Find(Amounts& table, std::string_view name);
    static float IconWidth(const engine::SceneObject& icon);

    std::vector<engine::Ref<InventionTab>> _menuTabs;
    engine::Ref<InventionTab> activeTab;
    Amounts _RegularPartsRuntimeAmounts, _StarterPartsRuntimeAmounts;
    Amounts* _partsRuntimeAmounts = &_StarterPartsRuntimeAmounts;
    using Badges = std::map<std::string, engine::Ref<PartCounter>, std::less<>>;
    Badges _regularPartsToCounterMapping, _starterPartsToCounterMapping;
    Badges* _partsToCounterMapping = &_starterPartsToCounterMapping;

    engine::Ref<engine::SceneObject> menuBG;
    engine::Ref<engine::SceneObject> regularMenuBg, regularMenuHelpMessage;
    engine::Ref<engine::SceneObject> inventoryMenuBg, inventoryMenuHelpMessage;
    engine::Ref<engine::SceneObject> _scrollingParent;
    static inline engine::Vec2 _menuSize{0};
    engine::Vec3 _iconScale{1};
    engine::Vec3 topRightOfMenu{0}, bottomLeftOfMenu{0}, menuPosition{0};
    uint32_t combinedInteruptionMask = 0;
    std::string _sparkleList;

    std::map<int, engine::Ref<InventionPart>> _fingerToInventionPartMapping;
    std::map<int, engine::Ref<engine::SceneObject>> _fingerToMenuIconMapping;

    std::map<int, engine::Vec3> _touchDeltas;
    float _menuSwipeLerpTargetPositionX = 0;
    engine::Vec3 _menuLerpTargetPosition{0}, _menuHiddenPosition{0}, _menuVisiblePosition{0};
    float _menuScrollMinX = 0, _menuScrollMaxX = 0;
    engine::Vec3 _moveOffset{0};
    int _fingerIdInteractingWithMenu = NO_FINGER;
    bool lerpMenuIcons = false, expandInventoryLerp = false;
    engine::Vec3 targetPosition{0}, menuSwipeClampedLerp{0};
    bool lastInventionRunningStatus = false, hideShowMenu = false;

    // ---- consequence picking
    engine::Ref<engine::SceneObject> consequenceDialog;
    /// Trigger parts whose bubbles opened without a pick; absent until one does.
    std::optional<std::vector<engine::Ref<InventionPart>>> openingInventionPartShowingConsequences;
    std::vector<engine::Ref<engine::SceneObject>> pickIndicators;
    bool settingNextAsConsequenceConnection = false;
    engine::Ref<InventionPart> connectingConsequence;
};

} // namespace game
