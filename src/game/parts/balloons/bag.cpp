/*
 * Sets the mass of the bag's body from its size at the start of a run, and hides the size setter
 * then.
 */
#include "game/parts/balloons/bag.h"

#include "engine/physics/rigidbody.h"
#include "game/app/sfx.h"
#include "game/invention/game_event_manager.h"

#include <cmath>

namespace game {

REGISTER_COMPONENT(Bag);

void Bag::Describe(engine::Fields& fields) {
    fields("_baseMass", _baseMass);
    DescribeSize(fields, "bagSize");
}

const char* Bag::InflateSound() const { return SFX::bag_inflate; }
const char* Bag::DeflateSound() const { return SFX::bag_deflate; }

// With the default base of 0.5, size 1 gives 0.5 + 5 - 2 = 3.5.
double Bag::MassForSize() const { return double(_baseMass) + std::pow(5.0, double(_size)) - 2; }

void Bag::Subscribe() {
    GameEventManager::startInventionEvent.Subscribe(this, &Bag::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &Bag::OnStopInventionEvent);
}

void Bag::OnStartInventionEvent() {
    // Without a rigid body the mass is skipped, but the setter is still hidden.
    if (engine::Rigidbody* body = _rigidbody.Get()) body->mass = MassForSize();
    SetShowInflatorGUI(false);
}

} // namespace game
