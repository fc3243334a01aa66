#pragma once
/// One button of the side menu. Its looks are its direct children "Selected" and "Unselected", and
/// `Select` shows the one that fits; either may be missing. It is no touch handler of its own: the
/// strip, which hears every touch, asks each button in turn whether the touch hit it.

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}

namespace game {

class MenuStripButton : public engine::Component {
public:
    /// How far a pressed button's scale swings, and for how long.
    static constexpr engine::Vec3 CLICK_PUNCH{0.35, 0.35, 0};
    static constexpr double CLICK_PUNCH_TIME = 0.25; // s

    /// Shows the selected look exactly when `select` holds, the unselected one otherwise.
    virtual void Select(bool select);
    /// The press: selected, a click and a punch of the button's scale.
    void ClickButton();
    /// Whether `target` is this button's own object.
    bool Equals(const engine::SceneObject* target) const { return target == &object(); }

protected:
    void Awake() override;

    engine::Ref<engine::SceneObject> selectedButton;
    engine::Ref<engine::SceneObject> unselectedButton;
};

} // namespace game
