#pragma once
/// The build information over the screen, for developers: when and where the build was made, and a
/// button that shows or hides the frame-rate counter.

#include "engine/render/dev_gui.h"
#include "engine/scene/component.h"

namespace game {

class BuildVersionGUI : public engine::Component {
public:
    static constexpr const char* FPS_COUNTER_TEMPLATE = "Build/FPSCounter";

    void Describe(engine::Fields& fields) override { fields("buttonWidth", buttonWidth)("buttonHeight", buttonHeight); }

    /// One pass of the overlay: the build line and the counter's button. `pressed` is the pointer's state.
    void OnGUI(const engine::Vec2& pointer, bool pressed);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float buttonWidth = 200;
    float buttonHeight = 50;
    engine::DevGui _gui;
    uint64_t _subscription = 0;
};

} // namespace game
