#pragma once
/// The base of the buttons in the side menu's windows: a toggle, a picture button, a flag. A touch that
/// hits the button's own object calls `OnButtonClick`; the window that makes a button calls `Init` once
/// it has given it its settings.

#include "engine/core/math.h"
#include "game/app/touch_handler.h"

namespace game {

class SettingsMenuButton : public TouchHandler {
public:
    /// How far a pressed button's scale swings, and for how long.
    static constexpr engine::Vec3 CLICK_PUNCH{0.35, 0.35, 0};
    static constexpr double CLICK_PUNCH_TIME = 0.25; // s

    virtual void Init() {}
    virtual void SelectButton(bool select) {}
    virtual void OnButtonClick() {}

protected:
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
    static void ApplyButtonEffectClickSound();
    void ApplyButtonEffectPunchScale();
};

} // namespace game
