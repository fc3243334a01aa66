/*
 * Runs the tray of part icons along the bottom of the level scene: it builds the tabs with their
 * amounts, turns a press on an icon into a part that follows the finger, and takes parts back.
 * Start loads the invention first and builds the tabs after it, because parts already placed lower
 * the amounts. Each touch goes through HandleMenuScrolling before the part held by that finger is
 * moved or dropped. Takes and give-backs change the amounts in ValidateAndUpdateItemAmount, on the
 * table that ActivateTab selected or the regular one. Other methods mostly set targets, and
 * MenuLerpings glides row, tray and icons to them each frame.
 */
#include "game/editor/invention_menu.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "game/app/background_manager.h"
#include "game/app/base_components_settings.h"
#include "game/app/part_counter.h"
#include "game/app/plane_maker.h"
#include "game/app/rect_collider.h"
#include "game/app/scene_transition_manager.h"
#include "game/app/settings.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/app/vantro_util.h"
#include "game/editor/camera_controller.h"
#include "game/editor/grab_manager.h"
#include "game/editor/icon_sparkler.h"
#include "game/editor/invention_function_menu.h"
#include "game/editor/invention_tab.h"
#include "game/editor/item_rotation.h"
#include "game/editor/tutorial.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_menu_folder_contents.h"
#include "game/invention/invention_part.h"
#include "game/invention/menu_icon_cache.h"
#include "game/invention/storage_control.h"
#include "game/parts/drives/belt.h"
#include "game/parts/ropes/rope.h"
#include "game/parts/ropes/rope_manager.h"
#include "game/progress/blue_print.h"
#include "game/progress/progress_manager.h"
#include "game/screens/localizations.h"
#include "game/screens/message_popup.h"
#include "game/screens/popup_window.h"
#include "game/screens/tutorial_popup.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace game {

REGISTER_COMPONENT(InventionMenu);

using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr const char* REGULAR_TEMPLATE = "GUI/InventionMenuTemplate";
constexpr const char* INVENTORY_TEMPLATE = "GUI/InventionMenuInventoryTemplate";
constexpr const char* REGULAR_TAB = "GUI/InventionMenuRegularTab";
constexpr const char* INVENTORY_TAB = "GUI/InventionMenuInventoryTab";
constexpr const char* INVENTORY_ICON = "IconInventory";
constexpr const char* HELP_MESSAGE = "HelpMessage";
constexpr const char* COUNTER_POS = "CounterPos";
constexpr const char* COUNTER_TEMPLATE = "GUI/PartCounter";
constexpr const char* PART_PATH = "Parts/";
constexpr const char* ROW_PREFIX = "ScrollingParent_";
// An icon of the backgrounds tab changes the background only when its name starts with this.
constexpr const char* BACKGROUND_PREFIX = "Bg";
constexpr const char* BACKGROUNDS_CATEGORY = "Backgrounds";
// The part that the create-level tutorial asks the player to put into the toolbox.
constexpr std::string_view TUTORIAL_TOOLBOX_PART = "PlatformHorizontalLong";

/// While a tutorial runs, only the part its step asks for comes out of the tray.
bool TutorialLetsThrough(std::string_view icon) {
    const Tutorial* tutorial = Tutorial::Current();
    // Without a tutorial everything may be taken. With one, a part passes only at its own step:
    // the ball at step 2 and the basket at step 5 of the create-level tutorial, the cheese at step
    // 3 of a chapter level.
    if (!tutorial) return true;
    const int step = tutorial->currentTutorialStep;
    switch (tutorial->tutorialEventType) {
    case TutorialEventType::CreateLevel:
        return (icon == "BathingBall" && step == 2) || (icon == "ConsequenceLadyBasket" && step == 5);
    case TutorialEventType::ChapterLevel:
        return icon == "Cheese" && step == 3;
    case TutorialEventType::None:
        return false;
    }
    return false;
}
/// The toolbox's tab stands over the right end of the row, this share of the row's width: the last icon
/// stops left of it.
constexpr double TOOLBOX_TAB_SHARE = 0.085;
constexpr const char* HEROES_CATEGORY = "Heroes";
constexpr const char* COG_CATEGORY = "CogRelated";
constexpr const char* ROPE_CATEGORY = "RopeRelated";
constexpr const char* REGROUP_ROUTINE = "DoBeganTouchRoutine";
// The story level whose sleeping character must not move in edit mode.
constexpr const char* SLEEPER_LEVEL = "Level05_15";
constexpr const char* SLEEPER = "ObjectCharacterSleeper";
// Named here because they never crowd an invention: a rope or belt is many bodies for one piece.
constexpr const char* ROPE_ITEM = "RopePart";
constexpr const char* BELT_ITEM = "BeltPart";

// A tab sits this many of its half widths after the tray's left edge, and after the tab before it.
constexpr double FIRST_TAB_STEP = 1.15;
constexpr double NEXT_TAB_STEP = 1.65;
// The row hangs a little above the tray's middle, and its icons in front of the tray's art.
constexpr double ROW_LIFT = 0.001;
constexpr double ROW_TOWARD_CAMERA = 0.05;
// The badge hangs in front of its icon's drawing, icon units.
constexpr double BADGE_TOWARD_CAMERA = 0.5;
// A pressed icon rises (world units) and grows (times its scale).
constexpr double PRESSED_LIFT = 0.003;
constexpr double PRESSED_SCALE = 1.3;
// An icon is as high as this share of the tray.
constexpr double ICON_SHARE_OF_MENU = 0.15;
// The tray's middle sits this far (viewport units) below half its height.
constexpr double MENU_MIDDLE_DROP = 0.001;
// The background plane is a little larger than the tray, so no gap shows at its edges.
constexpr double BACKGROUND_MARGIN = 1.01;
// Glides stop this close to their targets, world units.
constexpr double ARRIVED = 0.0001;
// A scroll offset this short is none.
constexpr double NO_OFFSET = 0.00001;
// A smoothed delta this close to zero is none (squared pixels).
constexpr double NO_DELTA_SQUARED = 1e-10;

/// A name that a text or the catalogue may give a tray icon: letters, digits and "_", not a base piece.
bool IsPieceName(std::string_view name) {
    // The name becomes the end of a template path. Without slashes or dots it cannot lead to
    // another folder.
    if (name.empty() || name.front() == '_') return false;
    // The cast is needed because std::isalnum is undefined for negative values, which a plain char
    // can have for bytes above 127.
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

/// Moves `value` toward `target` by the share s × frame time (at most all the way).
Vec3 Smooth(const Vec3& value, const Vec3& target, float s) {
    // With s = 6 and a frame of 1/60 s a tenth of the remaining way is covered, so the movement
    // slows as it nears the target. A frame of half a second would give 3; the clamp makes that 1,
    // which lands on the target instead of shooting past it.
    const double t = std::clamp(double(s) * engine::Time::Delta(), 0.0, 1.0);
    return value + (target - value) * t;
}

void SetText(SceneObject* holder, const std::string& text) {
    if (!holder) return;
    for (engine::TextMesh* mesh : holder->GetComponentsInChildren<engine::TextMesh>(true)) mesh->text = text;
}

// Adds to each order instead of setting it, so the layers within the icon keep their sequence.
void RaiseSortingOrders(SceneObject& object, int by) {
    for (engine::Renderer* r : object.GetComponentsInChildren<engine::Renderer>(true)) r->sortingOrder += by;
}

} // namespace

void InventionMenu::Describe(engine::Fields& fields) {
    fields("useFlipOnTouchMovement", useFlipOnTouchMovement)("isSandBoxCreationScene", isSandBoxCreationScene)(
        "isPlayerCreatedScene", isPlayerCreatedScene)("isEditingPlayerCreatedScene", isEditingPlayerCreatedScene)(
        "_menuHeightOfScreen", _menuHeightOfScreen)("_menuIconPaddingX", _menuIconPaddingX)(
        "_menuIconShowHideSmooth", _menuIconShowHideSmooth)("_menuShowHideSmooth", _menuShowHideSmooth)(
        "_menuSwipeSmooth", _menuSwipeSmooth)("showTimeCount", showTimeCount);
}

// ---- lifecycle

void InventionMenu::Awake() {
    instance = this;
    // The rope manager is shared through the controller, and one that is already there is kept.
    // Otherwise one on this object is used, and only if that is missing too is one added.
    if (!InventionController::ropeManager) {
        RopeManager* ropes = GetComponent<RopeManager>();
        InventionController::ropeManager = ropes ? ropes : &object().AddComponent<RopeManager>();
    }
    // The grab ids are needed from the first touch.
    GrabManager::Init();
}

