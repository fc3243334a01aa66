/*
 * Runs one tab of the tray: its two looks, its press and the bookkeeping of its row of icons. A
 * press passes the tutorial's gate, punches the scale and hands over to the tray, which decides
 * what is shown. The row lives in three parallel lists of names, icon objects and glide targets,
 * where one index must mean the same icon in all three. `Init` needs the picture's name set
 * beforehand, since it builds the template path from it.
 */
#include "game/editor/invention_tab.h"

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "game/editor/invention_menu.h"
#include "game/editor/tutorial.h"
#include "game/invention/game_event_manager.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(InventionTab);

namespace {

// The tabs that the create-level tutorial asks for.
constexpr std::string_view OBJECTS_CATEGORY = "Objects";
constexpr std::string_view CONSEQUENCES_CATEGORY = "Consequences";

// Where the picture sits on each look, in the look's units: the shown tab carries it bigger.
const engine::Vec3 ACTIVE_ICON_POSITION{-0.001, -0.07, -0.0001};
const engine::Vec3 ACTIVE_ICON_SCALE{1.28, 1.28, 1};
const engine::Vec3 INACTIVE_ICON_POSITION{-0.055, -0.053, -0.0001};

// Hangs the picture under one look of the tab. A tab without that look is passed over silently,
// while a missing picture is logged and leaves the look bare.
void PutIcon(const std::string& name, engine::SceneObject* look, const engine::Vec3& position,
             const engine::Vec3& scale) {
    if (!look) return;
    if (!engine::Templates::Exists(name)) {
        engine::Log::WarnOnce(fmt::format("Quillomar: no tab picture {}", name));
        return;
    }
    engine::SceneObject* icon = engine::Templates::Instantiate(name, &look->transform());
    if (!icon) return;
    icon->transform().SetLocalPosition(position);
    icon->transform().SetLocalScale(scale);
    // Just above its own look, so that a tab behind does not show its picture through the shown one.
    int above = 0;
    // The icon is already a child of the look here, so its own renderers are left out of the
    // maximum. With look renderers at 10 and 12, every renderer of the icon gets 13; the result
    // never goes below 0.
    for (const engine::Renderer* r : look->GetComponentsInChildren<engine::Renderer>(true))
        if (!r->object().transform().IsChildOf(icon->transform()) && &r->object() != icon)
            above = std::max(above, r->sortingOrder + 1);
    for (engine::Renderer* r : icon->GetComponentsInChildren<engine::Renderer>(true)) r->sortingOrder = above;
}

} // namespace

void InventionTab::Init() {
    _sceneObject = &object();
    _transform = &transform();
    // Kept as the resting scale that each press returns to before it punches.
    _scale = _transform->LocalScale();
    if (engine::Transform* art = _transform->Find(ACTIVE_ART)) activeTab = &art->object();
    if (engine::Transform* art = _transform->Find(INACTIVE_ART)) inactiveTab = &art->object();
    const std::string picture = std::string(TAB_ICON_PATH) + iconSpriteName;
    PutIcon(picture, activeTab.Get(), ACTIVE_ICON_POSITION, ACTIVE_ICON_SCALE);
    PutIcon(picture, inactiveTab.Get(), INACTIVE_ICON_POSITION, engine::Vec3(1));
}

void InventionTab::OnBeganTouch(const GenericTouch& touch, int) {
    // The null test matters before `Init`: a ray that answers null would otherwise equal the unset
    // object and count as a press.
    if (_sceneObject && Raycast(touch, PRESS_RAY_LENGTH) == _sceneObject) PressButton();
}

void InventionTab::PressButton() {
    // The create-level tutorial takes only the press it asks for, and goes on with it.
    const Tutorial* tutorial = Tutorial::Current();
    if (tutorial && tutorial->tutorialEventType == TutorialEventType::CreateLevel) {
        const int step = tutorial->currentTutorialStep;
        // -1 means the press is not the one asked for. Consequences at step 3 moves the tutorial
        // to 5 and goes on to show the tab; Inventory at step 3 matches nothing, so the press is
        // dropped without a punch or a change of tab. Other kinds of tutorial do not restrict the
        // tabs.
        int next = -1;
        if (objectCategory == OBJECTS_CATEGORY && (step == 0 || step == 1))
            next = 2;
        else if (objectCategory == CONSEQUENCES_CATEGORY && step == 3)
            next = 5;
        else if (objectCategory == INVENTORY && step == 8)
            next = 9;
        if (next < 0) return;
        GameEventManager::ThrowCompletedTutorialStepEvent(next);
    }
    PressButtonAnimationAndCall();
}

