#pragma once
/// The cuckoo clock's nest: a trigger behind the door. When the bird, out of the clock, slides back into
/// it, the bird is home.

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace game {

class CookooClock;

class CookooBlock : public engine::Component {
public:
    /// Set by the clock when it is created.
    engine::Ref<CookooClock> myCookooClock;

protected:
    void OnTriggerEntered(engine::Collider& other) override;
};

} // namespace game