// The order of the steps matters. The mode flags decide which tabs are built, and the loaded parts
// decide the amounts on them, so both come before Initialize.
void InventionMenu::Start() {
    SetModeFlags();
    combinedInteruptionMask = InventionController::touchMask;

    // Parts a scene file put under the root are level objects; a placeable one there is a slip.
    std::vector<InventionPart*> authored;
    // Collected before the invention is loaded, so the list holds just the parts that came with
    // the scene file and not the loaded ones.
    if (Transform* root = InventionController::inventionPartsParent())
        for (InventionPart* part : root->object().GetComponentsInChildren<InventionPart>(true)) {
            // The slip is only reported. The part is still collected and keeps the type it has.
            if (part->type != InventionPartType::levelObject)
                engine::Log::Warn(
                    "Quillomar: There is a potential level object in InventionParts that are not set to type "
                    "levelObject.{}",
                    part->object().Name());
            authored.push_back(part);
        }

    // Before the controller starts: its introduction finds the parts already loaded.
    InventionController::LoadItemsDependingOnScene();
    // Comes after the load because an invention being edited has its placed parts subtracted from
    // the tabs' amounts here.
    Initialize();
    // The scene's own parts join the list after the tabs were built, so adding them does not lower
    // any amount. The search keeps a part that is already listed from being entered twice.
    auto& parts = InventionController::InventionParts();
    for (InventionPart* part : authored)
        if (std::none_of(parts.begin(), parts.end(), [&](const Ref<InventionPart>& p) { return p.Get() == part; }))
            parts.emplace_back(part);

    if (SceneTransitionManager::Instance().GetLoadedLevelName() == SLEEPER_LEVEL) {
        engine::Log::Info("Switch of animation?");
        if (SceneObject* sleeper = SceneObject::Find(SLEEPER))
            if (Transform* normal = sleeper->transform().Find("Normal"))
                if (auto* animator = normal->object().GetComponent<engine::Animator>()) animator->SetEnabled(false);
    }

    // Subscribed once the tray is complete, since the start handler works on its row and its held
    // items.
    GameEventManager::startInventionEvent.Subscribe(this, &InventionMenu::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &InventionMenu::OnStopInventionEvent);
    TouchHandler::Start();
}

void InventionMenu::OnDestroy() {
    // The menu of the next scene may already have put itself here, and clearing without the test
    // would wipe it.
    if (instance == this) instance = nullptr;
}

void InventionMenu::Update() {
    MenuLerpings();
    if (BaseComponentsSettings::appSuffix == BaseComponentsSettings::AppSuffix::STEAM) MouseScrolling();
}

// Moves the row by one step per frame while the pointer rests in a lower corner of the screen, or
// by the wheel elsewhere. While the left button is down nothing happens here, because a drag then
// sets the row's position.
void InventionMenu::MouseScrolling() {
    SceneObject* row = _scrollingParent.Get();
    if (!row || engine::Input::MouseButton(0)) return;
    const Vec2 screen = engine::RenderSystem::ScreenSize();
    const Vec2 at = engine::Input::MousePosition();
    const double wheel = engine::Input::Wheel().y;
    double step = 0;
    // In the side bands the wheel is not read at all. Only the height of the pointer decides there
    // whether the row moves.
    if (at.x < screen.x * MOUSE_EDGE || at.x > screen.x * (1 - MOUSE_EDGE)) {
        if (at.y < screen.y * MOUSE_EDGE_HEIGHT)
            step = at.x < screen.x * MOUSE_EDGE ? MOUSE_EDGE_STEP : -MOUSE_EDGE_STEP;
    } else if (wheel < 0) {
        step = MOUSE_WHEEL_STEP;
    } else if (wheel > 0) {
        step = -MOUSE_WHEEL_STEP;
    }
    if (step == 0) return;
    Vec3 local = row->transform().LocalPosition();
    // A positive step moves the row right and shows icons further left. The limits are those of
    // the active tab, copied by ActivateTab.
    local.x = std::min(double(_menuScrollMaxX), std::max(double(_menuScrollMinX), local.x + step));
    row->transform().SetLocalPosition(local);
    // The glide target has to follow. Otherwise MenuLerpings would pull the row back to its old
    // target in the next frame.
    _menuSwipeLerpTargetPositionX = float(local.x);
}

// Settles which of the three modes the scene is in before anything reads the flags, and loads the
// background that goes with it.
void InventionMenu::SetModeFlags() {
    SceneTransitionManager& flow = SceneTransitionManager::Instance();
    // A story level entered from another level drops whatever mode flags the scene was set up
    // with.
    if (flow.GetLoadedLevelName().starts_with("Level") && !flow.GetPreviousLevelName().empty())
        isSandBoxCreationScene = isPlayerCreatedScene = isEditingPlayerCreatedScene = false;
    // Every mode below needs this flag from the scene. Without it the flags stay as they are and
    // the level's own background is loaded.
    if (!isSandBoxCreationScene) {
        StorageControl::LoadLevelBackgroundFromDisc();
        return;
    }
    switch (flow.CurrentState()) {
    case GameState::NewCustomLevel:
        isSandBoxCreationScene = true, isEditingPlayerCreatedScene = false, isPlayerCreatedScene = false;
        break;
    case GameState::EditCustomLevel:
        isSandBoxCreationScene = true, isEditingPlayerCreatedScene = true, isPlayerCreatedScene = false;
        break;
    case GameState::PlayCustomLevel:
    // Playing clears the creation flag too, so InitTabs leaves out the category tabs and the
    // player has the Inventory alone.
    case GameState::PlayFriendsLevel:
        isSandBoxCreationScene = false, isEditingPlayerCreatedScene = false, isPlayerCreatedScene = true;
        break;
    default:
        // In other states the flags keep the values set in the scene.
        break;
    }
    StorageControl::LoadCustomLevelBackgroundFromDisc();
}

// ---- geometry

double InventionMenu::ZDistanceFromCamera(const Transform& t) { return ZDistanceFromCamera(t.Position().z); }

// The depth along z that the camera's screen and viewport conversions ask for. Without a main
// camera z itself is returned.
double InventionMenu::ZDistanceFromCamera(double z) {
    engine::Camera* camera = engine::Camera::Main();
    return camera ? z - camera->transform().Position().z : z;
}

// Works out the tray's corners, half size and middle in world units from the main camera's present
// place. The results are world points, so they grow stale when the camera moves. Without a camera
// the old values stay.
void InventionMenu::ComputeGeometry() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    double left = 0, right = 1;
    const engine::Rect area = camera->View().pixelRect;
    // The division is between whole numbers, so only screens at least twice as wide as high pass:
    // 2400 by 1080 gives 2, 1920 by 1080 gives 1. The height test also guards the division against
    // zero.
    if (area.height > 0 && int(area.width) / int(area.height) >= 2) {
        // Half of the width left over beside the centred band, as a share of the screen's width.
        // The right edge mirrors it.
        left = (area.width - area.height * LAYOUT_ASPECT) * 0.5 / area.width;
        right = 1 - left;
    }
    const double d = ZDistanceFromCamera(transform());
    topRightOfMenu = camera->ViewportToWorldPoint({right, _menuHeightOfScreen, d});
    bottomLeftOfMenu = camera->ViewportToWorldPoint({left, 0, d});
    // These are half extents, not full sizes. Code that uses _menuSize adds it to a middle to
    // reach an edge, or doubles it for the whole width.
    _menuSize = {std::abs(topRightOfMenu.x - bottomLeftOfMenu.x) * 0.5,
                 std::abs(topRightOfMenu.y - bottomLeftOfMenu.y) * 0.5};
    menuPosition = camera->ViewportToWorldPoint({0.5, _menuHeightOfScreen * 0.5 - MENU_MIDDLE_DROP, d});
}

void InventionMenu::Initialize() {
    ComputeGeometry();
    // A tray that takes 0.2 of the screen's height gives icons a scale of 0.2 × 0.15 = 0.03.
    _iconScale = Vec3(1) * (double(_menuHeightOfScreen) * ICON_SHARE_OF_MENU);

    SceneObject& plane =
        PlaneMaker::CreatePlane("menuBG", {0, 0, 0, 0}, menuPosition, Vec3(0), _menuSize * BACKGROUND_MARGIN, true);
    // The plane is more than decoration. A touch that hits it counts as one on the tray, and
    // InitTabs measures its bounds to place the tabs.
    menuBG = &plane;
    Transform* parent = transform().Parent();
    transform().SetParent(nullptr);
    transform().SetPosition(menuPosition);
    transform().SetParent(parent);
    plane.transform().SetParent(&transform());

    // Read after the tray was put in place and given back its parent, because both resting
    // positions are local ones. The hidden one lies straight below.
    _menuVisiblePosition = transform().LocalPosition();
    _menuHiddenPosition = _menuVisiblePosition + Vec3(0, -1, 0) * (_menuSize.y * HIDE_DISTANCE);
    _menuLerpTargetPosition = _menuVisiblePosition;
    // Taking over the present status keeps the first MenuLerpings from seeing a change and sliding
    // the tray for nothing.
    lastInventionRunningStatus = InventionController::isInventionRunning;
    InitTabs();
}

void InventionMenu::PlaceTab(SceneObject& tabObject, InventionTab& tab) {
    tabObject.transform().SetParent(&transform());
    // The order of this list counts: the first tab is the one opened at the start, and the
    // Inventory is added last.
    _menuTabs.emplace_back(&tab);
}

