#include "game/editor/bag_inflator.h"

#include "engine/scene/scene_object.h"
#include "game/parts/balloons/bag.h"

namespace game {

REGISTER_COMPONENT(BagInflator);

void BagInflator::FindPart() {
    engine::SceneObject* owner = object().Parent();
    _bag = owner ? owner->GetComponent<Bag>() : nullptr;
    _bagTrans = owner ? owner : nullptr;
}

void BagInflator::Plus() {
    if (Bag* part = _bag.Get()) part->Inflate();
}
void BagInflator::Minus() {
    if (Bag* part = _bag.Get()) part->Deflate();
}
void BagInflator::Released() {
    if (Bag* part = _bag.Get()) part->StopInflateAndDeflate();
}
void BagInflator::Hide() {
    if (Bag* part = _bag.Get()) part->SetShowInflatorGUI(false);
}

} // namespace game
