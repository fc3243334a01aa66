#include "game/editor/timer_clock_setter.h"

#include "engine/scene/scene_object.h"
#include "game/parts/devices/timer_clock.h"

namespace game {

REGISTER_COMPONENT(TimerClockSetter);

void TimerClockSetter::FindPart() {
    engine::SceneObject* owner = object().Parent();
    _clock = owner ? owner->GetComponent<TimerClock>() : nullptr;
}

void TimerClockSetter::Plus() {
    if (TimerClock* clock = _clock.Get()) clock->Increase(true);
}
void TimerClockSetter::Minus() {
    if (TimerClock* clock = _clock.Get()) clock->Decrease(true);
}
void TimerClockSetter::Released() {
    if (TimerClock* clock = _clock.Get()) clock->StopInflateAndDeflate();
}
void TimerClockSetter::Hide() {
    if (TimerClock* clock = _clock.Get()) clock->SetShowInflatorGUI(false);
}

} // namespace game