// Builds the category tabs where the player may build, then the Inventory tab in every mode, and
// opens the first. The tables and badges are emptied first because LoadTabContent appends to them.
void InventionMenu::InitTabs() {
    _menuTabs.clear();
    _RegularPartsRuntimeAmounts.clear();
    _StarterPartsRuntimeAmounts.clear();
    _regularPartsToCounterMapping.clear();
    _starterPartsToCounterMapping.clear();
    // Fetched before any tab is filled, since LoadTabContent looks up each category icon in it.
    _sparkleList = StorageControl::GetSparkleItemsList();

    SceneTransitionManager& flow = SceneTransitionManager::Instance();
    const double y = transform().LocalPosition().y;
    const engine::Bounds bg = menuBG->GetComponent<engine::Renderer>()->WorldBounds();
    const Vec3 c = bg.Center(), e = (bg.max - bg.min) * 0.5;

    // A story level gets the category tabs only when the developer switch for editing level scenes
    // is on.
    const bool categories = isSandBoxCreationScene || isEditingPlayerCreatedScene ||
                            (flow.CurrentState() == GameState::Level && SceneTransitionManager::canDevEditLevelScenes);
    InventionMenuFolderContents* catalogue = InventionMenuFolderContents::Instance();
    if (categories && catalogue) {
        if ((regularMenuBg = engine::Templates::Instantiate(REGULAR_TEMPLATE, &transform()))) {
            // Cancels the tray's own local height, so the art comes to lie at the height of the
            // tray's parent.
            regularMenuBg->transform().SetLocalPosition({0, -y, 0});
            if (Transform* help = regularMenuBg->transform().Find(HELP_MESSAGE))
                regularMenuHelpMessage = &help->object();
            SetText(regularMenuHelpMessage.Get(), Localizations::GetHeroesTabHelpMessage());
        }
        double x = c.x - e.x;
        const double top = c.y + e.y, front = c.z - e.z;
        for (int i = 0; i < catalogue->GetNrofCategories(); ++i) {
            SceneObject* tabObject = engine::Templates::Instantiate(REGULAR_TAB);
            if (!tabObject) break;
            const auto* collider = tabObject->GetComponent<engine::Collider>();
            const engine::Bounds b = collider ? collider->WorldBounds() : engine::Bounds{};
            const double h = collider ? (b.max.x - b.min.x) * 0.5 : 0;
            // The collider's half width is the unit. Without a collider it is 0 and the tab lands
            // on the place of the one before.
            x += h * (i == 0 ? FIRST_TAB_STEP : NEXT_TAB_STEP);
            tabObject->transform().SetPosition({x, top, front});
            InventionTab& tab = tabObject->AddComponent<InventionTab>();
            PlaceTab(*tabObject, tab);
            // Category and type are set before LoadTabContent, which picks the source of the
            // content and the table by them.
            tab.objectCategory = catalogue->GetCategoryName(i);
            tab.iTabType = InventionTabType::regularRegularItems;
            tab.iconSpriteName = catalogue->GetCategoryIconSpriteName(i);
            tab.Init();
            LoadTabContent(tab);
        }
    }

    if ((inventoryMenuBg = engine::Templates::Instantiate(INVENTORY_TEMPLATE, &transform())))
        inventoryMenuBg->transform().SetLocalPosition({0, -y, 0});
    if (SceneObject* tabObject = engine::Templates::Instantiate(INVENTORY_TAB)) {
        const auto* collider = tabObject->GetComponent<engine::Collider>();
        const engine::Bounds b = collider ? collider->WorldBounds() : engine::Bounds{};
        const double h = collider ? (b.max.x - b.min.x) * 0.5 : 0;
        // The Inventory tab hangs from the right end, inset by half its width so that it ends
        // flush with the tray. It also lies at the plane's far side in z, behind the category
        // tabs.
        tabObject->transform().SetPosition({c.x + e.x - h, c.y + e.y, c.z + e.z});
        InventionTab& tab = tabObject->AddComponent<InventionTab>();
        PlaceTab(*tabObject, tab);
        tab.objectCategory = InventionTab::INVENTORY;
        tab.iTabType = InventionTabType::starterItems;
        tab.iconSpriteName = INVENTORY_ICON;
        tab.Init();
        LoadTabContent(tab);
    }

    // Has to wait until all tabs are filled, because it takes the Inventory's amounts off the
    // regular ones.
    if (isEditingPlayerCreatedScene) UpdateRegularItemAmounts();
    if (isSandBoxCreationScene) RemoveUnavailableItems();
    // Opened last, since this hides the rows of all other tabs and copies the scroll limits, which
    // are final only now.
    if (!_menuTabs.empty()) ActivateTab(_menuTabs.front().Get());
}

// Where the Inventory's parts come from: the level's own text in a story level, the slot's file
// for an invention. A slot without a file and any other state, such as a new invention, give an
// empty Inventory.
InventionMenu::Amounts InventionMenu::InventoryContent() const {
    SceneTransitionManager& flow = SceneTransitionManager::Instance();
    const std::string& slot = flow.GetCustomLevelName();
    switch (flow.CurrentState()) {
    case GameState::Level:
        return StorageControl::LoadStarterItemsFromTextAsset(flow.GetLevelName());
    case GameState::EditCustomLevel:
    case GameState::PlayCustomLevel:
    case GameState::PlayFriendsLevel:
        return StorageControl::FileExists(slot) ? StorageControl::LoadStarterItemsFromDisc(slot) : Amounts{};
    default:
        return {};
    }
}

void InventionMenu::ShowHelp(SceneObject* help, const std::string& text) { SetText(help, text); }

SceneObject* InventionMenu::MakeIcon(const std::string& name, int amount) {
    // The names come from the catalogue and from inventions that friends send: only known icons are made.
    const std::string resource = std::string(InventionMenu::ICON_PATH) + name;
    if (!IsPieceName(name) || !engine::Templates::Exists(resource)) {
        engine::Log::WarnOnce(fmt::format("Quillomar: no tray icon for \"{}\"; it is left out of the tray", name));
        return nullptr;
    }
    SceneObject* icon = engine::Templates::Instantiate(resource);
    if (!icon) return nullptr;
    // The rectangle replaces the physics box. SpecialRaycast tests touches against it and
    // IconWidth reads the width from it.
    icon->AddComponent<RectCollider>().ReplaceBoxCollider();
    // The badge goes on before the sorting orders are raised, so that it is raised together with
    // the icon. Added later it would be drawn beneath.
    InitItemCounter(*icon, amount);
    RaiseSortingOrders(*icon, ICON_SORT_ORDER);
    return icon;
}

// Fills a tab with a row of icons from left to right, entering each name in the amounts table and
// each badge in the badge map. Names for which no icon can be made are skipped and get no entry.
void InventionMenu::LoadTabContent(InventionTab& tab) {
    const bool inventory = tab.iTabType == InventionTabType::starterItems;
    std::optional<Amounts> content;
    if (inventory) {
        content = InventoryContent();
        if (inventoryMenuBg)
            if (Transform* help = inventoryMenuBg->transform().Find(HELP_MESSAGE))
                inventoryMenuHelpMessage = &help->object();
        // The hint stays only while an Inventory that the player can fill is empty. In any other
        // case it is destroyed, and the reference is cleared so nobody uses it later.
        if (!content->empty() || !SceneTransitionManager::Instance().CurrentStateIsAnyEditState()) {
            if (inventoryMenuHelpMessage) SceneObject::Destroy(inventoryMenuHelpMessage.Get());
            inventoryMenuHelpMessage = nullptr;
        } else {
            ShowHelp(inventoryMenuHelpMessage.Get(), Localizations::GetInventoryTabHint());
        }
    } else if (InventionMenuFolderContents* catalogue = InventionMenuFolderContents::Instance()) {
        content = catalogue->GetObjectsWithAmountsInCategory(tab.objectCategory);
    }
    // Left empty only for a category tab without a catalogue. The tab then stays without a row,
    // which ActivateTab allows for.
    if (!content) {
        engine::Log::Warn("Tab content was null! {}", tab.objectCategory);
        return;
    }

    SceneObject& row = SceneObject::Create(ROW_PREFIX + tab.objectCategory, &transform());
    row.transform().SetLocalPosition({0, ROW_LIFT, 0});
    tab.InitMenuIconData();
    Amounts& table = RegularOrStarter(inventory);
    Badges& badges = inventory ? _starterPartsToCounterMapping : _regularPartsToCounterMapping;

    // The corner is the right edge and the size is half the width, so the difference is the tray's
    // centre.
    const double centreX = topRightOfMenu.x - _menuSize.x;
    // Category icons are borrowed from the icon cache where there is one; the Inventory's are made.
    MenuIconCache* cache = !inventory && Settings::USE_MENU_ICON_CACHING() ? MenuIconCache::Instance() : nullptr;
    for (const auto& [name, amount] : *content) {
        // The name is checked here too because a cached icon does not pass through MakeIcon, where
        // the check is otherwise made.
        const bool cached =
            cache && IsPieceName(name) && engine::Templates::Exists(std::string(InventionMenu::ICON_PATH) + name);
        SceneObject* icon = cached ? cache->GetCachedMenuIcon(name) : MakeIcon(name, amount);
        if (!icon) continue;
        // A borrowed icon may still show the amount of its last use, so its badge is set anew.
        if (cached) SetItemCounter(*icon, amount);
        icon->transform().SetPosition({centreX, menuPosition.y, row.transform().Position().z});
        icon->transform().SetLocalScale(_iconScale);
        // Measured after the scale was set, because the width is that of the scaled rectangle.
        const double w = IconWidth(*icon);
        // An icon of amount 0 waits hidden where it would show, and takes no room until it does.
        const bool shown = amount > 0;
        // With icons 0.1 wide and a padding of 0.02, the first centre lies at 0.07 and the offset
        // becomes 0.12. The second centre then lies at 0.19 and the offset becomes 0.24.
        const double at = tab.menuIconsTotalOffsetX + w * 0.5 + _menuIconPaddingX;
        if (shown) tab.menuIconsTotalOffsetX += float(w + _menuIconPaddingX);
        icon->transform().SetPosition(icon->transform().Position() + Vec3(at, 0, 0));
        icon->SetName(name);
        icon->transform().SetParent(&row.transform());
        Vec3 local = icon->transform().LocalPosition();
        local.y = 0;
        icon->transform().SetLocalPosition(local);
        icon->SetActive(shown);
        // Hidden icons are entered as well. SetShowMenuItem finds them by this entry when their
        // amount rises again.
        tab.AddMenuIconData(name, *icon, local);

        // A name keeps the amount of the tab that listed it first; a later listing adds no second
        // entry.
        if (Find(table, name))
            engine::Log::Info("Quillomar: {} is listed in more than one tab", name);
        else
            table.emplace_back(name, amount);
        if (PartCounter* badge = icon->GetComponentInChildren<PartCounter>(true)) badges[name] = badge;
        if (!inventory) AddSparklerForNewItems(*icon, icon->transform(), name, _sparkleList);
    }

    // The icons were laid out starting from the tray's centre. Moving the whole row left by half
    // the width makes them start at the left edge.
    row.transform().SetLocalPosition(row.transform().LocalPosition() - Vec3(_menuSize.x, 0, ROW_TOWARD_CAMERA));
    tab.menuSwipeLerpTargetPositionX = float(row.transform().LocalPosition().x);
    tab.scrollingParent = &row;
    // The starting place is also the furthest right the row may go, so scrolling leads left from
    // here.
    tab.scrollMaxX = float(row.transform().LocalPosition().x);
    CalculateMenuScrollBounds(tab);
}

