#pragma once
/// The bar beside the cuckoo clock's plus/minus setter: its width follows the clock's speed setting,
/// growing and shrinking smoothly when the setting changes.

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace game {

class CookooClock;

class CookooClockMeter : public engine::Component {
public:
    /// How fast the bar follows the setting, widths per second.
    static constexpr double FOLLOW_SPEED = 2.337;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<CookooClock> cookoClock;
};

} // namespace game
