#include "game/editor/cooko_clock_setter.h"

#include "engine/scene/scene_object.h"
#include "game/parts/devices/cookoo_clock.h"

namespace game {

REGISTER_COMPONENT(CookoClockSetter);

void CookoClockSetter::FindPart() {
    engine::SceneObject* owner = object().Parent();
    _balloon = owner ? owner->GetComponent<CookooClock>() : nullptr;
}

CookooClock* CookoClockSetter::Part() const { return _balloon.Get(); }

void CookoClockSetter::Plus() {
    if (CookooClock* clock = _balloon.Get()) clock->Increase(true);
}
void CookoClockSetter::Minus() {
    if (CookooClock* clock = _balloon.Get()) clock->Decrease(true);
}
void CookoClockSetter::Released() {
    if (CookooClock* clock = _balloon.Get()) clock->StopInflateAndDeflate();
}
void CookoClockSetter::Hide() {
    if (CookooClock* clock = _balloon.Get()) clock->SetShowInflatorGUI(false);
}

} // namespace game