// Hangs a number badge on the icon's anchor and sets it to the amount. An icon without the anchor
// stays usable but has no badge, and its amount is then kept in the table alone.
PartCounter* InventionMenu::InitItemCounter(SceneObject& icon, int amount) {
    Transform* pos = icon.transform().Find(COUNTER_POS);
    if (!pos) {
        engine::Log::Error("Quillomar: No CounterPos in Icon: {}", icon.Name());
        return nullptr;
    }
    pos->SetLocalPosition(pos->LocalPosition() - Vec3(0, 0, BADGE_TOWARD_CAMERA));
    SceneObject* made = engine::Templates::Instantiate(COUNTER_TEMPLATE, pos);
    if (!made) return nullptr;
    made->transform().SetLocalPosition(Vec3(0));
    made->transform().SetLocalScale(Vec3(1));
    PartCounter* counter = made->GetComponent<PartCounter>();
    if (!counter) return nullptr;
    counter->Init();
    counter->SetCounter(amount);
    return counter;
}

PartCounter* InventionMenu::SetItemCounter(SceneObject& icon, int amount) {
    PartCounter* counter = icon.GetComponentInChildren<PartCounter>(true);
    if (counter) counter->SetCounter(amount);
    return counter;
}

// Shows one tab and hides the others. It is also called again for the tab already open, after
// icons were added, removed or hidden, because that is how new scroll limits reach the fields the
// scrolling reads. Calling it twice in a row is harmless.
void InventionMenu::ActivateTab(InventionTab* tab) {
    if (!tab) return;
    for (const Ref<InventionTab>& ref : _menuTabs) {
        InventionTab* each = ref.Get();
        if (!each) continue;
        SceneObject* row = each->scrollingParent.Get();
        if (each == tab) {
            each->MoveToFront();
            if (row) {
                row->SetActive(true);
                _scrollingParent = row;
                // The target is set to where the row stands, so a glide left over from another tab
                // does not move this one.
                _menuSwipeLerpTargetPositionX = float(row->transform().LocalPosition().x);
            }
            _menuScrollMinX = each->scrollMinX;
            _menuScrollMaxX = each->scrollMaxX;
            activeTab = each;
        } else {
            each->MoveToBack();
            if (row) row->SetActive(false);
        }
    }
    // From here on, amounts are read and changed in the table that belongs to the open tab. The
    // same part can have one amount in a category and another in the Inventory.
    if (tab->iTabType == InventionTabType::starterItems) {
        _partsRuntimeAmounts = &_StarterPartsRuntimeAmounts;
        _partsToCounterMapping = &_starterPartsToCounterMapping;
        if (regularMenuBg) regularMenuBg->SetActive(false);
        if (inventoryMenuBg) inventoryMenuBg->SetActive(true);
    } else {
        _partsRuntimeAmounts = &_RegularPartsRuntimeAmounts;
        _partsToCounterMapping = &_regularPartsToCounterMapping;
        if (regularMenuBg) regularMenuBg->SetActive(true);
        if (inventoryMenuBg) inventoryMenuBg->SetActive(false);
        // The help text belongs to the heroes tab alone and shows there only while that tab has no
        // content.
        if (regularMenuHelpMessage)
            regularMenuHelpMessage->SetActive(tab->objectCategory == HEROES_CATEGORY && !tab->HasContent());
        if (tab->objectCategory == ROPE_CATEGORY && ProgressManager::ShowRopeHintCreate())
            TutorialPopup::Open(TutorialType::Rope);
        else if (tab->objectCategory == COG_CATEGORY && ProgressManager::ShowBeltHintCreate())
            TutorialPopup::Open(TutorialType::Belt);
    }
}

// ---- amounts

InventionTab* InventionMenu::ActiveTab() const { return activeTab.Get(); }

// Points into the vector itself. Adding or erasing an entry can make the pointer invalid, so look
// the name up again after either.
int* InventionMenu::Find(Amounts& table, std::string_view name) {
    for (auto& [each, amount] : table)
        if (each == name) return &amount;
    return nullptr;
}

int InventionMenu::AmountOf(std::string_view name) const {
    // Reads the open tab's table, so the answer for one name can change with the tab. A name that
    // is not listed counts as 0.
    for (const auto& [each, amount] : *_partsRuntimeAmounts)
        if (each == name) return amount;
    return 0;
}

float InventionMenu::IconWidth(const SceneObject& icon) {
    // Zero without a rectangle. The width follows the icon's scale, so the scale has to be set
    // before this is asked.
    const RectCollider* rect = icon.GetComponent<RectCollider>();
    return rect ? float(std::abs(rect->ScaledSize().x)) : 0.f;
}

// Takes parts from the tray (negative change) or gives them back (positive), and keeps table,
// badge and icon in step. False means that the take was refused and nothing changed; the caller
// then must not let the part into the invention.
bool InventionMenu::ValidateAndUpdateItemAmount(std::string_view itemName, int change, bool isClearCall) {
    Amounts* table = _partsRuntimeAmounts;
    Badges* badges = _partsToCounterMapping;
    bool stackAdded = false;
    InventionTab* tab = activeTab.Get();
    if (tab && tab->iTabType == InventionTabType::starterItems) {
        // With the Inventory open, a part goes to its category instead when the workbench is being
        // cleared or when its kind may not lie in the Inventory.
        if (isClearCall || !CanItemBeAddedToInventory(itemName)) {
            table = &_RegularPartsRuntimeAmounts;
            badges = &_regularPartsToCounterMapping;
        } else if (!Find(_StarterPartsRuntimeAmounts, itemName)) {
            // A part given back with the Inventory shown, and taken from it too: only a give-back adds.
            if (change >= 0) {
                AddNewInventoryItemStack(itemName);
                // MakeIcon can fail, so success is read from the table. The tutorial moves on only
                // when the part really arrived.
                stackAdded = Find(_StarterPartsRuntimeAmounts, itemName) != nullptr;
                if (stackAdded && itemName == TUTORIAL_TOOLBOX_PART &&
                    Tutorial::IsAt(TutorialEventType::CreateLevel, 9))
                    GameEventManager::ThrowCompletedTutorialStepEvent(10);
            }
        }
    }
    int* stored = Find(*table, itemName);
    // A name without an entry counts as 0: it can be given back but not taken.
    const int current = stored ? *stored : 0;
    if (current < 0) return false;
    auto badge = [&](int amount) {
        if (const auto it = badges->find(itemName); it != badges->end())
            if (PartCounter* counter = it->second.Get()) counter->SetCounter(amount);
    };

    if (change < 0) {
        // Nothing left to take: the take is refused and nothing changes (a second finger on the last icon
        // would otherwise store -1, and every later give-back would be refused).
        if (current + change < 0 || !stored) return false;
        // Taking the last part, 1 - 1 = 0, has two outcomes. In the editor an Inventory stack
        // disappears with its entry, since the player made it by putting parts there. Elsewhere
        // the icon is hidden and its entry stays at 0, ready for a give-back.
        const int now = current + change;
        const bool editing = isSandBoxCreationScene || isEditingPlayerCreatedScene;
        if (now <= 0 && tab && tab->iTabType == InventionTabType::starterItems && editing &&
            table == &_StarterPartsRuntimeAmounts) {
            // This erases the entry, so the pointer to the amount must not be used after it.
            RemoveInventoryItemStack(itemName);
        } else {
            *stored = now;
            badge(now);
            if (now > 0) return true;
            SetShowMenuItem(false, itemName);
        }
        // The remaining icons have new target places. This lets MenuLerpings glide them there.
        lerpMenuIcons = true;
        return true;
    }

    // An amount that rises from 0 brings the hidden icon back. A stack added just now is already
    // visible and has had its room counted.
    if (current <= 0 && !stackAdded) {
        SetShowMenuItem(true, itemName);
        lerpMenuIcons = true;
    }
    stored = Find(*table, itemName);
    // A part that has no entry gets one at 0, so a change of 1 stores 1.
    if (!stored) {
        table->emplace_back(std::string(itemName), 0);
        stored = &table->back().second;
    }
    *stored = current + change;
    badge(*stored);
    return true;
}

InventionTab* InventionMenu::GetTabContainingItem(std::string_view itemName) const {
    // The open tab is asked first because a part can lie both in its category and in the
    // Inventory, and the one in view is meant.
    if (InventionTab* tab = activeTab.Get(); tab && tab->IsItemInCategory(itemName)) return tab;
    for (const Ref<InventionTab>& ref : _menuTabs)
        if (InventionTab* tab = ref.Get(); tab && tab->IsItemInCategory(itemName)) return tab;
    return nullptr;
}

bool InventionMenu::CanItemBeAddedToInventory(std::string_view itemName) const {
    const InventionTab* tab = GetTabContainingItem(itemName);
    // A part that is in no tab is allowed in, as no category forbids it.
    return !tab || tab->ContentCanBePlacedInInventory();
}

