#pragma once
/// Put by an `AdvanceCollision` on the object of its part's body, to hand that body's contacts on to it.

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace game {

class AdvanceCollision;

class CollisionDetectorHelper : public engine::Component {
public:
    void Init(AdvanceCollision& target) { advanceCollision = &target; }
    AdvanceCollision* Target() const { return advanceCollision.Get(); }

    void OnContactBegan(const engine::Contact& contact) override;
    void OnContactStayed(const engine::Contact& contact) override;
    void OnContactEnded(const engine::Contact& contact) override;

private:
    engine::Ref<AdvanceCollision> advanceCollision;
};

} // namespace game
