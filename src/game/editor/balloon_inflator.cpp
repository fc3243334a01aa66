#include "game/editor/balloon_inflator.h"

#include "engine/scene/scene_object.h"
#include "game/parts/balloons/balloon.h"

namespace game {

REGISTER_COMPONENT(BalloonInflator);

void BalloonInflator::FindPart() {
    engine::SceneObject* fix = object().Parent();
    engine::SceneObject* owner = fix ? fix->Parent() : nullptr;
    _balloon = owner ? owner->GetComponent<Balloon>() : nullptr;
    _ballonTrans = owner ? owner : nullptr;
}

void BalloonInflator::Plus() {
    if (Balloon* part = _balloon.Get()) part->Inflate();
}
void BalloonInflator::Minus() {
    if (Balloon* part = _balloon.Get()) part->Deflate();
}
void BalloonInflator::Released() {
    if (Balloon* part = _balloon.Get()) part->StopInflateAndDeflate();
}
void BalloonInflator::Hide() {
    if (Balloon* part = _balloon.Get()) part->SetShowInflatorGUI(false);
}

} // namespace game