// Shows or hides one icon and makes or closes the gap for it, in whichever tab holds the part.
void InventionMenu::SetShowMenuItem(bool show, std::string_view itemName) {
    InventionTab* tab = GetTabContainingItem(itemName);
    if (!tab) return;
    const int index = tab->IndexOf(itemName);
    SceneObject* icon = tab->menuIconTransforms[size_t(index)].Get();
    // Nothing to do when the icon is in the wanted state already. Going on would add or take its
    // width a second time.
    if (!icon || icon->IsActiveSelf() == show) return;
    const float w = IconWidth(*icon);
    icon->SetActive(show);
    const float shift = w + _menuIconPaddingX;
    // Icons in view glide to their new places. Those of a hidden tab are placed at once, because
    // MenuLerpings moves the open tab's icons alone.
    if (tab == activeTab.Get())
        tab->ShiftLerpPositions(index, shift, show);
    else
        tab->SetIconPositions(index, shift, show);
    CalculateMenuScrollBounds(show ? shift : -shift, *tab);
    // Opening the same tab again copies the new limits to the scrolling. After a hide the row may
    // lie beyond them, which the next call puts right.
    ActivateTab(activeTab.Get());
    LerpInventoryIfOutOfBounds();
}

void InventionMenu::CalculateMenuScrollBounds(InventionTab& tab) {
    // With a half width of 5 the usable width is 10 × 0.915 = 9.15. Icons taking 8 fit, and both
    // limits are equal, so the row stays still. Icons taking 12 with a padding of 0.05 and a right
    // limit of -5 give a left limit of -5 + 9.15 - 0.05 - 12 = -7.9.
    const float width = float(2 * _menuSize.x * (1 - TOOLBOX_TAB_SHARE));
    tab.scrollMinX = tab.menuIconsTotalOffsetX < width
                         ? tab.scrollMaxX
                         : tab.scrollMaxX + width - _menuIconPaddingX - tab.menuIconsTotalOffsetX;
}

void InventionMenu::CalculateMenuScrollBounds(float widthChange, InventionTab& tab) {
    tab.menuIconsTotalOffsetX += widthChange;
    CalculateMenuScrollBounds(tab);
}

// Puts a new icon at the end of the open Inventory row with an amount of 0; the caller raises it
// afterwards. When no icon can be made, the table stays without the entry, and that is how the
// caller notices.
void InventionMenu::AddNewInventoryItemStack(std::string_view itemName) {
    InventionTab* tab = activeTab.Get();
    SceneObject* row = _scrollingParent.Get();
    if (!tab || !row) return;
    SceneObject* icon = MakeIcon(std::string(itemName), 0);
    if (!icon) return;
    // The Inventory is about to hold something, so the hint for the empty one goes.
    if (inventoryMenuHelpMessage) SceneObject::Destroy(inventoryMenuHelpMessage.Get());
    inventoryMenuHelpMessage = nullptr;
    // The tray's height is used as a world coordinate below, so it is taken anew from where the
    // camera stands now.
    ComputeGeometry();

    // Measured from the row, which already starts at the left edge and may be scrolled, and not
    // from the tray's centre as in LoadTabContent.
    const Vec3 rowAt = row->transform().Position();
    icon->transform().SetPosition({rowAt.x, menuPosition.y, rowAt.z});
    icon->transform().SetLocalScale(_iconScale);
    const double w = IconWidth(*icon);
    // The same sum as in LoadTabContent, in two halves. From an offset of 0.24, with a width of
    // 0.1 and a padding of 0.02, the centre comes to 0.31 and the offset ends at 0.36.
    tab->menuIconsTotalOffsetX += float(w * 0.5 + _menuIconPaddingX);
    icon->transform().SetPosition(icon->transform().Position() + Vec3(tab->menuIconsTotalOffsetX, 0, 0));
    tab->menuIconsTotalOffsetX += float(w * 0.5);
    icon->SetName(std::string(itemName));
    icon->transform().SetParent(&row->transform());
    Vec3 local = icon->transform().LocalPosition();
    local.y = 0;
    icon->transform().SetLocalPosition(local);
    tab->AddMenuIconData(std::string(itemName), *icon, local);
    _StarterPartsRuntimeAmounts.emplace_back(std::string(itemName), 0);
    if (PartCounter* badge = icon->GetComponentInChildren<PartCounter>(true))
        _starterPartsToCounterMapping[std::string(itemName)] = badge;
    CalculateMenuScrollBounds(*tab);
    ActivateTab(tab);
}

// Takes an emptied stack out of the open Inventory tab: its icon, its entry and its badge. The
// icons behind it then close the gap.
void InventionMenu::RemoveInventoryItemStack(std::string_view itemName) {
    InventionTab* tab = activeTab.Get();
    if (!tab) return;
    const int index = tab->IndexOf(itemName);
    if (index < 0) return;
    // Icon and width are fetched before the tab forgets them, as both are needed further down.
    SceneObject* icon = tab->menuIconTransforms[size_t(index)].Get();
    const float w = icon ? IconWidth(*icon) : 0.f;
    tab->menuIconsTotalOffsetX -= w + _menuIconPaddingX;
    tab->RemoveMenuIconData(index);
    std::erase_if(_StarterPartsRuntimeAmounts, [&](const auto& entry) { return entry.first == itemName; });
    if (const auto it = _starterPartsToCounterMapping.find(itemName); it != _starterPartsToCounterMapping.end())
        _starterPartsToCounterMapping.erase(it);
    CalculateMenuScrollBounds(*tab);
    // A borrowed icon goes back to the cache, and any other is destroyed. Destroying a cached one
    // would leave the cache without it.
    if (MenuIconCache* cache = MenuIconCache::Instance(); icon && cache && cache->IsCachedIcon(*icon))
        cache->ReturnMenuIconToCache(icon);
    else if (icon)
        SceneObject::Destroy(icon);
    tab->ShiftLerpPositionsAfterIndex(index, w + _menuIconPaddingX);
    ActivateTab(tab);
    LerpInventoryIfOutOfBounds();
}

// Makes the category amounts mean what is still free: of 5 in the catalogue, with 2 in the
// Inventory and 1 placed, 2 remain.
void InventionMenu::UpdateRegularItemAmounts() {
    auto lower = [&](std::string_view name, int by) {
        int* amount = Find(_RegularPartsRuntimeAmounts, name);
        // Amounts already used up are skipped, so an icon is hidden once and no amount falls below
        // 0.
        if (!amount || *amount <= 0) return;
        *amount = std::max(0, *amount - by);
        if (const auto it = _regularPartsToCounterMapping.find(name); it != _regularPartsToCounterMapping.end())
            if (PartCounter* counter = it->second.Get()) counter->SetCounter(*amount);
        if (*amount == 0) SetShowMenuItem(false, name);
    };
    for (const auto& [name, amount] : _StarterPartsRuntimeAmounts) lower(name, amount);
    for (const Ref<InventionPart>& ref : InventionController::InventionParts()) {
        const InventionPart* part = ref.Get();
        if (!part) continue;
        std::string name = part->object().Name();
        // Laid belts and ropes go by other names than their pieces in the tray. Without the change
        // their amounts would not be found and would stay too high.
        if (name == "Belt") name = BELT_ITEM;
        if (part->logicType == InventionPartLogicType::rope) name = ROPE_ITEM;
        lower(name, 1);
    }
}

void InventionMenu::RemoveUnavailableItems() {
    InventionMenuFolderContents* catalogue = InventionMenuFolderContents::Instance();
    if (!catalogue) return;
    // Parts the player may not use yet are set to 0 and hidden, which keeps their entries. A later
    // take is refused because nothing is left.
    for (const std::string& name : catalogue->GetUnavailableObjectsInAllCategories())
        if (int* amount = Find(_RegularPartsRuntimeAmounts, name); amount && *amount > 0) {
            *amount = 0;
            SetShowMenuItem(false, name);
        }
}

InventionMenu::Amounts InventionMenu::LoadStarterItemsFromDictionary(const Amounts& table) {
    // The regular table takes the amounts, and the Inventory gets the same names at 0. What both
    // held before is replaced, but no icons are built here.
    _RegularPartsRuntimeAmounts = table;
    _StarterPartsRuntimeAmounts.clear();
    for (const auto& [name, amount] : table) _StarterPartsRuntimeAmounts.emplace_back(name, 0);
    return _RegularPartsRuntimeAmounts;
}

InventionMenu::Amounts InventionMenu::LoadStarterItems(std::string_view inventionString) {
    return LoadStarterItemsFromDictionary(StorageControl::LoadStarterItemsFromString(inventionString));
}

// ---- where the tray is

bool InventionMenu::IsOverMenu(const Vec3& worldPoint) const {
    const SceneObject* bg = menuBG.Get();
    if (!bg) return false;
    // The plane's middle plus half the height is the tray's top edge, and everything below it
    // counts as tray, whatever its x. The point has to lie at the tray's depth for the comparison
    // to mean anything.
    return worldPoint.y < bg->transform().Position().y + _menuSize.y;
}

Vec3 InventionMenu::TouchAtMenuDepth(const GenericTouch& touch) const {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return Vec3(0);
    // What a screen position means in world units depends on the depth, so the touch is taken at
    // the tray's own.
    return camera->ScreenToWorldPoint({touch.position.x, touch.position.y, ZDistanceFromCamera(transform())});
}

bool InventionMenu::MouseIsOverMenuRightNow(const GenericTouch& touch) const {
    return IsOverMenu(TouchAtMenuDepth(touch));
}

