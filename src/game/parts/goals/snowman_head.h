#pragma once
/// The loose head of a snowman, a part of its own: rolled or dropped onto a snowman's shoulders it hides
/// (the snowman shows its own head instead), and shows itself again at the stop.

#include "engine/scene/component.h"

namespace game {

class SnowmanHead : public engine::Component {
protected:
    void Start() override;

private:
    void OnStartInventionEvent() {}
    void OnStopInventionEvent();
};

} // namespace game
