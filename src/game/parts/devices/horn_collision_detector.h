#pragma once
/// Sits on the horn's bulb, which has a body of its own, and hands the bulb's contacts to its horn.

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace game {

class Horn;

class HornCollisionDetector : public engine::Component {
public:
    engine::Ref<Horn> _horn;
    bool _initialized = false;

    /// Sets the horn, once.
    void Init(Horn& horn);

protected:
    void OnContactBegan(const engine::Contact& contact) override;
    void OnDestroy() override { _horn = nullptr; }
};

} // namespace game