// ---- scrolling and sliding

void InventionMenu::ShowMenu(bool show) {
    // Only sets the target. MenuLerpings does the sliding, and a new call halfway simply turns the
    // tray round.
    _menuLerpTargetPosition = show ? _menuVisiblePosition : _menuHiddenPosition;
    hideShowMenu = true;
}

// Brings the row back when it has become shorter than where it is scrolled to. If it stands at
// -7.9 and the left limit is now -7.5, it glides to -7.5.
void InventionMenu::LerpInventoryIfOutOfBounds() {
    const InventionTab* tab = activeTab.Get();
    const SceneObject* row = tab ? tab->scrollingParent.Get() : nullptr;
    if (!row || row->transform().LocalPosition().x >= tab->scrollMinX) return;
    expandInventoryLerp = true;
    targetPosition = {tab->scrollMinX, 0, 0};
}

// Drags the row with one finger and lets it run on after a flick. It is called for each phase of a
// touch, since the drag's state lives between the calls.
void InventionMenu::HandleMenuScrolling(const GenericTouch& touch, int fingerId) {
    // A tutorial's tray stays still, so that its bubbles keep pointing at their icons.
    if (InventionController::isInventionRunning || Tutorial::Current()) return;
    SceneObject* row = _scrollingParent.Get();
    engine::Camera* camera = engine::Camera::Main();
    if (!row || !camera) return;
    const engine::Ray ray = camera->ScreenPointToRay({touch.position.x, touch.position.y});
    // Controls on the GUI layers lie over the tray and take the touch for themselves.
    if (engine::Physics::Raycast(ray, RAY_LENGTH, InventionController::guiMask)) return;

    const Vec3 p =
        camera->ScreenToWorldPoint({touch.position.x, touch.position.y, ZDistanceFromCamera(row->transform())});
    Transform& rt = row->transform();
    auto smoothDelta = [&] {
        const auto it = _touchDeltas.find(fingerId);
        const Vec3 d = it == _touchDeltas.end() ? Vec3(0) : it->second;
        // Averages each movement with the running value, which evens out jitter before a flick is
        // measured. After 10 pixels a movement of 20 gives 15, while the first one counts in full.
        const Vec3 next = glm::dot(d, d) >= NO_DELTA_SQUARED ? (d + touch.deltaPosition) * 0.5 : touch.deltaPosition;
        _touchDeltas[fingerId] = next;
    };
    switch (touch.phase) {
    case GenericTouchPhase::Began:
        // The first finger on the tray owns the row until it ends or leaves. Other fingers do not
        // move it.
        if (_fingerIdInteractingWithMenu == NO_FINGER && IsOverMenu(p)) {
            _fingerIdInteractingWithMenu = fingerId;
            // The distance between row and finger is kept during the drag, so the row does not
            // jump to the finger when it starts to move.
            _moveOffset = rt.LocalPosition() - p;
            if (glm::length(_moveOffset) < NO_OFFSET) _moveOffset = Vec3(0);
        }
        break;
    case GenericTouchPhase::Moved: {
        if (fingerId != _fingerIdInteractingWithMenu) break;
        // A finger that leaves over the top edge stops scrolling. OnMovedTouch then pulls out the
        // part it holds.
        if (!IsOverMenu(p)) {
            _touchDeltas[fingerId] = Vec3(0);
            _fingerIdInteractingWithMenu = NO_FINGER;
            break;
        }
        smoothDelta();
        const double x = std::max(double(_menuScrollMinX), std::min(double(_menuScrollMaxX), p.x + _moveOffset.x));
        Vec3 local = rt.LocalPosition();
        local.x = x;
        rt.SetLocalPosition(local);
        // The target goes along, so that the row rests where the finger lets go.
        _menuSwipeLerpTargetPositionX = float(local.x);
        break;
    }
    case GenericTouchPhase::Stationary:
        if (fingerId == _fingerIdInteractingWithMenu) smoothDelta();
        break;
    case GenericTouchPhase::Ended: {
        if (fingerId != _fingerIdInteractingWithMenu) break;
        const Vec3 d = _touchDeltas[fingerId];
        const double x = rt.LocalPosition().x;
        // A quick last movement throws the target on in the same direction, and a slow one leaves
        // the row in place. The target may lie outside the limits here, as MenuLerpings clamps
        // every step.
        _menuSwipeLerpTargetPositionX = float(std::abs(d.x) > SWIPE_THRESHOLD ? x + d.x * SWIPE_SPEED_MULTIPLIER : x);
        _touchDeltas[fingerId] = Vec3(0);
        _fingerIdInteractingWithMenu = NO_FINGER;
        break;
    }
    // A canceled touch lets go of the row without a throw.
    case GenericTouchPhase::Canceled:
        if (fingerId != _fingerIdInteractingWithMenu) break;
        _touchDeltas[fingerId] = Vec3(0);
        _fingerIdInteractingWithMenu = NO_FINGER;
        break;
    }
}

void InventionMenu::MenuLerpings() {
    SceneObject* row = _scrollingParent.Get();
    if (!row) return;
    Transform& rt = row->transform();
    // While a finger drags the row its position comes from the finger, and a glide would work
    // against it.
    bool skipGlide = _fingerIdInteractingWithMenu != NO_FINGER;
    // The correction into the limits goes before the swipe glide, which waits until the row has
    // arrived.
    if (expandInventoryLerp) {
        rt.SetLocalPosition(Smooth(rt.LocalPosition(), targetPosition, _menuIconShowHideSmooth));
        expandInventoryLerp = std::abs(rt.LocalPosition().x - targetPosition.x) > ARRIVED;
        skipGlide = skipGlide || expandInventoryLerp;
    }
    if (!skipGlide) {
        const Vec3 at = rt.LocalPosition();
        Vec3 next = Smooth(at, {_menuSwipeLerpTargetPositionX, at.y, at.z}, _menuSwipeSmooth);
        next.x = std::min(double(_menuScrollMaxX), std::max(double(_menuScrollMinX), next.x));
        menuSwipeClampedLerp = next;
        rt.SetLocalPosition(next);
    }

    const bool running = InventionController::isInventionRunning;
    // Reacts to the change and not to the state, so the tray is sent down once when a run starts
    // and up once when it stops.
    if (running && !lastInventionRunningStatus) ShowMenu(false);
    if (!running && lastInventionRunningStatus) ShowMenu(true);
    lastInventionRunningStatus = running;

    // A blueprint on show holds the tray where it is, sliding or gliding.
    if (hideShowMenu && !BluePrint::showingBluePrint) {
        transform().SetLocalPosition(Smooth(transform().LocalPosition(), _menuLerpTargetPosition, _menuShowHideSmooth));
        hideShowMenu = std::abs(transform().LocalPosition().y - _menuLerpTargetPosition.y) > ARRIVED;
    }

    if (lerpMenuIcons && !BluePrint::showingBluePrint) {
        // Cleared first and set again by any icon still on its way, so the gliding ends in the
        // frame in which the last one arrives.
        lerpMenuIcons = false;
        if (InventionTab* tab = activeTab.Get())
            for (size_t i = 0; i < tab->menuIconTransforms.size(); ++i) {
                SceneObject* icon = tab->menuIconTransforms[i].Get();
                if (!icon) continue;
                const Vec3& target = tab->menuIconLerpPositions[i];
                icon->transform().SetLocalPosition(
                    Smooth(icon->transform().LocalPosition(), target, _menuIconShowHideSmooth));
                if (std::abs(icon->transform().LocalPosition().x - target.x) > ARRIVED) lerpMenuIcons = true;
            }
    }
}

// ---- touches

InventionPart* InventionMenu::HeldPart(int fingerId) const {
    const auto it = _fingerToInventionPartMapping.find(fingerId);
    // Null both for a finger that holds nothing and for one whose part has been destroyed
    // meanwhile.
    return it == _fingerToInventionPartMapping.end() ? nullptr : it->second.Get();
}

void InventionMenu::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    // Touches wait until the function menu exists, since the next test depends on whether it is
    // out.
    if (!InventionFunctionMenu::instance) {
        engine::Log::Warn("Function menu instance is null!");
        return;
    }
    if (InventionFunctionMenu::IsOpen() || InventionController::cogwrightIntroduction || PopupWindow::WindowIsOpen())
        return;
    DoBeganTouch(touch, fingerId);
}

// Finds what lies under the finger, tray icons first and then anything the physics ray meets. For
// an icon the hit record stays empty, so its point must not be used.
bool InventionMenu::SpecialRaycast(const Vec3& screenPoint, SceneObject*& hitObject, engine::RaycastHit& hit,
                                   double depth) const {
    hitObject = nullptr;
    hit = {};
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    if (const SceneObject* row = _scrollingParent.Get()) {
        const Vec3 w =
            camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, ZDistanceFromCamera(row->transform())});
        // The false leaves out inactive objects, so icons hidden at amount 0 cannot be touched.
        for (RectCollider* rect : row->GetComponentsInChildren<RectCollider>(false))
            if (rect->Enabled() && rect->ContainsPosition(w)) {
                hitObject = &rect->object();
                return true;
            }
    }
    const engine::Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y});
    const auto found = engine::Physics::Raycast(ray, depth, DefaultRaycastLayers(), true);
    if (!found || !found->collider) return false;
    hit = *found;
    hitObject = &found->collider->object();
    return true;
}

