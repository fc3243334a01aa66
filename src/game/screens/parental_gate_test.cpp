/*
 * Puts a gate of its own on this object and drives it from `button`.
 */
#include "game/screens/parental_gate_test.h"

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "game/screens/parental_gate.h"

namespace game {

REGISTER_COMPONENT(ParentalGateTest);

void ParentalGateTest::Describe(engine::Fields& fields) { fields("button", button); }

void ParentalGateTest::Start() {
    TouchHandler::Start();
    pg = &object().AddComponent<ParentalGate>();
    pg->onEntryAttemptCompleted.Subscribe(this, &ParentalGateTest::OnEntryAttemptCompleted);
}

void ParentalGateTest::OnBeganTouch(const GenericTouch& touch, int) {
    if (pg && button && TouchHitSceneObject(touch, button.Get())) pg->TryEnter();
}

// A pass leaves the gate open, and TryEnter would then refuse outside the Steam edition; after a
// close without a pass this changes nothing.
void ParentalGateTest::OnEntryAttemptCompleted(bool) {
    if (pg) pg->Lock();
}

} // namespace game
