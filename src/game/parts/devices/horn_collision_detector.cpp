/*
 * Passes a contact on the bulb straight to the horn given in the first Init, and drops it when no
 * horn is there.
 */
#include "game/parts/devices/horn_collision_detector.h"

#include "game/parts/devices/horn.h"

namespace game {

REGISTER_COMPONENT(HornCollisionDetector);

void HornCollisionDetector::Init(Horn& horn) {
    if (_initialized) return;
    _horn = &horn;
    _initialized = true;
}

void HornCollisionDetector::OnContactBegan(const engine::Contact& contact) {
    if (Horn* horn = _horn.Get()) horn->OnHonkerCollisionEnter(contact);
}

} // namespace game