// Decides what a new touch means: stopping a run, working on the invention, choosing a background
// or taking a part from the tray. TurnOnTriggerCollidersOnAllAndReGrab also gets here, by way of
// its routine and without the tests in OnBeganTouch.
void InventionMenu::DoBeganTouch(const GenericTouch& touch, int fingerId) {
    HandleMenuScrolling(touch, fingerId);
    FirstTimeConsequenceLogic();
    SceneObject* hitObject = nullptr;
    engine::RaycastHit hit;
    if (!SpecialRaycast(touch.position, hitObject, hit, RAY_LENGTH)) return;

    if (InventionController::isInventionRunning) {
        // A touch on a movable part stops the run and picks the part up; fixed level objects stay put.
        engine::Camera* camera = engine::Camera::Main();
        if (!camera) return;
        const engine::Ray ray = camera->ScreenPointToRay({touch.position.x, touch.position.y});
        const auto second = engine::Physics::Raycast(ray, RAY_LENGTH, combinedInteruptionMask, true);
        if (!second || !second->collider) return;
        const Transform* root = InventionController::inventionPartsParent();
        // The nearest hit has to belong to the invention as well. If something else lies in front
        // of the part, the run goes on.
        if (!root || !hitObject->transform().IsChildOf(*root)) return;
        const InventionPart* part = InventionController::GetInventionPart(second->collider->object().GetHandle());
        if (!part || part->type == InventionPartType::levelObject) return;
        InventionController::StopInvention();
        // The same touch goes on as if nothing had been running, so one press both stops the run
        // and picks the part up.
        HitInInventionAreaWhileInventionIsStopped(touch, fingerId, second->point);
        return;
    }

    const SceneObject* row = _scrollingParent.Get();
    // Icons are direct children of the row, so comparing the parent tells them from parts of the
    // invention.
    const bool trayHit = hitObject == menuBG.Get() || (row && hitObject->Parent() == row);
    if (!trayHit) {
        HitInInventionAreaWhileInventionIsStopped(touch, fingerId, hit.point);
        return;
    }
    ConsequenceUnPickingLogic(nullptr);
    if (hitObject == menuBG.Get()) return;
    const InventionTab* tab = activeTab.Get();
    // Backgrounds are chosen by a press and have no part to drag, so this ends before one is
    // created.
    if (tab && tab->objectCategory == BACKGROUNDS_CATEGORY) {
        if (hitObject->Name().starts_with(BACKGROUND_PREFIX))
            if (BackgroundManager* backgrounds = BackgroundManager::Instance())
                backgrounds->SetNewBackground(hitObject->Name());
        if (IconSparkler* sparkler = hitObject->GetComponent<IconSparkler>()) sparkler->Deactivate();
        return;
    }
    // The part is made at the press already, but kept out of sight and not yet counted. It costs
    // an amount only when the finger carries it out of the tray, so a press that merely scrolls
    // costs nothing.
    CreateInventionPartOnTouch(hitObject->Name(), touch, fingerId, false);
    if (TutorialLetsThrough(hitObject->Name()) && IsOverMenu(TouchAtMenuDepth(touch)))
        MenuIconBeganTouch(*hitObject, touch, fingerId);
    if (IconSparkler* sparkler = hitObject->GetComponent<IconSparkler>()) sparkler->Deactivate();
}

void InventionMenu::AddSparklerForNewItems(SceneObject& icon, Transform& iconTransform, const std::string& name,
                                           const std::string& sparkleList) {
    // The brackets keep whole names apart: a search for "[Cog]" does not find "[CogSmall]".
    if (sparkleList.empty() || sparkleList.find("[" + name + "]") == std::string::npos) return;
    icon.AddComponent<IconSparkler>().Init(icon, iconTransform);
}

// Makes a part and gives it to the finger. Pass true for validated when the part is already
// counted as taken, as with a rope or belt picked up again; then no further one is taken from the
// tray. Null when the tutorial forbids the part or it cannot be made.
InventionPart* InventionMenu::CreateInventionPartOnTouch(std::string_view name, const GenericTouch& touch, int fingerId,
                                                         bool validated) {
    if (!TutorialLetsThrough(name)) return nullptr;
    const std::string resource = std::string(PART_PATH) + std::string(name);
    if (!IsPieceName(name) || !engine::Templates::Exists(resource)) return nullptr;
    SceneObject* object = engine::Templates::Instantiate(resource);
    if (!object) return nullptr;
    object->SetName(std::string(name));
    InventionPart* part = object->GetComponent<InventionPart>();
    if (!part) part = &object->AddComponent<InventionPart>();
    part->type = InventionPartType::placeable;
    part->isValidated = validated;
    part->hasBeenPlaced = false;
    // False makes OnMovedTouch do the take once, at the first movement outside the tray.
    part->isVisuallySpawned = validated;
    part->Grab(Vec3(0), false);
    part->scrollLocking = true;
    object->transform().SetParent(InventionController::inventionPartsParent());
    // Lifted far off until it leaves the tray, so the player sees the icon and not the part.
    object->transform().SetPosition(TouchAtMenuDepth(touch) + Vec3(0, HIDDEN_PART_HEIGHT, 0));
    AddFingerToInventionPartMapping(fingerId, *part);
    return part;
}

Vec3 InventionMenu::CalculateGrabOffsetVector(const Transform& part, const Vec3& point) {
    const Vec3 p = part.Position();
    // With the part at (3, 2) and the finger at (2.5, 2.2) this is (0.5, -0.2). Kept while
    // dragging, it holds the part at the spot where it was touched. The zero leaves z out of it.
    return {p.x - point.x, p.y - point.y, 0};
}

void InventionMenu::AddFingerToInventionPartMapping(int fingerId, InventionPart& part) {
    // A finger that holds a part keeps it, and the new one is not entered.
    if (CanAddFingerToInventionPartMapping(fingerId)) _fingerToInventionPartMapping[fingerId] = &part;
}

bool InventionMenu::CanAddFingerToInventionPartMapping(int fingerId) const { return !HeldPart(fingerId); }

void InventionMenu::RemoveFingerMapping(int fingerId) { _fingerToInventionPartMapping.erase(fingerId); }

std::vector<engine::RaycastHit> InventionMenu::GetPlaceableTypes(const std::vector<engine::RaycastHit>& hits) const {
    std::vector<engine::RaycastHit> placeable;
    for (const engine::RaycastHit& hit : hits) {
        if (!hit.collider) continue;
        const InventionPart* part = InventionController::GetInventionPart(hit.collider->object().GetHandle());
        // Fixed level objects are dropped, and so are colliders that belong to no part. The order
        // of the hits is kept.
        if (part && part->type == InventionPartType::placeable) placeable.push_back(hit);
    }
    return placeable;
}

// Handles a touch on the invention while it stands still. It finds the part meant by the finger
// and then picks it up, shows its bubble or uses it to connect a consequence, depending on the
// mode and the part's type.
void InventionMenu::HitInInventionAreaWhileInventionIsStopped(const GenericTouch& touch, int fingerId,
                                                              const Vec3& hitPoint) {
    // Switched on before the rays below, as another method may have left all but one part's
    // triggers off.
    TurnOnTriggerCollidersOnAll();
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay({touch.position.x, touch.position.y});
    Transform* picked = nullptr;
    if (!engine::Physics::Raycast(ray, RAY_LENGTH, InventionController::guiMask)) {
        const std::vector<engine::RaycastHit> all =
            engine::Physics::RaycastAll(ray, RAY_LENGTH, InventionController::touchMask, true);
        const std::vector<engine::RaycastHit> placeable = GetPlaceableTypes(all);
        // Movable parts win over fixed ones, even when a fixed one is closer to the finger. Fixed
        // ones are considered only when no movable one was hit.
        picked = VantroUtil::GetTransformClosestToHitPoint(placeable.empty() ? all : placeable);
    }
    if (!picked) {
        GameEventManager::ThrowUnactivateConseQuenceBubblesEvent();
        return;
    }
    InventionPart* part = InventionController::GetInventionPart(picked->object().GetHandle());
    if (!part) return;
    // While the player is choosing the target of a consequence, a touch picks that target and must
    // not move the part.
    if (settingNextAsConsequenceConnection) {
        ConsequencePickingLogic(*part);
        return;
    }
    if (IsInteractingWithItemRotatorOnAnyPartUnderMyFingerOrMyPart(touch, *part)) return; // the ring's touch

    if (part->type == InventionPartType::levelObject) {
        // A fixed trigger part shows what it waits for until the next touch.
        if (part->isConsequenceCharacter && !part->HasBubbleAndIsShowing()) AddOpeningConsequenceBubble(*part);
    } else if (part->type == InventionPartType::placeable && part->logicType == InventionPartLogicType::rope) {
        // A placed rope is picked up as the tray's rope piece: it comes loose at the end nearer the finger
        // and is drawn on from the other.
        if (CanAddFingerToInventionPartMapping(fingerId)) {
            Rope* rope = part->object().GetComponent<Rope>();
            RopeManager* ropes = InventionController::ropeManager.Get();
            // Passed as validated, because this rope was counted when it first left the tray.
            InventionPart* piece = CreateInventionPartOnTouch(ROPE_ITEM, touch, fingerId, true);
            if (rope && ropes && piece)
                ropes->SetupRopeForMoving(*rope, *piece, touch, fingerId);
            else
                SceneObject::Destroy(&part->object());
            if (piece) piece->OnMoveOverInventionArea(*this, touch, fingerId);
        }
        return;
    } else if (part->type == InventionPartType::placeable && part->logicType == InventionPartLogicType::belt) {
        // A laid belt is taken off its wheels and carried on as the tray's belt piece.
        if (CanAddFingerToInventionPartMapping(fingerId)) {
            // The belt lets go of its wheels before it is destroyed, while it can still reach
            // them.
            if (Belt* belt = part->object().GetComponent<Belt>()) belt->RemoveConnections(false);
            SceneObject::Destroy(&part->object());
            if (InventionPart* piece = CreateInventionPartOnTouch(BELT_ITEM, touch, fingerId, true))
                piece->OnMoveOverInventionArea(*this, touch, fingerId);
        }
        return;
    } else if (part->type == InventionPartType::placeable) {
        // The camera's negated z is the distance to the plane z = 0: a camera at -10 gives 10. The
        // grab offset is measured there and not at the tray's depth.
        const Vec3 onPlane =
            camera->ScreenToWorldPoint({touch.position.x, touch.position.y, -camera->transform().Position().z});
        const Vec3 offset = CalculateGrabOffsetVector(part->transform(), onPlane);
        // Grab can refuse. The finger is given the part only after it agreed, so a refused part
        // does not follow it.
        if (CanAddFingerToInventionPartMapping(fingerId) && part->Grab(offset, true)) {
            AddFingerToInventionPartMapping(fingerId, *part);
            part->UpdateSnapPoint();
            part->SetPickupVector();
            if (ItemRotation* ring = part->GetItemRotator()) ring->Deactivate();
        }
    }
    ConsequenceUnPickingLogic(part);
    (void)hitPoint;
}

