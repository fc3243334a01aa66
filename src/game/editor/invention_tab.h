#pragma once
/// One tab of the parts tray: a picture tab on the tray's top edge and, behind it, a row of part icons.
///
/// A category tab shows the parts of one catalogue category; the Inventory tab shows the invention's
/// starter parts. The tray fills the rows (`InventionMenu::LoadTabContent`); the tab keeps, per icon, the
/// part's name, the icon's transform and the local position the icon glides to, and shifts those
/// positions when a neighbour is hidden, shown or removed. Pressing the tab shows it.

#include "engine/core/object.h"
#include "game/app/touch_handler.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace game {

/// The kinds of tab. The numbers are part of the interface: keep them.
enum class InventionTabType { regularRegularItems = 0, starterItems = 1 };

class InventionTab : public TouchHandler {
public:
    InventionTabType iTabType = InventionTabType::regularRegularItems;
    /// The catalogue category, or "Inventory".
    std::string objectCategory;
    /// The row's local x when the tab was filled.
    float menuSwipeLerpTargetPositionX = 0;
    /// Width of the shown icons with their gaps, world units.
    float menuIconsTotalOffsetX = 0;
    engine::Ref<engine::SceneObject> scrollingParent;
    /// Bounds of the row's local x.
    float scrollMinX = 0, scrollMaxX = 0;
    /// The tab's picture: "GUI/InventionMenuTabIcons/" + this name.
    std::string iconSpriteName;
    /// The tab's art while shown, and while another tab is.
    engine::Ref<engine::SceneObject> activeTab, inactiveTab;
    std::vector<std::string> menuIconNames;
    std::vector<engine::Ref<engine::SceneObject>> menuIconTransforms;
    std::vector<engine::Vec3> menuIconLerpPositions;

    /// The category name of the Inventory tab.
    static constexpr const char* INVENTORY = "Inventory";
    /// The children that hold the tab's art.
    static constexpr const char* ACTIVE_ART = "InventionMenuCreateTabActive";
    static constexpr const char* INACTIVE_ART = "InventionMenuCreateTab";
    /// Where the tab pictures are: this + `iconSpriteName`.
    static constexpr const char* TAB_ICON_PATH = "GUI/InventionMenuTabIcons/";

    /// Finds its art and puts the tab's picture on both looks. Once the tray has set the fields.
    void Init();
    /// A press: a little punch, then the tray shows this tab.
    void PressButton();
    void PressButtonAnimationAndCall();
    /// Shows the look of the shown tab, or of a tab behind it.
    void MoveToFront();
    void MoveToBack();
    /// Whether an icon of this part is listed (shown or not).
    bool IsItemInCategory(std::string_view name) const;
    /// Whether any icon is listed, shown or not.
    bool HasContent() const { return !menuIconNames.empty(); }
    /// Stars and consequences go back to their own tabs; everything else may be a starter part.
    bool ContentCanBePlacedInInventory() const;

    void InitMenuIconData();
    void AddMenuIconData(std::string name, engine::SceneObject& icon, const engine::Vec3& position);
    void RemoveMenuIconData(int index);
    /// The icon of the part, or null.
    engine::SceneObject* GetMenuIconTransform(std::string_view name) const;
    /// The index of the part's icon, or -1.
    int IndexOf(std::string_view name) const;

    /// Moves the glide targets of the icons after `index` right (`show`) or left by `width`.
    void ShiftLerpPositions(int index, float width, bool show);
    /// Moves the glide targets of the icons from `index` on left by `width`.
    void ShiftLerpPositionsAfterIndex(int index, float width);
    /// Like `ShiftLerpPositions`, but the icons move at once (the tab is not shown).
    void SetIconPositions(int index, float width, bool show);

    /// How far the press punches the tab's scale, and for how long (s).
    static inline const engine::Vec3 PRESS_PUNCH{0.35, 0.35, 0};
    static constexpr double PRESS_PUNCH_TIME = 1;
    /// How far the press ray reaches, in world units: the tray hangs a few units in front of the camera.
    static constexpr double PRESS_RAY_LENGTH = 1000;

protected:
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;

private:
    engine::SceneObject* _sceneObject = nullptr;
    engine::Transform* _transform = nullptr;
    engine::Vec3 _scale{1};
};

} // namespace game
