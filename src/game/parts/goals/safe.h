#pragma once
/// A locked safe that a blast bursts open: the first explosion of a run that reaches it (names a
/// transform inside it) plays its bursting ("SafeExplosion" on the animator of its child "Safe") and wins
/// the level. Run start and stop shut it again.

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "game/invention/ignition_type.h"

namespace engine {
class Animator;
class Transform;
} // namespace engine

namespace game {

class Safe : public engine::Component {
public:
    bool isOpen = false;

protected:
    void Start() override;

private:
    void OnIgniteFireEvent(engine::Transform* t, IgnitionType iType);
    void OnStartInventionEvent() { Shut(); }
    void OnStopInventionEvent() { Shut(); }
    void Shut();

    engine::Transform* _transform = nullptr;
    engine::Ref<engine::Animator> safeAnimator;
};

} // namespace game
