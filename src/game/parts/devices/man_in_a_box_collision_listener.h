#pragma once
/// Sits on each body of a man in a box and hands the contacts it hears during a run to the box.

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace game {

class ManInABox;

class ManInABoxCollisionListener : public engine::Component {
public:
    void SetReciverScript(ManInABox& box) { manInABoxCollisionReciverScript = &box; }

protected:
    void OnContactBegan(const engine::Contact& contact) override;

private:
    engine::Ref<ManInABox> manInABoxCollisionReciverScript;
};

} // namespace game
