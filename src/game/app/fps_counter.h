#pragma once
/// The frame rate over the screen, for developers.

#include "engine/render/dev_gui.h"
#include "engine/scene/component.h"

namespace game {

class FpsCounter : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::DevGui _gui;
    uint64_t _subscription = 0;
};

} // namespace game