// Moves the held part, and at its first step out of the tray takes it from the amounts. Back over
// the tray the part is told so, unless this finger is scrolling.
void InventionMenu::OnMovedTouch(const GenericTouch& touch, int fingerId) {
    HandleMenuScrolling(touch, fingerId);
    InventionPart* part = HeldPart(fingerId);
    if (!part) return;
    const Vec3 p = TouchAtMenuDepth(touch);
    if (!IsOverMenu(p)) {
        // Runs once for each part. The icon returns to normal and one is taken; if that is
        // refused, the part stays unvalidated, ignores the movements that follow and is destroyed
        // when the finger lifts.
        if (!part->isVisuallySpawned) {
            MenuIconEndedTouch(touch, fingerId);
            part->isVisuallySpawned = true;
            part->isValidated = ValidateAndUpdateItemAmount(part->object().Name(), -1, false);
        }
        if (part->isValidated) {
            if (std::abs(touch.deltaPosition.x) > FLIP_THRESHOLD && useFlipOnTouchMovement)
                part->SetFlip(touch.deltaPosition.x);
            part->OnMoveOverInventionArea(*this, touch, fingerId);
        }
    } else if (fingerId != _fingerIdInteractingWithMenu) {
        part->OnMoveOverMenu(*this, touch, fingerId);
    }
}

void InventionMenu::OnStationaryTouch(const GenericTouch& touch, int fingerId) {
    HandleMenuScrolling(touch, fingerId);
    InventionPart* part = HeldPart(fingerId);
    if (part && !IsOverMenu(TouchAtMenuDepth(touch))) part->OnStationaryOverInventionArea(*this, touch, fingerId);
}

// A lifted finger ends in one of three ways: a part that was not counted is destroyed, one dropped
// on the tray is given back, and any other is released into the invention. A rope is released even
// over the tray.
void InventionMenu::OnEndedTouch(const GenericTouch& touch, int fingerId) {
    HandleMenuScrolling(touch, fingerId);
    if (InventionPart* part = HeldPart(fingerId)) {
        if (!part->isValidated) {
            SceneObject::Destroy(&part->object()); // it never left the tray
        } else if (IsOverMenu(TouchAtMenuDepth(touch)) && part->logicType != InventionPartLogicType::rope) {
            // The amount is raised while the part still exists, since its name is read from it.
            ValidateAndUpdateItemAmount(part->object().Name(), 1, false);
            SceneObject::Destroy(&part->object());
        } else {
            if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SFX::inventionPart_release);
            part->Release(*this, fingerId);
            WarnIfTooManyBodies(*part);
        }
    }
    if (CameraController* camera = InventionController::GetCameraController()) camera->ReleaseCurrentScrollingObject();
    // Done after the part was dealt with, because HeldPart finds it through this entry. Without
    // the erase the finger's next touch would start with an old part.
    RemoveFingerMapping(fingerId);
    MenuIconEndedTouch(touch, fingerId);
}

// Treated as a normal lift, so a part in the hand is not left hanging when the system takes the
// touch away.
void InventionMenu::OnCanceledTouch(const GenericTouch& touch, int fingerId) { OnEndedTouch(touch, fingerId); }

void InventionMenu::WarnIfTooManyBodies(const InventionPart& part) {
    const bool story = SceneTransitionManager::Instance().CurrentState() == GameState::Level;
    // Story levels give no warning, however many bodies they hold.
    if (InventionController::RigidbodyCount() > MAX_RIGIDBODIES_BEFORE_WARNING && !story) {
        const std::string& name = part.object().Name();
        if (showTimeCount > 0 && name != ROPE_ITEM && name != BELT_ITEM) {
            // Each warning uses up one of the count. From 1 it shows once and then keeps quiet at
            // 0, until a release below the limit sets it to 1 again. A count of 5 is left as it
            // is.
            --showTimeCount;
            MessagePopup::Open(Localizations::YouHaveALotOfStuffText());
        }
    } else if (showTimeCount != 5) {
        showTimeCount = 1;
    }
}

bool InventionMenu::IsCameraScrollingWithObject() const {
    const CameraController* camera = InventionController::GetCameraController();
    return camera && camera->IsScrollingWithObject();
}

void InventionMenu::MenuIconBeganTouch(SceneObject& icon, const GenericTouch&, int fingerId) {
    Transform& t = icon.transform();
    t.SetLocalPosition(t.LocalPosition() + Vec3(0, PRESSED_LIFT, 0));
    // Taken from the standard scale and not from the present one, so a second finger on the same
    // icon does not make it grow further.
    const double pressed = PRESSED_SCALE * _iconScale.x;
    t.SetLocalScale({pressed, pressed, t.LocalScale().z});
    if (!_fingerToMenuIconMapping.contains(fingerId)) _fingerToMenuIconMapping[fingerId] = &icon;
}

void InventionMenu::MenuIconEndedTouch(const GenericTouch&, int fingerId) {
    const auto it = _fingerToMenuIconMapping.find(fingerId);
    // OnMovedTouch already calls this when the part leaves the tray, so the call at the end of the
    // touch often finds nothing, which is fine.
    if (it == _fingerToMenuIconMapping.end()) return;
    if (SceneObject* icon = it->second.Get()) ResetMenuIcon(*icon);
    _fingerToMenuIconMapping.erase(it);
}

void InventionMenu::ResetMenuIcon(SceneObject& icon) {
    Vec3 local = icon.transform().LocalPosition();
    // Zero is the height at which icons rest in their row. The x is left alone because the icon
    // may be gliding sideways.
    local.y = 0;
    icon.transform().SetLocalPosition(local);
    icon.transform().SetLocalScale(_iconScale);
}

// ---- touch triggers

void InventionMenu::TurnOffTriggerCollidersOnAllButThisOne(InventionPart& part) {
    for (const Ref<InventionPart>& ref : InventionController::InventionParts())
        if (InventionPart* each = ref.Get()) each->SetTouchTriggerEnabled(false);
    // Comes after the loop, which has switched this part off as well if it is on the list.
    part.SetTouchTriggerEnabled(true);
}

void InventionMenu::TurnOnTriggerCollidersOnAll() {
    for (const Ref<InventionPart>& ref : InventionController::InventionParts())
        if (InventionPart* each = ref.Get()) each->SetTouchTriggerEnabled(true);
}

void InventionMenu::TurnOnTriggerCollidersOnAllAndReGrab(const GenericTouch& touch, int fingerId) {
    TurnOnTriggerCollidersOnAll();
    // The grab is put off by a step instead of being done here, so the triggers just switched on
    // can be hit.
    StartRoutine(REGROUP_ROUTINE, DoBeganTouchRoutine(touch, fingerId));
}

// The touch is taken by value, because the routine goes on after its caller has returned and a
// reference could point at nothing by then.
engine::Routine InventionMenu::DoBeganTouchRoutine(GenericTouch touch, int fingerId) {
    co_await engine::NextStep(); // the triggers switched on take part in ray tests from then on
    DoBeganTouch(touch, fingerId);
}

// ---- the run

void InventionMenu::ClearHeldItems() {
    for (auto& [finger, ref] : _fingerToInventionPartMapping)
        if (InventionPart* part = ref.Get()) {
            // Only parts that were counted as taken are given back. One still waiting over the
            // tray cost nothing and is just destroyed.
            if (part->isValidated) ValidateAndUpdateItemAmount(part->object().Name(), 1, false);
            SceneObject::Destroy(&part->object());
        }
    // The entries go after the loop, as erasing them inside it would disturb the iteration.
    _fingerToInventionPartMapping.clear();
    for (auto& [finger, ref] : _fingerToMenuIconMapping)
        if (SceneObject* icon = ref.Get()) ResetMenuIcon(*icon);
    _fingerToMenuIconMapping.clear();
}

// Leaves no part in a hand and no drag under way when a run begins.
void InventionMenu::OnStartInventionEvent() {
    ClearHeldItems();
    // Stops any glide by making the row's present place its target.
    if (SceneObject* row = _scrollingParent.Get())
        _menuSwipeLerpTargetPositionX = float(row->transform().LocalPosition().x);
    // HandleMenuScrolling ignores touches during a run, so it would miss the finger lifting.
    // Without this the row would still belong to that finger afterwards and could not be dragged
    // by another.
    _fingerIdInteractingWithMenu = NO_FINGER;
    ShowConsequenceDialog(false);
}

} // namespace game