void InventionTab::PressButtonAnimationAndCall() {
    // A second press can come while the last punch still swings. Ending that tween and restoring
    // the scale keeps the new punch from starting at a half-punched size.
    engine::Tweens::Kill(object());
    transform().SetLocalScale(_scale);
    engine::Tweens::PunchScale(transform(), PRESS_PUNCH, PRESS_PUNCH_TIME);
    if (InventionMenu* tray = InventionMenu::instance) tray->ActivateTab(this);
}

void InventionTab::MoveToFront() {
    if (activeTab) activeTab->SetActive(true);
    if (inactiveTab) inactiveTab->SetActive(false);
}

void InventionTab::MoveToBack() {
    if (activeTab) activeTab->SetActive(false);
    if (inactiveTab) inactiveTab->SetActive(true);
}

bool InventionTab::IsItemInCategory(std::string_view name) const { return IndexOf(name) >= 0; }

bool InventionTab::ContentCanBePlacedInInventory() const {
    return objectCategory != "Stars" && objectCategory != "Consequences";
}

void InventionTab::InitMenuIconData() {
    menuIconNames.clear();
    menuIconTransforms.clear();
    menuIconLerpPositions.clear();
}

// The one place where the lists grow, always by one entry each, which keeps their indices matched.
void InventionTab::AddMenuIconData(std::string name, engine::SceneObject& icon, const engine::Vec3& position) {
    menuIconNames.push_back(std::move(name));
    menuIconTransforms.emplace_back(&icon);
    menuIconLerpPositions.push_back(position);
}

void InventionTab::RemoveMenuIconData(int index) {
    // An index out of range is ignored, so the -1 that `IndexOf` gives for an unknown name does no
    // harm. The targets of the remaining icons are not moved here, so the gap stays until they are
    // shifted.
    if (index < 0 || size_t(index) >= menuIconNames.size()) return;
    menuIconNames.erase(menuIconNames.begin() + index);
    menuIconTransforms.erase(menuIconTransforms.begin() + index);
    menuIconLerpPositions.erase(menuIconLerpPositions.begin() + index);
}

engine::SceneObject* InventionTab::GetMenuIconTransform(std::string_view name) const {
    const int index = IndexOf(name);
    // Null can mean that the name is not listed or that the listed icon's reference is empty.
    return index < 0 ? nullptr : menuIconTransforms[size_t(index)].Get();
}

int InventionTab::IndexOf(std::string_view name) const {
    // The first match wins, so of two icons with the same name the later one cannot be found by
    // name.
    const auto it = std::find(menuIconNames.begin(), menuIconNames.end(), name);
    return it == menuIconNames.end() ? -1 : int(it - menuIconNames.begin());
}

void InventionTab::ShiftLerpPositions(int index, float width, bool show) {
    const double shift = show ? width : -width;
    // The icon at `index` keeps its target. Hiding index 0 with width 2 turns targets 0, 2, 4 into
    // 0, 0, 2. An index of -1 wraps round to a start of 0 and moves the whole row.
    for (size_t i = size_t(index) + 1; i < menuIconLerpPositions.size(); ++i) menuIconLerpPositions[i].x += shift;
}

void InventionTab::ShiftLerpPositionsAfterIndex(int index, float width) {
    // Starts at `index` itself, which suits a row whose icon has already been taken out: removing
    // index 1 from targets 0, 2, 4 leaves 0, 4, and a shift from 1 by 2 gives 0, 2. Negative
    // indices count as 0.
    for (size_t i = size_t(std::max(index, 0)); i < menuIconLerpPositions.size(); ++i)
        menuIconLerpPositions[i].x -= width;
}

void InventionTab::SetIconPositions(int index, float width, bool show) {
    // The targets must be shifted before they are copied to the icons; both loops cover the same
    // range, so the icons up to `index` stay put.
    ShiftLerpPositions(index, width, show);
    for (size_t i = size_t(index) + 1; i < menuIconLerpPositions.size(); ++i)
        if (engine::SceneObject* icon = menuIconTransforms[i].Get())
            icon->transform().SetLocalPosition(menuIconLerpPositions[i]);
}

} // namespace game
