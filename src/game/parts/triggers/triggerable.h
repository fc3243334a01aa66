#pragma once
/// A device that a trigger button sets off (the snowball cannon). The button calls `OnTriggered` at the
/// moment it is pressed.

#include "engine/scene/component.h"

namespace game {

class Triggerable : public engine::Component {
public:
    virtual void OnTriggered() {}
};

} // namespace game
