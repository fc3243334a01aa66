#pragma once
/// A bench for trying the parental gate on its own: a touch on `button` asks the gate to open, and every
/// finished attempt, passed or not, locks it again so that the next touch asks anew.

#include "engine/core/object.h"
#include "game/app/touch_handler.h"

namespace engine {
class SceneObject;
}

namespace game {

class ParentalGate;

class ParentalGateTest : public TouchHandler {
public:
    void Describe(engine::Fields& fields) override;
    ParentalGate* Gate() const { return pg.Get(); }

protected:
    void Start() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;

private:
    void OnEntryAttemptCompleted(bool passed);

    engine::Ref<engine::SceneObject> button;
    engine::Ref<ParentalGate> pg;
};

} // namespace game
