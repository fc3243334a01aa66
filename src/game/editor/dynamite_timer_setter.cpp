#include "game/editor/dynamite_timer_setter.h"

#include "engine/scene/scene_object.h"
#include "game/parts/fire/dynamite_timer.h"

namespace game {

REGISTER_COMPONENT(DynamiteTimerSetter);

void DynamiteTimerSetter::FindPart() {
    engine::SceneObject* owner = object().Parent();
    _balloon = owner ? owner->GetComponent<DynamiteTimer>() : nullptr;
    _ballonTrans = owner;
}

void DynamiteTimerSetter::Plus() {
    if (DynamiteTimer* part = _balloon.Get()) part->Increase(true);
}
void DynamiteTimerSetter::Minus() {
    if (DynamiteTimer* part = _balloon.Get()) part->Decrease(true);
}
void DynamiteTimerSetter::Released() {
    if (DynamiteTimer* part = _balloon.Get()) part->StopInflateAndDeflate();
}
void DynamiteTimerSetter::Hide() {
    if (DynamiteTimer* part = _balloon.Get()) part->SetShowInflatorGUI(false);
}

} // namespace game
